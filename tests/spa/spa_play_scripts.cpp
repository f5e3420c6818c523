// Level 2, the face spa, played from its first frame to the well-done popup.
#include "activities/cleaning/spa_tables.h"
#include "activities/cleaning/spa_view.h"
#include "engine/scene/sprite.h"
#include "level_scripts.h"
#include "spa_spots.h"

namespace play {
namespace {

using namespace spa;
using namespace spa_test;

Node* spaLayer(const Harness& h) {
  return h.find<SpaView>();
}
template <int N>
Node* icon(const Harness& h) {
  auto* view = h.find<SpaView>();
  return view ? view->icon(N) : nullptr;
}
template <int SpaState::*Flag, int Value = 1>
bool spaAt(const Harness& h) {
  auto* view = h.find<SpaView>();
  return view && view->state().*Flag == Value;
}
// A shower rinses only a mask the brush has put on; a brush picked again
// before it is rinsed starts the mask afresh.
template <int Mask>
bool maskOn(const Harness& h) {
  auto* view = h.find<SpaView>();
  return view && view->mask(Mask)->getTag() == kMaskApplied;
}
// A towel takes drops once its shower has unlocked it; a brush picked since
// locks it and hides the drops.
template <int Towel>
bool towelUnlocked(const Harness& h) {
  auto* view = h.find<SpaView>();
  return view && view->icon(Towel)->getOpacity() == kUsable;
}
bool cucumbersOnBothEyes(const Harness& h) {
  return spaAt<&SpaState::leftCucumberPlaced, 2>(h) && spaAt<&SpaState::rightCucumberPlaced, 2>(h);
}

template <int Icon>
std::vector<Step> paintMask() {
  std::vector<Vec2> dots;
  for (int n = 0; n < kDotsForAMask; ++n) dots.push_back(kCoverageDots[size_t(n)] + Vec2(45, -155));
  return steps({{press({.node = &icon<Icon>})}, sweep(dots), {release()}});
}
template <int Icon>
std::vector<Step> showerMask() {
  return {wait(0.6f), press({.node = &icon<Icon>}), moveTo({kShowerOverMask}), wait(1.5f),
          release()};
}
// Three passes over every drop, low enough to meet it anywhere in its drip.
template <int Icon>
std::vector<Step> towel() {
  std::vector<Vec2> passes;
  for (Vec2 p : kDropPoints)
    for (int k = 0; k < 3; ++k) passes.push_back(p - Vec2(17.5f, 67.5f) - Vec2(0, 15.0f * k));
  return steps({{press({.node = &icon<Icon>})}, sweep(passes), {release(), wait(0.3f)}});
}
template <int Page>
Stage turnTo() {
  return {"page " + std::to_string(Page),
          {tap({kNextArrow}), wait(0.5f)},
          &spaAt<&SpaState::page, Page>};
}
std::vector<Step> steamTheFace() {
  std::vector<Step> out{press({.node = &icon<kSteamer>})};
  for (int i = 0; i <= kSteamContactsNeeded; ++i) out.push_back(moveTo({kSteamSpots[i % 2]}));
  out.insert(out.end(), {wait(0.1f), release()});
  return out;
}
std::vector<Step> pluckHairs() {
  std::vector<Vec2> hairs;
  for (Vec2 hair : kHairPoints) hairs.push_back(hair + Vec2(48, -40));
  return steps({{press({.node = &icon<kTweezers>})}, sweep(hairs), {release()}});
}

}  // namespace

PlayScript faceSpaScript() {
  return {
      .scene = "Level2",
      .level = 2,
      .layer = &spaLayer,
      .stages = {{"the opening", {wait(2.8f)}},
                 {"the first mask", paintMask<kFirstBrush>(), &spaAt<&SpaState::mask1Done>},
                 {"the first shower", showerMask<kFirstShower>(), &spaAt<&SpaState::shower1Done>,
                  &maskOn<1>},
                 {"the first towel", towel<kFirstTowel>(), &spaAt<&SpaState::towel1Done>,
                  &towelUnlocked<kFirstTowel>},
                 turnTo<2>(),
                 {"the second mask", paintMask<kSecondBrush>(), &spaAt<&SpaState::mask2Done>},
                 {"the second shower", showerMask<kSecondShower>(), &spaAt<&SpaState::shower2Done>,
                  &maskOn<2>},
                 {"the second towel", towel<kSecondTowel>(), &spaAt<&SpaState::towel2Done>,
                  &towelUnlocked<kSecondTowel>},
                 turnTo<3>(),
                 {"steam", steamTheFace(), &spaAt<&SpaState::steamDone>},
                 {"the third towel", towel<kThirdTowel>(), &spaAt<&SpaState::towel3Done>},
                 turnTo<4>(),
                 {"cucumbers",
                  {press({.node = &icon<kFirstCucumber>}), moveTo({kCucumberOnLeftEye}), release(),
                   press({.node = &icon<kSecondCucumber>}), moveTo({kCucumberOnRightEye}),
                   release()},
                  &cucumbersOnBothEyes},
                 {"the cucumber wash",
                  {press({.node = &icon<kCucumberShower>}), moveTo({kShowerOverCucumbers}),
                   wait(1.2f), release()},
                  &spaAt<&SpaState::cucumberWashDone>},
                 {"the fourth towel", towel<kFourthTowel>(), &spaAt<&SpaState::towel4Done>},
                 turnTo<5>(),
                 {"tweezers", pluckHairs(), &spaAt<&SpaState::tweezersDone>}},
      // The icons of every page (those of other pages are hidden); the arrows
      // stay out: a page turned back is the player's own detour.
      .decoys = {{.node = &icon<kFirstBrush>},
                 {.node = &icon<kFirstShower>},
                 {.node = &icon<kFirstTowel>},
                 {.node = &icon<kSecondBrush>},
                 {.node = &icon<kSteamer>},
                 {.node = &icon<kThirdTowel>},
                 {.node = &icon<kFirstCucumber>},
                 {.node = &icon<kCucumberShower>},
                 {.node = &icon<kFourthTowel>},
                 {.node = &icon<kTweezers>}},
      .draws = true,
  };
}

}  // namespace play
