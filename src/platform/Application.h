// The application object: an error that escapes a handler is shown in the standard error box and
// the program goes on, every window keeping the state it had reached.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTemporaryDir>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

class Application : public QApplication
{
public:
    // Where what Qt's own dialogs would remember goes: a temporary folder removed at the end of the
    // run, or nowhere at all (a program with no such dialogs, which may be killed at any moment
    // and must leave no folder behind).
    enum class QtSettings { ForTheRun, Nowhere };

    Application(int &argc, char **argv, QtSettings qtSettings = QtSettings::ForTheRun);
    // Ends what the program keeps for its whole run and what needs Qt's printing and windowing
    // support, before QApplication takes them down: the current printer.
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the error that is being handled (call from a catch block) in the standard error box.
    static void showCurrentError();

private:
    // Enter on a focused push button clicks it, as Space does.
    static bool clickedByEnter(QObject *receiver, QEvent *event);
    // Before Tab or Shift+Tab moves the focus, each radio group's tab stop is its checked button; an
    // arrow key on a radio button moves within its group (true: the key is taken).
    static bool radioGroupKeys(QObject *receiver, QEvent *event);

    // The program keeps no settings; what Qt's own dialogs would remember goes here and is gone at
    // the end of the run.
    std::optional<QTemporaryDir> m_qtSettings;
};

// Wraps a handler so that an error is shown where it escapes the handler, before it could unwind
// through Qt's signal machinery. The handler takes what it needs of the signal's arguments: none, or
// the first ones (a handler that cannot take them is not callable with them, so Qt passes fewer).
template <typename Handler> auto handler(Handler h)
{
    return [h = std::move(h)](
               auto &&...args) -> std::enable_if_t<std::is_invocable_v<const Handler &, decltype(args)...>> {
        try {
            h(std::forward<decltype(args)>(args)...);
        } catch (...) {
            Application::showCurrentError();
        }
    };
}

// Every handler of the program is connected through here, so that none can let an error escape.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectHandler(const Sender *sender, Signal signal, const QObject *context, Handler h)
{
    return QObject::connect(sender, signal, context, handler(std::move(h)));
}

// Font substitutes for the fonts the forms name, and the gear icon of every window.
void setUpLook(QApplication &app);

} // namespace platform
