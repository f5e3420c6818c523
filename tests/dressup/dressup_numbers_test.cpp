// The dress-up's own numbers, written out rather than read from the scene's
// tables: its clocks and the heroine's blink, each probed two frames before
// and after it ends.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "dressup_test_support.h"
#include "shell/level_screen.h"

namespace dressup_test {
namespace {

using namespace dressed_character;

// A timed thing started by `start`, probed two frames before and after the
// level's number of seconds. Every start leaves its clock two frames on, as a
// tap does (its press frame and its release frame).
struct DressUpEdge {
  const char* what;
  float seconds;
  void (*start)(class DressUpTimedEdge&);
  bool (*over)(class DressUpTimedEdge&);
};
class DressUpTimedEdge : public OutfitTest,
                         public ::testing::WithParamInterface<std::tuple<DressUpEdge, int>> {
 public:
  DressUpTimedEdge() { startDressUp(); }
  using OutfitTest::chooseItem;
  using OutfitTest::dress;
  using OutfitTest::h;
  using OutfitTest::praisesPlayed;
  using OutfitTest::tapDress;

  void settle() { h.runFor(0.6f); }
  // The thumb turns one way for the wobble's half and back the other.
  bool turningBack(int j) {
    const float before = dress->thumb(j)->getRotation();
    h.step();
    return dress->thumb(j)->getRotation() < before;
  }
};

const DressUpEdge kDressUpEdges[] = {
    {"the opening voice comes 0.5 s after set-up", 0.5f, [](DressUpTimedEdge& t) { t.h.step(); },
     [](DressUpTimedEdge& t) { return t.h.played("IT'S TIME FOR MY DRESS UP .mp3"); }},
    {"the heroine's eyes first shut 0.09 s after set-up", 0.09f,
     [](DressUpTimedEdge& t) { t.h.step(); },
     [](DressUpTimedEdge& t) { return t.dress->character().blink->isVisible(); }},
    {"a praise holds the next one off for 2.5 s", 2.5f,
     [](DressUpTimedEdge& t) {
       t.settle();
       t.chooseItem(2);
     },
     [](DressUpTimedEdge& t) {
       t.h.clearRecords();
       t.chooseItem(3);
       return t.praisesPlayed() == 1;
     }},
    {"a chosen thumb turns for 0.5 s before it turns back", 0.5f,
     [](DressUpTimedEdge& t) {
       t.settle();
       t.chooseItem(2);
     },
     [](DressUpTimedEdge& t) { return t.turningBack(2); }},
    {"the well-done popup comes 2 s after Done", 2,
     [](DressUpTimedEdge& t) {
       t.settle();
       t.tapDress(t.dress->doneButton());
     },
     [](DressUpTimedEdge&) { return WD_Obj12 != nullptr; }},
    {"Done's burst comes 1 s after it", 1,
     [](DressUpTimedEdge& t) {
       t.settle();
       t.tapDress(t.dress->doneButton());
       t.h.clearRecords();
     },
     [](DressUpTimedEdge& t) { return t.h.played("Finish Particle.mp3"); }},
    {"the level button leaves after 0.5 s and a 0.1 s fade", 0.6f,
     [](DressUpTimedEdge& t) {
       t.settle();
       t.tapDress(t.dress->levelButton());
     },
     [](DressUpTimedEdge& t) { return t.h.sceneHolds<Level_screen>(); }},
};

TEST_P(DressUpTimedEdge, EndsOnItsFrame) {
  const auto& [edge, side] = GetParam();
  SCOPED_TRACE(edge.what);
  edge.start(*this);
  h.step(static_cast<int>(edge.seconds * 60 + 0.5f) + 2 * side - 2);
  EXPECT_EQ(edge.over(*this), side > 0) << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Edges, DressUpTimedEdge,
                         ::testing::Combine(::testing::ValuesIn(kDressUpEdges),
                                            ::testing::Values(-1, 1)));

// The blink read off frame by frame: shut 0.09 s, then open 1.5 s, round
// after round.
TEST_F(OutfitTest, DressUpBlinksOnItsClock) {
  startDressUp();
  std::vector<int> shuts, opens;
  bool shut = false;
  for (int frame = 1; frame <= 60 * 4; ++frame) {
    h.step();
    const bool nowShut = dress->character().blink->isVisible();
    if (nowShut != shut) (nowShut ? shuts : opens).push_back(frame);
    shut = nowShut;
  }
  ASSERT_GE(shuts.size(), 2u);
  ASSERT_GE(opens.size(), 1u);
  EXPECT_NEAR(opens[0] - shuts[0], 0.09 * 60, 1) << "shut for 0.09 s";
  EXPECT_NEAR(shuts[1] - opens[0], 1.5 * 60, 1) << "open for 1.5 s";
}

// Sixteen thumbs, and Done invites once every category has had its choice:
// seven are not enough, the eighth is.
TEST_F(OutfitTest, DressUpInvitesDoneAtTheEighthCategory) {
  startDressUp();
  h.runFor(0.6f);
  EXPECT_EQ(h.findAll([](const Node* n) {
               return pictureOf(dynamic_cast<const engine::Sprite*>(n))
                          .rfind("dressup_panel_necklece", 0) == 0;
             }).size(),
            16u);
  for (int k = 1; k <= kCategoryCount; ++k) {
    openCategory(k);
    chooseItem(2);
    EXPECT_EQ(dress->doneButton()->getNumberOfRunningActions() > 0, k == kCategoryCount) << k;
  }
}

// What a category's stored item brings when the category opens: the second
// item and the sixteenth are marked, the first only for the dress, none at 0;
// the slider shows from the second item on.
struct StoredItem {
  int category;
  int stored;
  bool praised;
  bool sliderShown;
};
class DressUpStoredItem : public OutfitTest, public ::testing::WithParamInterface<StoredItem> {};

TEST_P(DressUpStoredItem, MarksItWhenItsCategoryOpens) {
  const StoredItem& row = GetParam();
  startDressUp();
  h.runFor(3);  // past the opening praise lock, if any
  Maintain_bottom_tool[row.category] = row.stored;
  isdress = true;
  istop = isbottom = false;
  openCategory(row.category == kNecklace ? kEarrings : kNecklace);
  h.runFor(3);
  openCategory(row.category);
  EXPECT_EQ(dress->praiseLocked(), row.praised);
  EXPECT_EQ(dress->slider()->isVisible(), row.sliderShown);
  if (row.stored >= 1 && row.praised) {
    EXPECT_GT(dress->thumb(row.stored)->getNumberOfRunningActions(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DressUpStoredItem,
    ::testing::Values(StoredItem{kNecklace, 1, false, false}, StoredItem{kNecklace, 2, true, true},
                      StoredItem{kNecklace, 16, true, true}, StoredItem{kTop, 1, false, false},
                      StoredItem{kDress, 1, true, true}, StoredItem{kShoes, 0, false, true}));

// Set-up marks the stored necklace, items 1 to 16, and shows the slider from
// the second on.
TEST_F(OutfitTest, DressUpSetUpMarksTheStoredNecklace) {
  struct Row {
    int stored;
    bool sliderShown;
  };
  for (const Row& row : {Row{1, false}, Row{2, true}, Row{16, true}}) {
    SCOPED_TRACE(row.stored);
    Maintain_bottom_tool[kNecklace] = row.stored;
    startDressUp();
    EXPECT_GT(dress->thumb(row.stored)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(dress->slider()->isVisible(), row.sliderShown);
  }
}

// The hue slider: a value the code sets is held to 0 to 6.8, a press on the
// track to 0.2 to 6.5.
TEST_F(OutfitTest, DressUpSliderKeepsItsBands) {
  startDressUp();
  h.runFor(0.6f);
  openCategory(kDress);
  ASSERT_TRUE(dress->slider()->isVisible());
  struct Row {
    const char* what;
    std::function<void()> act;
    float value;
  };
  const Row rows[] = {
      {"set below", [&] { dress->slider()->setValue(-1); }, 0},
      {"set above", [&] { dress->slider()->setValue(7); }, 6.8f},
      {"pressed at the low end", [&] { slideHueTo(dress->slider()->getMinimumValue()); }, 0.2f},
      {"pressed at the high end", [&] { slideHueTo(dress->slider()->getMaximumValue()); }, 6.5f},
  };
  for (const Row& row : rows) {
    row.act();
    EXPECT_FLOAT_EQ(dress->slider()->getValue(), row.value) << row.what;
  }
}

// While the popup flag is up no category opens.
TEST_F(OutfitTest, DressUpIgnoresTouchesWhileThePopupFlagIsUp) {
  startDressUp();
  h.runFor(0.6f);
  popup_open = true;
  openCategory(kEarrings);
  EXPECT_EQ(panel_tool_touch, kNecklace);
  popup_open = false;
  openCategory(kEarrings);
  EXPECT_EQ(panel_tool_touch, kEarrings);
}

}  // namespace
}  // namespace dressup_test
