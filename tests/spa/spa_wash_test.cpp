// The washes: the face snapshot the brush erases (read back from the GPU),
// the coverage dots, the shower's per-frame rinse and the towels; and the
// steamer's counted moves.
#include "engine/render/placeholder.h"
#include "spa_test_support.h"

namespace spa_test {
namespace {

using namespace spa;
using engine::Placeholders;

// A layer point on the face picture alone, under mask 1 (see the placeholder sizes).
constexpr Vec2 kOnTheFace{300, 560};
// A finger point whose stamps land on kOnTheFace: stamps sit 60 left of and
// 145 above the finger.
constexpr Vec2 kStampOnTheFace{360, 415};
constexpr Vec2 kBackgroundOnly{600, 950};

TEST_F(SpaTest, TheBrushErasesTheSnapshotAndTheShowerWashesTheMaskAway) {
  unlock();
  const engine::Color4B face = Placeholders::colorFor("SV_Char1Part1.png");
  const engine::Color4B mask1 = Placeholders::colorFor("SV_Mask1.png");
  EXPECT_TRUE(sameColour(framePixel(kOnTheFace), face));

  pressIcon(kFirstBrush);
  EXPECT_EQ(spa->maskTexture()->getTag(), kSnapshotTaken);
  EXPECT_TRUE(sameColour(maskPixel(kOnTheFace), face)) << "the snapshot holds the face";
  EXPECT_TRUE(sameColour(maskPixel(kBackgroundOnly), Placeholders::colorFor("SV_bg.png")));
  h.step();
  EXPECT_TRUE(sameColour(framePixel(kOnTheFace), face)) << "and hides the mask beneath";

  move(kStampOnTheFace);
  EXPECT_EQ(maskPixel(kOnTheFace).a, 0);
  EXPECT_EQ(maskPixel(kBackgroundOnly).a, 255) << "only the stroke is erased";
  release();
  h.runFor(0.6f);  // the brush glides out of the way
  EXPECT_TRUE(sameColour(framePixel(kOnTheFace), mask1)) << "the mask shows through";

  // Picked again, the texture is not stale: the stroke stays and painting goes on.
  paintMask(kFirstBrush);
  ASSERT_EQ(st().mask1Done, 1);
  EXPECT_EQ(maskPixel(kBackgroundOnly).a, 0) << "the whole texture is cleared at 36 dots";
  h.step();
  EXPECT_TRUE(sameColour(framePixel(kBackgroundOnly), Placeholders::colorFor("SV_bg.png")));

  showerMask(kFirstShower);
  ASSERT_EQ(st().shower1Done, 1);
  EXPECT_EQ(spa->maskTexture()->getTag(), kSnapshotStale);
  h.runFor(0.6f);
  EXPECT_TRUE(sameColour(framePixel(kOnTheFace), face)) << "washed away";
}

// The snapshot draws the face's details up to the last of each: a detail
// hidden changes the snapshot where it lies.
TEST_F(SpaTest, TheSnapshotHoldsTheLastHairAndTheLastDirt) {
  unlock();
  struct Detail {
    const char* what;
    engine::Sprite* sprite;
    Vec2 at;  // in the character layer, on this detail and no later one
  };
  const Detail details[] = {
      {"hair 8", spa->hair(kHairCount), kHairPoints[kHairCount - 1]},
      {"dirt 3", spa->dirt(kDirtCount), {308, 624}},
  };
  for (const Detail& d : details) {
    SCOPED_TRACE(d.what);
    const Vec2 at = spa->convertToNodeSpace(spa->characterLayer()->convertToWorldSpace(d.at));
    const auto snapshotAt = [&] {
      spa->maskTexture()->setTag(kSnapshotStale);
      spa->reset();
      return maskPixel(at);
    };
    const engine::Color4B shown = snapshotAt();
    d.sprite->setVisible(false);
    const engine::Color4B hidden = snapshotAt();
    d.sprite->setVisible(true);
    EXPECT_FALSE(sameColour(shown, hidden));
  }
}

TEST_F(SpaTest, AStrokeOffTheFaceErasesOnlyWhatLooksTheSame) {
  unlock();
  pressIcon(kFirstBrush);
  const Vec2 finger{650, 300};
  const Vec2 stamped = finger + Vec2(-60, 145);
  const engine::Color4B before = framePixel(stamped);
  move(finger);
  EXPECT_EQ(st().maskDotCount, 0);
  EXPECT_EQ(maskPixel(stamped).a, 0);
  release();
  h.runFor(0.6f);
  EXPECT_TRUE(sameColour(framePixel(stamped), before));
}

TEST_F(SpaTest, AFastStrokePaintsOneDotPerMove) {
  unlock();
  pressIcon(kFirstBrush);
  // One move whose probe lands on dot 1; the stroke from the pick crosses others.
  move(kCoverageDots[0] + Vec2(45, -155));
  EXPECT_EQ(st().maskDotCount, 1);
  EXPECT_EQ(spa->coverageDot(1)->getTag(), kDotPainted);
  move(kCoverageDots[0] + Vec2(46, -155));
  EXPECT_EQ(st().maskDotCount, 1) << "a painted dot counts once";
  EXPECT_EQ(count(kPinkMaskSound), 1) << "the sound waits 1.1 s for the next";
  release();
}

// The snapshot is taken only when it is stale: a brush picked up again goes
// on with the dots it has painted.
TEST_F(SpaTest, ABrushPickedAgainCarriesOnItsMask) {
  unlock();
  paintMask(kFirstBrush, 20);
  ASSERT_EQ(st().maskDotCount, 20);
  h.runFor(0.6f);
  pressIcon(kFirstBrush);
  for (int n = 20; n < kDotsForAMask; ++n)
    move(kCoverageDots[static_cast<size_t>(n)] + Vec2(45, -155));
  EXPECT_EQ(st().mask1Done, 1);
  release();
}

// A mask painted again after its wash finishes the brush but praises nothing.
TEST_F(SpaTest, AMaskPaintedAgainIsNotPraisedAgain) {
  unlock();
  paintMask(kFirstBrush);
  showerMask(kFirstShower);
  towel(kFirstTowel);
  h.runFor(0.6f);
  const int bursts = count("PARTICLE 1.mp3");
  paintMask(kFirstBrush);
  h.runFor(0.2f);
  EXPECT_EQ(st().maskWashPending, 1) << "painted in full";
  EXPECT_EQ(count("PARTICLE 1.mp3"), bursts);
}

// One wash of page 1 with the brush stopped after `dots` dots.
struct WashRow {
  int dots;
  int maskDone;
  int showerDone;
  int towelDone;
  bool maskWashedOff;
};

class SpaWashTest : public SpaTest, public ::testing::WithParamInterface<WashRow> {};

TEST_P(SpaWashTest, OnlyAFullMaskEarnsItsShowerAndTowel) {
  const WashRow& row = GetParam();
  unlock();
  if (row.dots > 0) {
    paintMask(kFirstBrush, row.dots);
  } else {
    tap(spa->icon(kFirstBrush)->getPosition());
  }
  EXPECT_EQ(st().mask1Done, row.maskDone);
  EXPECT_TRUE(spa->mask(1)->isVisible());

  showerMask(kFirstShower);
  EXPECT_EQ(st().shower1Done, row.showerDone);
  EXPECT_EQ(spa->mask(1)->isVisible(), !row.maskWashedOff);
  EXPECT_EQ(st().dirt1Cleared, row.maskDone);
  // Washed or not, a shower lifted above y 400 leaves drops and unlocks its towel.
  EXPECT_EQ(dropsWithTag(kDropShowing), kDropCount);
  EXPECT_EQ(spa->icon(kFirstTowel)->getOpacity(), kUsable);

  towel(kFirstTowel);
  EXPECT_EQ(st().towel1Done, row.towelDone);
  EXPECT_EQ(dropsWithTag(kDropResting), kDropCount) << "every drop wiped";
  EXPECT_EQ(spa->icon(kFirstTowel)->getOpacity(), kLocked);
}

INSTANTIATE_TEST_SUITE_P(Dots, SpaWashTest,
                         ::testing::Values(WashRow{36, 1, 1, 1, true}, WashRow{35, 0, 0, 0, true},
                                           WashRow{0, 0, 0, 0, false}),
                         [](const auto& info) { return "Dots" + std::to_string(info.param.dots); });

TEST_F(SpaTest, AShowerShowsTheDropsOnlyWhenLiftedHighOrMovedUpRight) {
  unlock();
  pressIcon(kFirstShower);
  move({600, 300});
  release();
  EXPECT_EQ(dropsWithTag(kDropShowing), 0) << "lifted low";
  EXPECT_EQ(spa->icon(kFirstTowel)->getOpacity(), kLocked);

  h.runFor(0.6f);
  pressIcon(kFirstShower);
  move({600, 720});  // the shower itself at (600, 870)
  EXPECT_EQ(dropsWithTag(kDropShowing), kDropCount);
  EXPECT_EQ(spa->icon(kFirstTowel)->getOpacity(), kUsable);
  release();
}

TEST_F(SpaTest, ATowelOnlyFinishesOnceEveryDropWasShownAndWiped) {
  unlock();
  pressIcon(kFirstShower);
  move({600, 720});
  release();
  spa->drop(3)->setTag(kDropResting);  // one drop that never showed
  towel(kFirstTowel);
  EXPECT_EQ(dropsWithTag(kDropWiped), kDropCount - 1);
  EXPECT_EQ(spa->icon(kFirstTowel)->getOpacity(), kUsable) << "still in play";
  EXPECT_TRUE(h.played("towel RUB.mp3"));
}

// The towel wipes a 35-point square 50 above the finger: a drop half a point
// past its right edge stays, one half a point inside is wiped.
class SpaWipeEdge : public SpaTest, public ::testing::WithParamInterface<float> {};

TEST_P(SpaWipeEdge, TheTowelWipesOnlyWhatItsSquareMeets) {
  const float overlap = GetParam();
  unlock();
  pressIcon(kFirstShower);
  move({600, 720});
  release();
  h.runFor(0.6f);
  pressIcon(kFirstTowel);
  // The drops drip straight down, so the left edge of a box stays put.
  const engine::Rect drop = spa->drop(0)->getBoundingBox();
  const Vec2 finger{drop.minX() + overlap - 35, drop.midY() - 50 - 35.0f / 2};
  move(finger);
  ASSERT_NEAR(st().touchPoint.x, finger.x, 0.1f);
  EXPECT_EQ(spa->drop(0)->getTag(), overlap > 0 ? kDropWiped : kDropShowing);
  release();
}

INSTANTIATE_TEST_SUITE_P(Edges, SpaWipeEdge, ::testing::Values(-0.5f, 0.5f));

TEST_F(SpaTest, SteamComesOnThe81stMoveOverTheFaceCountedAcrossPicks) {
  unlock();
  goToPage(3);
  pressIcon(kSteamer);
  for (int i = 0; i < 30; ++i) move(Vec2(650, 300) + Vec2(float(i % 2), 0));
  EXPECT_EQ(st().steamContacts, 0) << "moves in the air do not count";
  steam(50);
  release();
  h.runFor(0.6f);
  pressIcon(kSteamer);
  steam(30);
  EXPECT_EQ(st().steamContacts, 80);
  EXPECT_EQ(st().steamDone, 0);
  steam(1);
  h.step();
  EXPECT_EQ(st().steamDone, 1);
  EXPECT_EQ(spa->tool(kSteamer)->getOpacity(), kDecoration);
  EXPECT_EQ(dropsWithTag(kDropShowing), kDropCount);
  release();

  h.runFor(0.6f);
  pressIcon(kSteamer);
  steam(100);
  release();
  EXPECT_EQ(count(kSteamDoneVoice), 1) << "steam fires once";
  EXPECT_EQ(loopsSounding(), 0);
}

}  // namespace
}  // namespace spa_test
