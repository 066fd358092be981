// The help file and its topics: every help button opens one fixed page of "Torkan.chm" in the
// program directory; the menu's contents entry opens the file as a whole.
#pragma once

#include <QString>

namespace app {

enum class HelpTopic {
    NarGeomProverka,
    NarGeomProekt,
    WnuGeomStand,
    WnuGeomCommon,
    KonGeom,
    ProchStand,
    ProchCommon,
    TabCilindr,
    TabKon,
};

// The page of each topic inside the help file.
QString helpTopicPage(HelpTopic topic);
// Every topic, in the order above.
const QList<HelpTopic> &allHelpTopics();

// "mk:@MSITStore:" + program directory + "Torkan.chm::/" + page
QString helpTopicLocation(const QString &page);

// Both start the help viewer and forget it. When the help file is not there or no viewer can be
// started they throw platform::Error naming the file; they run inside handlers, which show it in the
// standard error box.
void ShowHelpTopic(HelpTopic topic);
void showHelpContents();

} // namespace app
