// The help pages of the drawing tables.
#pragma once

#include "app/HelpTopics.h"

namespace drawing_tables {

inline constexpr app::HelpTopic kHelpCylindrical{u"Tab_Cilindr.htm"};
inline constexpr app::HelpTopic kHelpBevel{u"Tab_Kon.htm"};

} // namespace drawing_tables
