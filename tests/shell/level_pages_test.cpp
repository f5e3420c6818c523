#include "shell/level_pages.h"

#include <gtest/gtest.h>

#include <set>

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

}  // namespace
}  // namespace shell
