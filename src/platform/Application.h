// The application object: an error that escapes a handler is shown in the standard error box and
// the program goes on, every window keeping the state it had reached.
#pragma once

#include <QApplication>
#include <utility>

namespace platform {

class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the error that is being handled (call from a catch block) in the standard error box.
    static void showCurrentError();
};

// Wraps a handler (called without arguments) so that an error is shown where it escapes the handler, before it could
// unwind through Qt's signal machinery.
template <typename Handler> auto handler(Handler h)
{
    return [h = std::move(h)]() {
        try {
            h();
        } catch (...) {
            Application::showCurrentError();
        }
    };
}

// Font substitutes for the fonts the forms name, and the gear icon of every window.
void setUpLook(QApplication &app);

} // namespace platform
