#pragma once

#include <string>

namespace shell {

// What a level or a popup over it tells the host as its set-up starts: the
// analytics screen view `screenName` ("Brindlemoor : <class>"), then that the
// home screen is not showing, then that the more-apps button is hidden.
void announceScreen(const std::string& screenName);

}  // namespace shell
