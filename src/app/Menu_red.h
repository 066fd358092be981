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

    // Connects the menu entry of this object name to showing `dialog` modally (a second call for the
    // same entry replaces the dialog). Naming an entry the menu does not have is a fault of the caller
    // and stops a debug build. Entries never given a dialog do nothing.
    void setMenuTarget(const char *entryName, QDialog *dialog);
    bool hasMenuTarget(QAction *entry) const { return m_targets.value(entry) != nullptr; }
    QAction *entry(const char *name) const;

protected:
    void closeEvent(QCloseEvent *event) override; // FormClose
    // F1 where no child window takes it: the contents, as "Содержание".
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showTarget(QAction *entry);
    void Tile1Click();
    void Cascade1Click();
    void HelpTopicClick();
    void cmdExitClick();
    // F10, as Alt alone: the focus on the menu bar, its first entry lit.
    void focusMenuBar();
    // The frame scrolls so that `control`, newly focused in a child window, is whole in view (as much
    // of it as the view holds, from its top left).
    void scrollToFocus(QWidget *control);

    std::unique_ptr<Ui::TMain_Menu> ui;
    QHash<QAction *, QDialog *> m_targets;
    QMetaObject::Connection m_focusFollowing;
};

extern TMain_Menu *Main_Menu;
