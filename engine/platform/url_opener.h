#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens a web page in the desktop's browser. Only http:// and https:// URLs
// with a host and no spaces or control characters are accepted; anything else
// is refused with a warning. The URL reaches the opener as one argument, never
// through a shell. Returns whether the opener was started.
bool openURL(const std::string& url);
bool isOpenableURL(const std::string& url);

// Replaces the desktop opener (tests and the play harness record URLs); an
// empty function restores it. Refused URLs never reach the replacement.
void setURLOpenerForTesting(std::function<bool(const std::string&)> opener);

}  // namespace engine
