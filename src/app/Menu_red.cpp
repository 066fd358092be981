#include "Menu_red.h"

#include "HelpTopics.h"
#include "ResultWindow.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "ui_Menu_red.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <functional>

TMain_Menu *Main_Menu = nullptr;

namespace {

// The exit question of both exit paths; true for Yes.
bool askExit()
{
    return platform::confirm(QStringLiteral("Вы действительно хотите выйти из программы ?"));
}

// How far the view must move along one axis so that [low, high) lies in [viewLow, viewHigh): the
// near end first, and never so far that its start leaves the view.
int scrollInto(int low, int high, int viewLow, int viewHigh)
{
    if (low < viewLow)
        return low - viewLow;
    if (high > viewHigh)
        return std::min(high - viewHigh, low - viewLow);
    return 0;
}

bool drawnAlikeActiveOrNot(const QWidget *w)
{
    return w->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

// The frame's share of the news that a modal dialog blocks or unblocks the main window and that the
// main window is activated or deactivated. Qt hands it to every child window of the frame, one by
// one, and each passes it on to every control it holds: with hundreds of result windows open, every
// showing and hiding of an input dialog would cost thousands of events, and each "Рассчитать" would
// be slower than the one before. A result window does nothing with the blocking news, and one that
// is not the active child window and is drawn alike in both states does nothing with the activation
// news either: on the frame's viewport, this passes the news on to the other child windows only.
class QuietResultWindows : public QObject
{
public:
    explicit QuietResultWindows(QWidget *viewport) : QObject(viewport) { viewport->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool activation = false;
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            activation = true;
            break;
        default:
            return false;
        }
        auto *viewport = static_cast<QWidget *>(watched);
        // What the viewport itself does with the news, then its children as QWidget::event passes it on.
        if (activation && viewport->isVisible() && !drawnAlikeActiveOrNot(viewport))
            viewport->update();
        const QWidget *modal = QApplication::activeModalWidget();
        const auto *area = qobject_cast<const QMdiArea *>(viewport->parentWidget());
        const QMdiSubWindow *active = area ? area->activeSubWindow() : nullptr;
        const QObjectList children = viewport->children();
        for (QObject *child : children) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w || w->isWindow() || w == modal || (activation && !w->isVisible()))
                continue;
            if (auto *result = qobject_cast<app::ResultWindow *>(w)) {
                if (!activation)
                    continue;
                if (result != active && result->widget() && drawnAlikeActiveOrNot(result) &&
                    drawnAlikeActiveOrNot(result->widget()))
                    continue;
            }
            QCoreApplication::sendEvent(w, event);
        }
        return true;
    }
};

// When the frame's view changes size (its scroll bars come or go, the main window is resized), the
// focused control may end up behind an edge: once the frame has laid itself out again, it is brought
// back into view.
class KeepFocusInView : public QObject
{
public:
    KeepFocusInView(QWidget *viewport, std::function<void()> bringBack)
        : QObject(viewport), m_bringBack(std::move(bringBack))
    {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, m_bringBack, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_bringBack;
};

} // namespace

TMain_Menu::TMain_Menu(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMain_Menu>())
{
    ui->setupUi(this);
    ui->mdiArea->setBackground(palette().color(QPalette::Disabled, QPalette::Text));

    // A child window that reaches past the frame can still be scrolled into reach.
    ui->mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The news of modal dialogs and of the main window's activation reaches the result windows only
    // where they do something with it (see QuietResultWindows): one filter for the whole frame.
    new QuietResultWindows(ui->mdiArea->viewport());
    // The keyboard's focus is never left where the user cannot see it: a child window larger than
    // the frame (at a high scale, on a small screen) is scrolled along as Tab moves through it.
    m_focusFollowing =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { scrollToFocus(now); });
    new KeepFocusInView(ui->mdiArea->viewport(), [this] { scrollToFocus(QApplication::focusWidget()); });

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

TMain_Menu::~TMain_Menu()
{
    // Deleting the child windows moves the focus, and the application would tell a main window that
    // is already half gone.
    disconnect(m_focusFollowing);
}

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

void TMain_Menu::scrollToFocus(QWidget *control)
{
    QWidget *view = ui->mdiArea->viewport();
    if (!control || !view->isAncestorOf(control) || !control->isVisible())
        return;
    const QRect at(control->mapTo(view, QPoint()), control->size());
    const QRect seen = view->rect();
    // Moving a scroll bar moves every child window by as much, the other way.
    if (const int dx = scrollInto(at.left(), at.left() + at.width(), seen.left(), seen.left() + seen.width()))
        ui->mdiArea->horizontalScrollBar()->setValue(ui->mdiArea->horizontalScrollBar()->value() + dx);
    if (const int dy = scrollInto(at.top(), at.top() + at.height(), seen.top(), seen.top() + seen.height()))
        ui->mdiArea->verticalScrollBar()->setValue(ui->mdiArea->verticalScrollBar()->value() + dy);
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
