// Why a system call failed, said in Russian for the message a user reads. Every text the platform
// layer builds from an errno value comes from here, so that the same failure reads the same wherever
// it is met.
#pragma once

#include <QString>

namespace platform {

// Our own words for the failures met with files and folders, the C library's text (with the number)
// for any other errno value, a text with the number where the library has none. Never empty, and
// lower case, to follow "…: ".
QString systemReason(int errorNumber);

} // namespace platform
