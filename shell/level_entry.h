#pragma once

namespace shell {

// What every level does as its set-up starts: `touch_level` becomes `level`,
// and `NextPrevCount` the level-selection page that shows it, so leaving the
// level returns to that page.
void enterLevel(int level);
// The same, but the page stays whatever level selection last showed (the
// dress-up leaves it alone).
void enterLevelKeepingPage(int level);

}  // namespace shell
