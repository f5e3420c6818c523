// Levels 1, 3 and 4 played from their first frame to the well-done popup.
#include <algorithm>

#include "activities/hair_care/hair_day_tables.h"
#include "activities/hair_care/hair_day_view.h"
#include "activities/hair_care/hair_salon.h"
#include "activities/hair_care/hair_salon_layout.h"
#include "activities/hair_care/hair_salon_targets.h"
#include "activities/hair_care/hair_spa.h"
#include "activities/hair_care/hair_spa_tables.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "hair_spa_spots.h"
#include "level_scripts.h"

namespace play {
namespace {

// --- level 1: the hair colouring day ----------------------------------------

Node* hairDay(const Harness& h) {
  return h.find<HairDayView>();
}
// The region is a template argument so that &brush<1> is a function of the harness alone, the
// shape a Place takes for its node. Like the other lookups here it finds the view anew on each
// call and gives null while there is none.
template <int Region>
Node* brush(const Harness& h) {
  auto* view = h.find<HairDayView>();
  return view ? view->brush(Region) : nullptr;
}
template <int Panel>
Node* panelButton(const Harness& h) {
  auto* view = h.find<HairDayView>();
  return view ? view->panelButton(Panel) : nullptr;
}
template <int Region, int Colour>
Node* colourButton(const Harness& h) {
  auto* view = h.find<HairDayView>();
  return view ? view->colourButton(Region, Colour) : nullptr;
}
template <int Glitter>
Node* glitterButton(const Harness& h) {
  auto* view = h.find<HairDayView>();
  return view ? view->glitterButton(Glitter) : nullptr;
}
// Takes the flag as a pointer to member, so one function serves every bool of the state. It reads
// false while the view does not exist.
template <bool hair_day::HairDayState::*Flag>
bool dayFlag(const Harness& h) {
  auto* view = h.find<HairDayView>();
  return view && view->state().*Flag;
}

// The finger over every completion dot of a region, the brush's probe on each.
std::vector<Step> brushRegion(int region) {
  // The probe sits at the finger plus kProbeOffset, so taking the offset from a dot gives the
  // finger position that puts the probe on it. Regions count from 1 and the table from 0.
  std::vector<Vec2> points;
  for (Vec2 dot : hair_day::kCompletionDots[static_cast<size_t>(region - 1)])
    points.push_back(dot - hair_day::kProbeOffset);
  return sweep(points);
}

// Its panel's button, the brush picked up, every dot brushed.
template <int Panel, int Region>
std::vector<Step> colourRegion() {
  // Panel and region numbers do not always match: the front is region 3 behind panel 4, as panel 3
  // leads to the glitters. The brush is looked up after the wait, and stays held through the whole
  // sweep.
  return steps({{tap({.node = &panelButton<Panel>}), wait(1.05f), press({.node = &brush<Region>})},
                brushRegion(Region),
                {release(), wait(0.7f)}});
}

// --- level 3: the salon ----------------------------------------------------------

Node* salonLayer(const Harness& h) {
  return h.find<HairSalon>();
}
// The icon positions are given in this layer's space, so salonIcon names it along with the point.
Node* salonTools(const Harness& h) {
  auto* salon = h.find<HairSalon>();
  return salon ? salon->toolLayer() : nullptr;
}
Node* nextPage(const Harness& h) {
  auto* salon = h.find<HairSalon>();
  return salon ? salon->nextArrow() : nullptr;
}
Node* previousPage(const Harness& h) {
  auto* salon = h.find<HairSalon>();
  return salon ? salon->previousArrow() : nullptr;
}
// Tests for equality, not for "at least": a field that has moved on to a higher value no longer
// matches.
template <int SalonState::*Field, int Value>
bool salonAt(const Harness& h) {
  auto* view = h.find<HairSalon>();
  return view && view->state().*Field == Value;
}
bool shampooPoured(const Harness& h) {
  auto* view = h.find<HairSalon>();
  // Either sign will do. The second one keeps the answer true once the foam stage has taken
  // shampooStage to 2.
  return view && (view->state().panelPage == 4 || view->state().shampooStage == 2);
}

// Tools count from 1, the position table from 0.
Place salonIcon(int tool) {
  return {.point = salon::kIconPositions[static_cast<size_t>(tool - 1)], .space = &salonTools};
}
// A tool taken from its icon (on its page), moved as given, let go.
std::vector<Step> useTool(Place page, int tool, std::vector<Step> moves, float after) {
  // The arrow is tapped first, whichever page is showing, and the icon is pressed after the wait.
  // Press and release enclose the moves, so the tool is held throughout them.
  return steps({{tap(page), wait(1.1f), press(salonIcon(tool))}, moves, {release(), wait(after)}});
}
// Rubs at each point in turn, with the finger shifted back by the offset so that the tool's
// working spot lands on the point. A point of {300, 400} with offset {50, 100} is rubbed from
// {250, 300}. A count below N stops early, and a larger one is cut to N.
template <size_t N>
std::vector<Step> rubEach(const std::array<Vec2, N>& points, Vec2 offset, int moves,
                          size_t count = N) {
  std::vector<Step> out;
  for (size_t i = 0; i < std::min(count, N); ++i) {
    const std::vector<Step> run = rub({points[i] - offset}, moves);
    out.insert(out.end(), run.begin(), run.end());
  }
  return out;
}

// --- level 4: the hair spa ------------------------------------------------------

using hair_spa::Product;

using namespace hair_spa_test;  // where the finger works each product

Node* hairSpa(const Harness& h) {
  return h.find<Hair_Spa>();
}
template <Product P>
Node* product(const Harness& h) {
  auto* spa = h.find<Hair_Spa>();
  return spa ? spa->product(P) : nullptr;
}
// The blower is picked up by its grip; the other products at the point where they are created.
Place pickPoint(Product p) {
  return {p == Product::Blower ? kBlowerGrip : hair_spa::spec(p).created};
}
// A product's opacity is the sign that it is open for use, so a stage can be judged by whether the
// next product has reached kEnabled.
template <Product P>
bool productEnabled(const Harness& h) {
  auto* spa = h.find<Hair_Spa>();
  return spa && spa->product(P)->getOpacity() == hair_spa::kEnabled;
}
template <bool hair_spa::HairSpaState::*Flag>
bool spaFlag(const Harness& h) {
  auto* spa = h.find<Hair_Spa>();
  return spa && spa->state().*Flag;
}
// The shampoo's step ends with its fiftieth full bubble; the first bubble it
// touches only starts it.
bool bubblesFilled(const Harness& h) {
  auto* spa = h.find<Hair_Spa>();
  return spa && spa->state().filledBubbles >= hair_spa::kBubblesToFinish;
}
// One unbroken hold: the product is pressed, moved and let go, with a short wait before the next
// stage begins.
std::vector<Step> work(Product p, std::vector<Step> moves) {
  return steps({{press(pickPoint(p))}, moves, {release(), wait(0.3f)}});
}
std::vector<Step> underEveryBubble() {
  std::vector<Vec2> points;
  // The finger goes 40 to the right of the bubble and 250 above it, but no higher than
  // kShowerMaxTouchY. A bubble at {300, 400} is worked from {340, 650} if the limit allows it.
  for (Vec2 b : hair_spa::kBubbles)
    points.push_back({b.x + 40, std::min(b.y + 250, kShowerMaxTouchY)});
  std::vector<Step> out;
  for (Vec2 point : points) {
    const std::vector<Step> run = rub({point}, 41);
    out.insert(out.end(), run.begin(), run.end());
  }
  return out;
}

}  // namespace

PlayScript hairDayScript() {
  using State = hair_day::HairDayState;
  // The three regions and one glitter set the four done flags that the level needs. The regions
  // are brushed with panels 1, 2 and 4, and the glitter comes last from panel 3. The decoys are
  // other controls of the same view, some of them also used by the stages.
  return {
      .scene = "Level1",
      .level = 1,
      .layer = &hairDay,
      .stages = {{"the opening", {wait(1)}},
                 {"the right side", colourRegion<1, 1>(), &dayFlag<&State::isRightDone>},
                 {"the left side", colourRegion<2, 2>(), &dayFlag<&State::isLeftDone>},
                 {"the front", colourRegion<4, 3>(), &dayFlag<&State::isFrontDone>},
                 {"a glitter",
                  {tap({.node = &panelButton<3>}), wait(1.05f), tap({.node = &glitterButton<1>}),
                   wait(0.5f)},
                  &dayFlag<&State::isGlitterDone>}},
      .decoys = {{.node = &panelButton<1>},
                 {.node = &panelButton<2>},
                 {.node = &panelButton<3>},
                 {.node = &panelButton<4>},
                 {.node = &colourButton<1, 2>},
                 {.node = &colourButton<2, 3>},
                 {.node = &glitterButton<2>},
                 {.node = &brush<1>},
                 {.node = &brush<2>}},
      .draws = true,
  };
}

PlayScript hairSalonScript() {
  // An arrow stands for the page it leads to: the previous arrow for the tools on the first page,
  // the next arrow for those on the second.
  const Place page1{.node = &previousPage};
  const Place page2{.node = &nextPage};
  // The stages follow the order in which the tools are used, each with the state it should leave
  // behind. Foam differs from the rest: it turns no page and takes no icon, but presses the hand
  // at kHandHome and rubs the blobs. The shower covers only the first six water points.
  return {
      .scene = "Level3",
      .level = 3,
      .layer = &salonLayer,
      .stages =
          {{"the tools come in", {wait(3.3f)}},
           {"conditioner",
            useTool(page1, salon::kConditioner, rubEach(salon::kDabPositions, {50, 100}, 15), 0.4f),
            &salonAt<&SalonState::creamDone, 1>},
           {"shampoo", useTool(page1, salon::kShampoo, {moveTo({{536, 810}})}, 3.3f),
            &shampooPoured},
           {"foam",
            steps({{press({salon::kHandHome})},
                   rubEach(salon::kBlobPositions, {5, 5}, 15),
                   {release(), wait(0.1f)}}),
            &salonAt<&SalonState::shampooStage, 2>},
           {"shower",
            useTool(page1, salon::kShower, rubEach(salon::kWaterPoints, {100, 130}, 5, 6), 0.4f),
            &salonAt<&SalonState::bigWetFlag, 2>},
           {"hair spray", useTool(page2, salon::kHairSpray, {moveTo({{560, 450}})}, 7.2f),
            &salonAt<&SalonState::sprayDone, 1>},
           {"scissors", useTool(page2, salon::kScissors, {moveTo({{200, 430}})}, 3),
            &salonAt<&SalonState::cutDone, 1>},
           {"blower", useTool(page2, salon::kBlower, rub({{115, 818}}, 45), 0.4f),
            &salonAt<&SalonState::levelDone, 1>}},
      .decoys = {salonIcon(1), salonIcon(2), salonIcon(3), salonIcon(4), salonIcon(5), salonIcon(6),
                 page1, page2},
  };
}

PlayScript hairSpaScript() {
  using hair_spa::HairSpaState;
  // The rubs for all bubbles are joined into one list, so the shampoo is picked up once and held
  // while it visits them, 25 moves at each.
  std::vector<Step> fill;
  for (Vec2 b : hair_spa::kBubbles) {
    const std::vector<Step> run = rub({b - kShampooHitOffset}, 25);
    fill.insert(fill.end(), run.begin(), run.end());
  }
  // Several stages are judged by what they unlock: wetting by the shampoo, drying by the steamer,
  // steaming by the perfume. The perfume comes last and has no such check. The shower is used
  // three times, each time from a different spot, because it also rinses out the shampoo and the
  // conditioner.
  return {
      .scene = "Level4",
      .level = 4,
      .layer = &hairSpa,
      .stages = {{"wet", work(Product::Shower, rub({kHairSpot}, 100)),
                  &productEnabled<Product::Shampoo>},
                 {"shampoo", work(Product::Shampoo, fill), &bubblesFilled},
                 {"rinse the shampoo", work(Product::Shower, underEveryBubble()),
                  &spaFlag<&HairSpaState::conditionerAllowed>},
                 {"conditioner", work(Product::Conditioner, rub({kConditionerSpot}, 251)),
                  &spaFlag<&HairSpaState::conditionerDone>},
                 {"rinse the conditioner", work(Product::Shower, rub({kConditionerRinseSpot}, 246)),
                  &spaFlag<&HairSpaState::conditionerRinsed>},
                 {"dry", work(Product::Blower, rub({kHairSpot}, 200)),
                  &productEnabled<Product::Steamer>},
                 {"steam", work(Product::Steamer, rub({kOverHairFromAbove}, 60)),
                  &productEnabled<Product::Perfume>},
                 {"perfume", work(Product::Perfume, rub({kOverHairFromAbove}, 60))}},
      .decoys = {pickPoint(Product::Shampoo), pickPoint(Product::Conditioner),
                 pickPoint(Product::Shower), pickPoint(Product::Steamer),
                 pickPoint(Product::Blower), pickPoint(Product::Perfume)},
  };
}

}  // namespace play
