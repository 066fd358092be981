// The help pages of the strength calculations.
#pragma once

#include "app/HelpTopics.h"

namespace strength {

inline constexpr app::HelpTopic kHelpStandard{u"Proch_Stand.htm"};
inline constexpr app::HelpTopic kHelpRefined{u"Proch_Common.htm"};

} // namespace strength
