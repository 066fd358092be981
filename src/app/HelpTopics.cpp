#include "HelpTopics.h"

#include "platform/Application.h"
#include "platform/ProgramDir.h"

#include <QAbstractButton>
#include <QShortcut>

namespace app {
namespace {

const QString kHelpFile = QStringLiteral("Torkan.chm");

} // namespace

platform::HelpLocation helpTopicLocation(HelpTopic topic)
{
    return {platform::programDir() + kHelpFile, topic.page.toString()};
}

void ShowHelpTopic(HelpTopic topic)
{
    platform::startHelpViewer(helpTopicLocation(topic));
}

// The bare name, looked for in the working directory, as the contents entry always has.
void showHelpContents()
{
    platform::startHelpViewer({kHelpFile, {}});
}

void pressHelpOnF1(QWidget *screen, QAbstractButton *helpButton)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), screen);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    platform::connectHandler(f1, &QShortcut::activated, helpButton, [helpButton] {
        if (helpButton->isVisible() && helpButton->isEnabled())
            helpButton->click();
    });
}

} // namespace app
