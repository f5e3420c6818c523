// Level 5, the clean-up, played from its first frame through both phases to
// the well-done popup.
#include <array>
#include <utility>

#include "activities/cleaning/phase1_durte_view.h"
#include "activities/cleaning/phase1_tables.h"
#include "activities/cleaning/phase2_second_view.h"
#include "activities/cleaning/phase2_tables.h"
#include "engine/scene/sprite.h"
#include "level_scripts.h"

namespace play {
namespace {

constexpr Vec2 kAside{600, 300};  // a touch that picks nothing

// Phase one is looked for first, then the view that replaces it; the result is null while neither
// is in the scene.
Node* cleanupLayer(const Harness& h) {
  if (auto* one = h.find<Phase1_DurteView>()) return one;
  return h.find<second_view>();
}
// The step numbers grow as the phase goes on (the gargle's aside).
template <phase1::Step Reached>
bool phaseOneAt(const Harness& h) {
  // Once the second view is in the scene, phase one has been passed, so the answer is yes without
  // asking it. The comparison is >= because the game may already be beyond the awaited step.
  auto* one = h.find<Phase1_DurteView>();
  return h.sceneHolds<second_view>() ||
         (one && static_cast<int>(one->state().step) >= static_cast<int>(Reached));
}
// The field and value are template arguments, so each combination is a plain function whose
// address can stand in a stage or in a table of checks. It answers no while the second view is
// absent.
template <int Phase2State::*Field, int Value>
bool phaseTwoAt(const Harness& h) {
  auto* two = h.find<second_view>();
  return two && two->state().*Field >= Value;
}
// A fully opaque icon is the sign that the step before it has finished and this tool can be taken
// up.
template <int Tool>
bool phaseTwoIconLit(const Harness& h) {
  auto* two = h.find<second_view>();
  return two && two->icon(Tool)->getOpacity() == 255;
}
// The index is a template argument because a finder receives nothing but the harness. The node is
// looked up during play, as the view does not exist yet when the script is built.
template <int I>
Node* germ(const Harness& h) {
  auto* two = h.find<second_view>();
  return two ? two->germ(I) : nullptr;
}
template <int I>
Node* drop(const Harness& h) {
  auto* two = h.find<second_view>();
  return two ? two->drop(I) : nullptr;
}
template <int I>
Node* rubDot(const Harness& h) {
  auto* two = h.find<second_view>();
  return two ? two->rubDot(I) : nullptr;
}
// Finders for each of a row of nodes: `Of<0>`, `Of<1>`, ...
template <Node* (*... Of)(const Harness&)>
constexpr std::array<NodeOf, sizeof...(Of)> finders() {
  return {Of...};
}
// Expands the sequence into one finder per index, in order: 0, 1, 2 gives drop<0>, drop<1>,
// drop<2>.
template <size_t... I>
constexpr auto dropFinders(std::index_sequence<I...>) {
  return finders<&drop<int(I)>...>();
}
template <size_t... I>
constexpr auto rubDotFinders(std::index_sequence<I...>) {
  return finders<&rubDot<int(I)>...>();
}
// A move onto each node of a row (drops, dots), `offset` from its middle.
template <size_t N>
std::vector<Step> overEach(const std::array<NodeOf, N>& nodes, Vec2 offset = {}) {
  std::vector<Step> out;
  for (NodeOf node : nodes) out.push_back(moveTo({.point = offset, .node = node}));
  return out;
}
Place icon(int tool) {
  // Tools are numbered from 1 and the table from 0, so tool 1 reads entry 0. A tool number of 0
  // would wrap round to a huge index.
  return {phase2::kIcons[size_t(tool - 1)]};
}

// Gives the finger position that brings the tweezers' tip to `probe`: for the plate at (692, 533)
// the finger goes to (592, 453).
Vec2 tweezersAt(Vec2 probe) {
  return probe - Vec2(100, 80);
}
// One grip serves for all the splinters. The 1.4 s after each drop lets the plate become free,
// because nothing can be plucked while it is busy.
std::vector<Step> pluckAll() {
  std::vector<Step> out{press({phase1::kTweezersHome}), wait(0.8f)};
  for (Vec2 splinter : phase1::kSplinters)
    out.insert(out.end(),
               {moveTo({tweezersAt(splinter)}), moveTo({tweezersAt({692, 533})}), wait(1.4f)});
  out.insert(out.end(), {release(), wait(0.8f)});
  return out;
}
std::vector<Step> soapTheBody() {
  std::vector<Vec2> blobs;
  // The soap works 70 above the finger, so each target is lowered by that much: a blob at y 500
  // needs the finger at y 430.
  for (Vec2 blob : phase1::kFoam) blobs.push_back(blob - Vec2(0, 70));
  return steps({{press({phase1::kSoapHome})}, sweep(blobs), {release(), wait(0.8f)}});
}
std::vector<Step> showerTheBody() {
  // The spray is worked at two heights, 90 moves each, without letting go in between.
  return steps({{press({phase1::kSprayHome})},
                rub({{140, 900}}, 90),
                rub({{140, 620}}, 90),
                {release(), wait(0.8f)}});
}
std::vector<Step> towelTheDrops() {
  std::vector<Vec2> drops;
  // Same idea as the soap, with the towel's own distance of 65.
  for (Vec2 drop : phase1::kDrops) drops.push_back(drop - Vec2(0, 65));
  return steps({{press({phase1::kTowelHome})}, sweep(drops), {release(), wait(0.3f)}});
}

std::vector<Step> tapEveryGerm() {
  return {tap({.node = &germ<0>}), tap({.node = &germ<1>}), tap({.node = &germ<2>}),
          tap({.node = &germ<3>}), tap({.node = &germ<4>}), wait(2.5f)};
}
// A pour swallows its release, so the bottle stays in the finger for the next
// press; a touch that ends between pours puts it away. The icon takes it up
// either way.
std::vector<Step> pourEverySpot() {
  std::vector<Step> out;
  for (size_t mark = 0; mark < phase2::kOilSpotCount; ++mark)
    out.insert(out.end(),
               {press(icon(phase2::kOilBottle)),
                moveTo({phase2::kOilMarks[mark] - phase2::kToolGrip}), release(), wait(1.8f)});
  return out;
}
std::vector<Step> rubTheHair() {
  // The press lands where no tool is, since the rub needs only a moving finger. It then passes
  // over the dots in index order within a single hold.
  return steps({{press({kAside})},
                overEach(rubDotFinders(std::make_index_sequence<phase2::kRubDotCount>())),
                {wait(0.1f), release(), wait(0.3f)}});
}
std::vector<Step> towelTheHair() {
  // The offset puts the towel's working point, not the finger, on each drop. Positions come from
  // the nodes at play time.
  const std::vector<Step> drops =
      overEach(dropFinders(std::make_index_sequence<phase2::kDropCount>()), -phase2::kToolGrip);
  // Drops keep coming while the towel works: pass after pass over the row.
  std::vector<Step> out{press(icon(phase2::kTowel))};
  // Twelve passes with 0.2 s after each give new drops 2.4 s in total to appear, besides the time
  // of the moves.
  for (int pass = 0; pass < 12; ++pass) {
    out.insert(out.end(), drops.begin(), drops.end());
    out.push_back(wait(0.2f));
  }
  out.insert(out.end(), {release(), wait(0.3f)});
  return out;
}
// One comb stroke over its tangle; a press anywhere takes the comb up again,
// the icon as well as the first time.
Stage combStroke(size_t k) {
  // A stroke names its hint spot by index, so the order of strokes need not be the order of the
  // hints.
  const phase2::CombStroke& s = phase2::kCombStrokes[k];
  // Entry k waits for k + 1 combed tangles: stroke 0 uses the first entry and is done at one
  // tangle.
  static constexpr Check kCombed[] = {
      &phaseTwoAt<&Phase2State::tanglesCombed, 1>, &phaseTwoAt<&Phase2State::tanglesCombed, 2>,
      &phaseTwoAt<&Phase2State::tanglesCombed, 3>, &phaseTwoAt<&Phase2State::tanglesCombed, 4>,
      &phaseTwoAt<&Phase2State::tanglesCombed, 5>};
  // The stroke that ends the table gets a null check in place of an entry from kCombed.
  return {
      "comb stroke " + std::to_string(k + 1),
      {press(icon(phase2::kComb)),
       moveTo({phase2::kCombHints[size_t(s.hint)] - phase2::kCombProbe}), release(), wait(2.6f)},
      k + 1 < phase2::kCombStrokes.size() ? kCombed[k] : nullptr};
}

}  // namespace

// Builds the whole level as data: stages in playing order, each with its touches and, where given,
// the check that shows it succeeded. Both phases have a shower and a towel, so phase-two constants
// stay qualified beside the using-directive.
PlayScript cleanupScript() {
  using namespace phase1;
  // Two waits and counts follow from the game's rules. The cap's clock runs for 10 s, so its stage
  // waits 11.2 s. Each washing move of the second shower takes 1 off the oil mask's opacity, which
  // is at most 255, so 300 moves leave at least 45 to spare.
  return {
      .scene = "Level5",
      .level = 5,
      .layer = &cleanupLayer,
      .stages =
          {{"the dress comes", {wait(3.8f)}},
           {"the dress into the bin",
            {press({{382, 643}}), moveTo({kBinMarker}), release(), wait(1.8f)},
            &phaseOneAt<kBrush>},
           {"the teeth brushed",
            steps({{press({kBrushHome})},
                   rub({{313, 755}}, kBrushMovesToFinish),
                   {release(), wait(1.1f)}}),
            &phaseOneAt<kGlass>},
           {"the glass",
            {press({kGlassHome}), moveTo({{383, 730}}), release(), wait(4.5f)},
            &phaseOneAt<kTweezers>},
           {"the splinters", pluckAll(), &phaseOneAt<kSoap>},
           {"soap", soapTheBody(), &phaseOneAt<kShower>},
           {"the shower", showerTheBody(), &phaseOneAt<kTowel>},
           {"the towel", towelTheDrops(), &phaseOneAt<kDone>},
           {"the second phase comes",
            {wait(3.5f)},
            [](const Harness& h) { return h.sceneHolds<second_view>(); }},
           {"the magnifier",
            {press(icon(phase2::kMagnifier)), moveTo({{385, 850}}), release(), wait(1.1f)},
            &phaseTwoAt<&Phase2State::magnifierOpen, 1>},
           {"the germs", tapEveryGerm(),
            &phaseTwoAt<&Phase2State::germsKilled, phase2::kGermCount>},
           {"the oil", pourEverySpot(), &phaseTwoAt<&Phase2State::rubMode, 1>},
           {"the rub", rubTheHair(), &phaseTwoAt<&Phase2State::rubDots, phase2::kRubDotsToFinish>},
           {"the shower",
            steps(
                {{press(icon(phase2::kShower))}, rub({{300, 500}}, 300), {wait(1.2f), release()}}),
            &phaseTwoIconLit<phase2::kTowel>},
           {"the towel", towelTheHair(),
            &phaseTwoAt<&Phase2State::dropsWiped, phase2::kDropsToFinish>},
           {"the cap",
            {press(icon(phase2::kCap)), moveTo({phase2::kCapPoint - phase2::kToolGrip}), release(),
             wait(11.2f)},
            &phaseTwoIconLit<phase2::kComb>},
           combStroke(0),
           combStroke(1),
           combStroke(2),
           combStroke(3),
           combStroke(4)},
      .decoys = {{kBrushHome},
                 {kGlassHome},
                 {kTweezersHome},
                 {kSoapHome},
                 {kSprayHome},
                 {kTowelHome},
                 icon(phase2::kMagnifier),
                 icon(phase2::kOilBottle),
                 icon(phase2::kShower),
                 icon(phase2::kTowel),
                 icon(phase2::kComb),
                 icon(phase2::kCap)},
      .draws = true,
  };
}

}  // namespace play
