// The help file and its topics: every help button opens one fixed page of "Torkan.chm" in the
// program directory; the menu's contents entry opens the file as a whole. Each subsystem names its
// own pages (`<subsystem>/HelpPages.h`), so a new page is known where it is used and nowhere else.
#pragma once

#include "platform/HelpViewer.h"

#include <QStringView>
#include <functional>

class QAbstractButton;
class QWidget;

namespace app {

// One page of the help file, as a subsystem names it: `inline constexpr app::HelpTopic x{u"X.htm"};`
struct HelpTopic
{
    QStringView page;
};

// The program directory's help file and the topic's page.
platform::HelpLocation helpTopicLocation(HelpTopic topic);

// Both start the help viewer and forget it. When the help file is not there or no viewer can be
// started they throw platform::Error naming the file; they run inside handlers, which show it in the
// standard error box.
void ShowHelpTopic(HelpTopic topic);
void showHelpContents();

// F1 anywhere in the screen (a dialog, or a child window of the main window) presses its "Помощь";
// elsewhere in the main window F1 opens the contents.
void pressHelpOnF1(QWidget *screen, QAbstractButton *helpButton);

// A screen without "Помощь" of its own: F1 anywhere in it opens the page `topic` gives at that moment
// (the page of the calculation or table the screen belongs to), or the contents for the About box.
void openHelpOnF1(QWidget *screen, std::function<HelpTopic()> topic);
void openContentsOnF1(QWidget *screen);

} // namespace app
