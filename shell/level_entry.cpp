/*
 * Records the level being entered and, in enterLevel(), its selection page. touch_level is set
 * first, so it changes even for a level found on no page.
 */
#include "shell/level_entry.h"

#include "engine/base/log.h"
#include "game_state/globals.h"
#include "shell/level_pages.h"

namespace shell {

void enterLevel(int level) {
  enterLevelKeepingPage(level);
  const int page = pageOfLevel(level);
  if (page < 0) {
    engine::log::warning("LevelEntry", "level %d is on no page; the page stays %d", level,
                         NextPrevCount);
    return;
  }
  NextPrevCount = page;
}

void enterLevelKeepingPage(int level) {
  touch_level = level;
}

}  // namespace shell
