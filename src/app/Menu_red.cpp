#include "Menu_red.h"

#include "Aboutform.h"
#include "HelpTopics.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "ui_Menu_red.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

TMain_Menu *Main_Menu = nullptr;

namespace app {
bool askExit()
{
    return platform::confirm(QStringLiteral("Вы действительно хотите выйти из программы ?"));
}
} // namespace app

TMain_Menu::TMain_Menu(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMain_Menu>())
{
    ui->setupUi(this);
    ui->mdiArea->setBackground(palette().color(QPalette::Disabled, QPalette::Text));

    for (QAction *entry :
         {ui->Geom_Nar, ui->Geom_Wnu, ui->Geom_Kon, ui->Proch_evolventa, ui->Tab_Cilindr, ui->Tab_Konich}) {
        connect(entry, &QAction::triggered, this, platform::handler([this, entry] { showTarget(entry); }));
    }
    connect(ui->cmdExit, &QAction::triggered, this, platform::handler([this] { cmdExitClick(); }));
    connect(ui->Tile1, &QAction::triggered, this, platform::handler([this] { Tile1Click(); }));
    connect(ui->Cascade1, &QAction::triggered, this, platform::handler([this] { Cascade1Click(); }));
    connect(ui->HelpTopic, &QAction::triggered, this, platform::handler([this] { HelpTopicClick(); }));
    connect(ui->About, &QAction::triggered, this, platform::handler([this] { AboutClick(); }));
}

TMain_Menu::~TMain_Menu() = default;

QMdiArea *TMain_Menu::mdiArea() const
{
    return ui->mdiArea;
}

void TMain_Menu::setMenuTarget(QAction *entry, QDialog *dialog)
{
    m_targets.insert(entry, dialog);
}

QAction *TMain_Menu::entry(const char *name) const
{
    return findChild<QAction *>(QString::fromLatin1(name));
}

void TMain_Menu::showTarget(QAction *entry)
{
    if (QDialog *dialog = m_targets.value(entry))
        dialog->exec();
}

void TMain_Menu::AboutClick()
{
    if (formAbout)
        formAbout->exec();
}

void TMain_Menu::Tile1Click()
{
    // Horizontal tiling: the windows one above another, each the full width of the frame.
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : ui->mdiArea->subWindowList())
        if (w->isVisible() && !w->isMinimized())
            windows << w;
    if (windows.isEmpty())
        return;
    const QRect area = ui->mdiArea->viewport()->rect();
    const int height = area.height() / int(windows.size());
    int top = 0;
    for (QMdiSubWindow *w : windows) {
        w->setGeometry(0, top, area.width(), height);
        top += height;
    }
}

void TMain_Menu::Cascade1Click()
{
    ui->mdiArea->cascadeSubWindows();
}

void TMain_Menu::HelpTopicClick()
{
    app::showHelpContents();
}

void TMain_Menu::cmdExitClick()
{
    if (app::askExit())
        QCoreApplication::exit(0);
}

void TMain_Menu::closeEvent(QCloseEvent *event)
{
    if (!app::askExit()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(0);
}
