#include "Menu_red.h"

#include "HelpTopics.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "ui_Menu_red.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

TMain_Menu *Main_Menu = nullptr;

namespace {

// The exit question of both exit paths; true for Yes.
bool askExit()
{
    return platform::confirm(QStringLiteral("Вы действительно хотите выйти из программы ?"));
}

} // namespace

TMain_Menu::TMain_Menu(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMain_Menu>())
{
    ui->setupUi(this);
    ui->mdiArea->setBackground(palette().color(QPalette::Disabled, QPalette::Text));

    // A child window that reaches past the frame can still be scrolled into reach.
    ui->mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    platform::connectHandler(ui->cmdExit, &QAction::triggered, this, [this] { cmdExitClick(); });
    platform::connectHandler(ui->Tile1, &QAction::triggered, this, [this] { Tile1Click(); });
    platform::connectHandler(ui->Cascade1, &QAction::triggered, this, [this] { Cascade1Click(); });
    platform::connectHandler(ui->HelpTopic, &QAction::triggered, this, [this] { HelpTopicClick(); });

    // The keyboard's close command of a child window; the menu entries themselves carry no shortcut.
    // Where the platform gives a child window's own close command Ctrl+F4 too, the two meet and
    // Qt calls the shortcut ambiguous: it is still this one command.
    auto *closeChild = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    for (auto signal : {&QShortcut::activated, &QShortcut::activatedAmbiguously})
        platform::connectHandler(closeChild, signal, this, [this] { ui->mdiArea->closeActiveSubWindow(); });

    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    platform::connectHandler(menuKey, &QShortcut::activated, this, [this] { focusMenuBar(); });
}

TMain_Menu::~TMain_Menu() = default;

QMdiArea *TMain_Menu::mdiArea() const
{
    return ui->mdiArea;
}

void TMain_Menu::setMenuTarget(const char *entryName, QDialog *dialog)
{
    QAction *action = entry(entryName);
    Q_ASSERT_X(action, "TMain_Menu::setMenuTarget", entryName);
    if (!action) {
        qCritical("The main menu has no entry %s", entryName);
        return;
    }
    if (!m_targets.contains(action))
        platform::connectHandler(action, &QAction::triggered, this, [this, action] { showTarget(action); });
    m_targets.insert(action, dialog);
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

void TMain_Menu::keyPressEvent(QKeyEvent *event)
{
    // A result window takes F1 for its own "Помощь" before it gets here.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        HelpTopicClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TMain_Menu::focusMenuBar()
{
    // The menu bar's keyboard mode (its first title lit, the arrows moving along it) is what Alt
    // pressed and released alone gives, and Qt offers no other way into it: F10 hands the menu bar
    // the events of that same key stroke.
    for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
        QKeyEvent altDown(type, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(this, &altDown);
    }
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &altUp);
}

void TMain_Menu::cmdExitClick()
{
    if (askExit())
        QCoreApplication::exit(0);
}

void TMain_Menu::closeEvent(QCloseEvent *event)
{
    if (!askExit()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(0);
}
