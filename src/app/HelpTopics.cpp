#include "HelpTopics.h"

#include "platform/Application.h"
#include "platform/ProgramDir.h"

#include <QAbstractButton>
#include <QShortcut>

namespace app {
namespace {

constexpr QStringView kHelpFile = u"Torkan.chm";

// The key belongs to the screen and all in it, so that a dialog's or a child window's F1 comes
// before the main window's contents.
QShortcut *f1Of(QWidget *screen)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), screen);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    return f1;
}

} // namespace

platform::HelpLocation helpTopicLocation(HelpTopic topic)
{
    return {platform::programDir() + kHelpFile.toString(), topic.page.toString()};
}

void ShowHelpTopic(HelpTopic topic)
{
    platform::startHelpViewer(helpTopicLocation(topic));
}

// The bare name, looked for in the working directory, as the contents entry always has.
void showHelpContents()
{
    platform::startHelpViewer({kHelpFile.toString(), {}});
}

void pressHelpOnF1(QWidget *screen, QAbstractButton *helpButton)
{
    platform::connectHandler(f1Of(screen), &QShortcut::activated, helpButton, [helpButton] {
        if (helpButton->isVisible() && helpButton->isEnabled())
            helpButton->click();
    });
}

void openHelpOnF1(QWidget *screen, std::function<HelpTopic()> topic)
{
    platform::connectHandler(f1Of(screen), &QShortcut::activated, screen,
                             [topic = std::move(topic)] { ShowHelpTopic(topic()); });
}

void openContentsOnF1(QWidget *screen)
{
    platform::connectHandler(f1Of(screen), &QShortcut::activated, screen, [] { showHelpContents(); });
}

} // namespace app
