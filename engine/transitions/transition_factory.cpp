/*
 * Turns a transition number into a transition object by way of one constant table, whose rows pair
 * a log name with a function that calls the matching class's create. A row's position is its
 * number, and nothing else records it. Both public functions apply the same range test before they
 * index the table, so a bad number gives a fade or a question mark instead of a read past the end.
 * Duration and scene are passed on unchanged.
 */
#include "engine/transitions/transition_factory.h"

#include <array>

#include "engine/base/log.h"
#include "engine/transitions/transition_cross_fade.h"
#include "engine/transitions/transition_fade.h"
#include "engine/transitions/transition_fade_tiles.h"
#include "engine/transitions/transition_flip.h"
#include "engine/transitions/transition_move_in.h"
#include "engine/transitions/transition_page_turn.h"
#include "engine/transitions/transition_progress.h"
#include "engine/transitions/transition_split.h"
#include "engine/transitions/transition_turn_off_tiles.h"
#include "engine/transitions/transition_zooms.h"

namespace engine {
namespace {

using Factory = TransitionScene* (*)(float duration, Scene* scene);

// A row owns nothing: it points at a string literal and at a function without state.
struct Kind {
  const char* name;
  // Takes just the duration and scene, so a further choice such as an edge or an axis is fixed
  // inside the row's lambda.
  Factory create;
};

using E = TransitionEdge;
using P = ProgressShape;

// Row order must match the numbering in the header; a row inserted in the middle renumbers all
// those after it. A new kind also needs kTransitionKindCount raised: too many rows do not compile,
// while too few leave null pointers at the end that inRange still accepts. The lambdas spell out
// their return type because one returning a derived pointer would not convert to Factory.
const std::array<Kind, kTransitionKindCount> kKinds{{
    {"cross-fade",
     [](float d, Scene* s) -> TransitionScene* { return TransitionCrossFade::create(d, s); }},
    {"fade", [](float d, Scene* s) -> TransitionScene* { return TransitionFade::create(d, s); }},
    {"fade tiles from bottom-left",
     [](float d, Scene* s) -> TransitionScene* {
       // Number 2, the first of four rows that share a class and differ just in the sweep.
       return TransitionFadeTiles::create(d, s, TileSweep::FromBottomLeft);
     }},
    {"fade tiles downwards",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionFadeTiles::create(d, s, TileSweep::Downwards);
     }},
    {"fade tiles from top-right",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionFadeTiles::create(d, s, TileSweep::FromTopRight);
     }},
    {"fade tiles upwards",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionFadeTiles::create(d, s, TileSweep::Upwards);
     }},
    {"angular flip",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionFlip::create(d, s, FlipAxis::Angular);
     }},
    {"horizontal flip",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionFlip::create(d, s, FlipAxis::Horizontal);
     }},
    {"vertical flip",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionFlip::create(d, s, FlipAxis::Vertical);
     }},
    {"jump and zoom",
     [](float d, Scene* s) -> TransitionScene* { return TransitionJumpZoom::create(d, s); }},
    {"move in from bottom",
     [](float d, Scene* s) -> TransitionScene* {
       // Number 10. The edges run bottom, left, right, top, and the sliding rows repeat that
       // order, so each sliding kind is its moving-in kind plus 14.
       return TransitionMoveIn::create(d, s, E::Bottom);
     }},
    {"move in from left",
     [](float d, Scene* s) -> TransitionScene* { return TransitionMoveIn::create(d, s, E::Left); }},
    {"move in from right",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionMoveIn::create(d, s, E::Right);
     }},
    {"move in from top",
     [](float d, Scene* s) -> TransitionScene* { return TransitionMoveIn::create(d, s, E::Top); }},
    {"page turn",
     [](float d, Scene* s) -> TransitionScene* { return TransitionPageTurn::create(d, s); }},
    {"progress",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionProgress::create(d, s, P::Corner);
     }},
    {"horizontal progress",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionProgress::create(d, s, P::Horizontal);
     }},
    {"inside-out progress",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionProgress::create(d, s, P::InsideOut);
     }},
    {"outside-in progress",
     [](float d, Scene* s) -> TransitionScene* {
       // Number 18, the one progress kind that shrinks the outgoing scene instead of growing the
       // incoming one.
       return TransitionProgress::create(d, s, P::OutsideIn);
     }},
    {"radial anticlockwise progress",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionProgress::create(d, s, P::RadialAnticlockwise);
     }},
    {"radial clockwise progress",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionProgress::create(d, s, P::RadialClockwise);
     }},
    {"vertical progress",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionProgress::create(d, s, P::Vertical);
     }},
    {"roto-zoom",
     [](float d, Scene* s) -> TransitionScene* { return TransitionRotoZoom::create(d, s); }},
    {"shrink and grow",
     [](float d, Scene* s) -> TransitionScene* { return TransitionShrinkGrow::create(d, s); }},
    {"slide in from bottom",
     [](float d, Scene* s) -> TransitionScene* {
       // Number 24. The class is the same as for 10 to 13, but the outgoing scene is pushed away
       // instead of covered.
       return TransitionMoveIn::createSliding(d, s, E::Bottom);
     }},
    {"slide in from left",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionMoveIn::createSliding(d, s, E::Left);
     }},
    {"slide in from right",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionMoveIn::createSliding(d, s, E::Right);
     }},
    {"slide in from top",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionMoveIn::createSliding(d, s, E::Top);
     }},
    {"split columns",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionSplit::create(d, s, SplitAxis::Columns);
     }},
    {"split rows",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionSplit::create(d, s, SplitAxis::Rows);
     }},
    {"turn off tiles",
     [](float d, Scene* s) -> TransitionScene* { return TransitionTurnOffTiles::create(d, s); }},
    {"zoom with angular flip",
     [](float d, Scene* s) -> TransitionScene* {
       // Number 31. The three zoomed flips keep the axis order of 6 to 8, so each is the plain
       // flip's number plus 25.
       return TransitionFlip::createZoomed(d, s, FlipAxis::Angular);
     }},
    {"zoom with horizontal flip",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionFlip::createZoomed(d, s, FlipAxis::Horizontal);
     }},
    {"zoom with vertical flip",
     [](float d, Scene* s) -> TransitionScene* {
       return TransitionFlip::createZoomed(d, s, FlipAxis::Vertical);
     }},
}};

// Valid numbers are 0 to 33; the test is made on the signed value, before the cast to size_t would
// turn -1 into a huge index.
bool inRange(int index) {
  return index >= 0 && index < kTransitionKindCount;
}

}  // namespace

TransitionScene* createTransitionByIndex(int index, float duration, Scene* scene) {
  if (!inRange(index)) {
    log::warning("Transitions", "no transition number %d; fading instead", index);
    // The caller still gets a working transition with its own duration and scene, in the default
    // black.
    return TransitionFade::create(duration, scene);
  }
  return kKinds[static_cast<size_t>(index)].create(duration, scene);
}

const char* transitionKindName(int index) {
  return inRange(index) ? kKinds[static_cast<size_t>(index)].name : "?";
}

}  // namespace engine
