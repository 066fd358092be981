// The help pages of the internal gear calculations.
#pragma once

#include "app/HelpTopics.h"

namespace geometry_internal {

inline constexpr app::HelpTopic kHelpStandard{u"Wnu_Geom_Stand.htm"};
inline constexpr app::HelpTopic kHelpGeneral{u"Wnu_Geom_Common.htm"};

} // namespace geometry_internal
