// Level 11, the accessories, played from its first frame to the well-done
// popup: a flower and a pin taken from their icons and dragged onto the hair,
// the flower deleted through its close mark, an ornament to finish the set.
#include <array>

#include "activities/hairstyles/hair_decoration_sticker.h"
#include "activities/hairstyles/hair_decoration_view.h"
#include "engine/scene/sprite.h"
#include "level_scripts.h"

namespace play {
namespace {

using namespace hair_decoration;

// A panel swap: the category panel's 0.2 s slide and its 1 s rest.
constexpr float kPanelsSettle = 1.3f;
// Taking an item keeps touches off for half a second.
constexpr float kTakeSettles = 0.6f;
// The level takes no touch for its first 4.5 s.
constexpr float kOpeningLock = 6;
constexpr float kDragStride = 20;

const HairDecorationView* view(const Harness& h) {
  return h.find<HairDecorationView>();
}
Node* decorationLayer(const Harness& h) {
  return h.find<HairDecorationView>();
}

bool takesTouches(const Harness& h) {
  return view(h) && view(h)->touchEnabled();
}
template <int Category>
bool used(const Harness& h) {
  return view(h) && view(h)->state().used[size_t(Category)];
}
bool setDone(const Harness& h) {
  return view(h) && view(h)->state().done;
}
const HairDecorationSticker* flower(const Harness& h) {
  if (!view(h)) return nullptr;
  for (const HairDecorationSticker* sticker : view(h)->stickers())
    if (sticker->category() == kFlowery) return sticker;
  return nullptr;
}
// No flower left on the hair; nothing more to do once the set is done.
bool flowerDeleted(const Harness& h) {
  return view(h) && (!flower(h) || view(h)->state().done);
}

template <int Category>
Node* categoryButton(const Harness& h) {
  return view(h) ? view(h)->categoryButton(Category) : nullptr;
}
template <int Category, int Item>
Node* icon(const Harness& h) {
  return view(h) ? view(h)->icon(Category, Item) : nullptr;
}
template <engine::Sprite* (HairDecorationView::*Part)() const>
Node* part(const Harness& h) {
  return view(h) ? (view(h)->*Part)() : nullptr;
}
// A decoy is tapped only while it is on the screen: the panel that holds it
// may have slid away to the right.
template <NodeOf Find>
Node* shown(const Harness& h) {
  return onScreen(Find(h));
}
Node* flowerCloseMark(const Harness& h) {
  const HairDecorationSticker* sticker = flower(h);
  return sticker ? sticker->closeMark() : nullptr;
}

// The category panel in, wherever stray taps left the panels.
std::vector<Step> backToCategories(const Harness& h, const Turn&) {
  if (!view(h)) return {};
  const DecorationState& state = view(h)->state();
  if (state.itemPanelOpen)
    return {tap({.node = &part<&HairDecorationView::itemTab>}), wait(kPanelsSettle)};
  if (state.categoryPanelRetracted)
    return {tap({.node = &part<&HairDecorationView::categoryTab>}), wait(kPanelsSettle)};
  return {};
}

// Delete mode on, whatever stray taps left it at, then a flower's close mark
// tapped once for every sticker on the hair: stray taps on the icons may have
// taken more flowers, and a tap deletes the topmost sticker whose mark it
// meets, which may lie over the flower's.
std::vector<Step> flowersDeleted(const Harness& h, const Turn&) {
  if (!view(h)) return {};
  std::vector<Step> out{waitFor(&takesTouches, kTakeSettles)};
  if (!view(h)->state().deleteMode)
    out.insert(out.end(), {tap({.node = &part<&HairDecorationView::deleteIcon>}), wait(0.2f)});
  for (size_t i = view(h)->stickers().size(); i > 0; --i)
    out.insert(out.end(), {tap({.node = &flowerCloseMark}), wait(0.2f)});
  return out;
}

// Item `Item` of `Category` taken from its icon on the first page and dragged
// from where it appears to `to`.
template <int Category, int Item>
std::vector<Step> taken(Vec2 to) {
  return steps({{waitFor(&takesTouches, kTakeSettles), made(&backToCategories),
                 tap({.node = &categoryButton<Category>}), wait(kPanelsSettle),
                 tap({.node = &icon<Category, Item>}), wait(kTakeSettles), press({kNewSticker})},
                glide(kNewSticker, to, kDragStride),
                {release(), wait(0.2f)}});
}

}  // namespace

PlayScript hairDecorationScript() {
  return {
      .scene = "Level11",
      .level = 11,
      .layer = &decorationLayer,
      .stages = {{"the opening", {waitFor(&takesTouches, kOpeningLock)}, &takesTouches},
                 {"a flower", taken<kFlowery, 2>({300, 700}), &used<kFlowery>},
                 {"a pin", taken<kPins, 1>({400, 600}), &used<kPins>},
                 {"the flower deleted", {made(&flowersDeleted), wait(0.2f)}, &flowerDeleted},
                 {"an ornament", taken<kTraditional, 1>({450, 750}), &setDone}},
      .decoys = {{.node = &shown<&categoryButton<kFlowery>>},
                 {.node = &shown<&categoryButton<kPins>>},
                 {.node = &shown<&categoryButton<kTraditional>>},
                 {.node = &shown<&icon<kFlowery, 1>>},
                 {.node = &shown<&icon<kFlowery, 3>>},
                 {.node = &shown<&icon<kPins, 2>>},
                 {.node = &shown<&icon<kTraditional, 2>>},
                 {.node = &shown<&part<&HairDecorationView::backArrow>>},
                 {.node = &shown<&part<&HairDecorationView::forwardArrow>>},
                 {.node = &shown<&part<&HairDecorationView::deleteIcon>>},
                 {.node = &shown<&part<&HairDecorationView::categoryTab>>},
                 {.node = &shown<&part<&HairDecorationView::itemTab>>}},
  };
}

}  // namespace play
