#include "HelpTopics.h"

#include "platform/ProgramDir.h"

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

} // namespace app
