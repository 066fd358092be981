// The main window: the frame of every child window and the menu that leads to every function.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <memory>

class QAction;
class QDialog;
class QMdiArea;

namespace Ui {
class TMain_Menu;
}

class TMain_Menu : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMain_Menu(QWidget *parent = nullptr);
    ~TMain_Menu() override;

    QMdiArea *mdiArea() const;

    // The dialog that the menu entry of this object name shows modally. Naming an entry the menu does
    // not have is a fault of the caller and stops a debug build. Entries without a dialog do nothing.
    void setMenuTarget(const char *entryName, QDialog *dialog);
    QAction *entry(const char *name) const;

protected:
    void closeEvent(QCloseEvent *event) override; // FormClose

private:
    void showTarget(QAction *entry);
    void Tile1Click();
    void Cascade1Click();
    void HelpTopicClick();
    void cmdExitClick();

    std::unique_ptr<Ui::TMain_Menu> ui;
    QHash<QAction *, QDialog *> m_targets;
};

extern TMain_Menu *Main_Menu;

namespace app {

// The exit question of both exit paths; true for Yes.
bool askExit();

} // namespace app
