// The help page of the bevel gear calculation.
#pragma once

#include "app/HelpTopics.h"

namespace geometry_bevel {

inline constexpr app::HelpTopic kHelp{u"Kon_Geom.htm"};

} // namespace geometry_bevel
