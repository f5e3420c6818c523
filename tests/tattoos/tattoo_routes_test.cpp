// How the tattoo levels are reached and left: level selection, the story and
// the level button.
#include "shell/level_screen.h"
#include "tattoo_test_support.h"

namespace tattoo_test {
namespace {

struct Entry {
  Body body;
  int level;
  int page;
};
void PrintTo(const Entry& entry, std::ostream* out) {
  *out << entry.body.name;
}

class TattooEntryTest : public ::testing::TestWithParam<Entry> {
 protected:
  TattooEntryTest() : h(play::Harness::Options{1, false}) {}
  ~TattooEntryTest() override { resetGameGlobals(); }
  play::Harness h;
};

// Level selection, the loading screen and the story lead into the level, and
// the level takes touches once the iris has opened.
TEST_P(TattooEntryTest, LevelSelectionOpensTheLevelAndItsButtonLeadsBack) {
  const Entry& entry = GetParam();
  h.boot();
  NextPrevCount = entry.page;
  engine::Director::getInstance()->replaceScene(Level_screen::createScene());
  h.step(2);
  h.runFor(2.1f);
  auto* levels = h.find<Level_screen>();
  ASSERT_NE(levels, nullptr);
  h.tapNode(levels->thumb(entry.level));
  ASSERT_TRUE(h.runUntil([&] { return h.sceneHolds<TattooScene>(); }, 40));
  TattooScene* level = h.find<TattooScene>();
  EXPECT_EQ(level->config().level, entry.level);
  h.runFor(1.2f);
  h.tap(play::Harness::worldPointIn(level, tattoo::toolHomes[0]));
  EXPECT_EQ(level->state().currentTool, kCotton) << "the level takes touches";

  h.tap(play::Harness::worldPointIn(level, tattoo::spotOf(level->config().levelButton)));
  ASSERT_TRUE(h.runUntil([&] { return h.sceneHolds<Level_screen>(); }, 2));
  EXPECT_TRUE(h.hostCalled("showInterstitialAd"));
  EXPECT_EQ(NextPrevCount, entry.page);
}

INSTANTIATE_TEST_SUITE_P(Bodies, TattooEntryTest,
                         ::testing::Values(Entry{kNeck, 8, 1}, Entry{kBack, 9, 2}),
                         [](const auto& info) { return std::string(info.param.body.name); });

}  // namespace
}  // namespace tattoo_test
