#include "shell/level_pages.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"
#include "game_state/globals.h"
#include "shell/level_entry.h"
#include "tests/engine/platform_test_support.h"

namespace shell {
namespace {

TEST(LevelPages, EveryLevelSitsOnExactlyOnePage) {
  std::multiset<int> seen;
  const size_t sizes[] = {4, 4, 4, 2};
  for (int page = 0; page < kLevelPages; ++page) {
    EXPECT_EQ(levelPage(page).size(), sizes[page]) << page;
    for (const LevelThumbPlace& place : levelPage(page)) {
      seen.insert(place.level);
      EXPECT_EQ(pageOfLevel(place.level), page);
    }
  }
  for (int level = 1; level <= 14; ++level) EXPECT_EQ(seen.count(level), 1u) << level;
  EXPECT_EQ(seen.size(), 14u);
}

TEST(LevelPages, PagesOutsideTheBookAreEmpty) {
  EXPECT_TRUE(levelPage(-1).empty());
  EXPECT_TRUE(levelPage(4).empty());
  EXPECT_EQ(pageOfLevel(0), -1);
  EXPECT_EQ(pageOfLevel(15), -1);
}

TEST(LevelPages, ThumbsOfAPageDoNotOverlapTheirNeighbours) {
  // A thumb tap tests every thumb of the page; places far apart keep one
  // tap from choosing two levels.
  for (int page = 0; page < kLevelPages; ++page) {
    const auto thumbs = levelPage(page);
    for (size_t i = 0; i < thumbs.size(); ++i) {
      for (size_t j = i + 1; j < thumbs.size(); ++j) {
        EXPECT_GT(thumbs[i].position.distance(thumbs[j].position), 300) << page;
      }
    }
  }
}

// A level's set-up stores its level and the page that shows it, so leaving
// the level returns to that page; a level on no page leaves the page alone.
TEST(LevelEntry, StoresTheLevelAndThePageThatShowsIt) {
  struct Case {
    int level;
    int page;  // -1: stays as it was
  };
  const Case cases[] = {{1, 0},  {4, 0},  {5, 1},  {8, 1},   {9, 2},  {12, 2},
                        {13, 3}, {14, 3}, {0, -1}, {15, -1}, {-3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    resetGameGlobals();
    NextPrevCount = 9;  // on no page, so every page stored shows
    engine::testing::LogCapture log;
    enterLevel(c.level);
    EXPECT_EQ(touch_level, c.level);
    EXPECT_EQ(NextPrevCount, c.page < 0 ? 9 : c.page);
    EXPECT_EQ(log.has(engine::log::Level::Warning, "LevelEntry", "is on no page"), c.page < 0);
  }
  resetGameGlobals();
}

}  // namespace
}  // namespace shell
