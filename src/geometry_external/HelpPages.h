// The help pages of the external gear calculations.
#pragma once

#include "app/HelpTopics.h"

namespace geometry_external {

inline constexpr app::HelpTopic kHelpCheck{u"Nar_Geom_Proverka.htm"};
inline constexpr app::HelpTopic kHelpDesign{u"Nar_Geom_Proekt.htm"};

} // namespace geometry_external
