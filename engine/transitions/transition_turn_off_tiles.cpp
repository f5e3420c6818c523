/*
 * Gives each tile a random rank on entry, then draws just those tiles of the outgoing picture
 * whose rank has not yet been reached by progress. onEnter must run before drawing, since without
 * ranks no tile is drawn.
 */
#include "engine/transitions/transition_turn_off_tiles.h"

#include <numeric>
#include <utility>

#include "engine/base/random.h"
#include "engine/transitions/tile_grid.h"

namespace engine {

TransitionTurnOffTiles* TransitionTurnOffTiles::create(float duration, Scene* incoming) {
  return makeTransition<TransitionTurnOffTiles>(duration, incoming);
}

void TransitionTurnOffTiles::onEnter() {
  const int count = TileGrid::forScreen(winSize()).count();
  offAt_.resize(static_cast<size_t>(count));
  std::iota(offAt_.begin(), offAt_.end(), 0);
  // The order comes from the engine's one random source, so a seeded run repeats.
  Random& random = Random::shared();
  // Swapping keeps every rank from 0 to count - 1 present exactly once, so tiles vanish evenly
  // over time.
  for (int i = count - 1; i > 0; --i) std::swap(offAt_[i], offAt_[random.uniformInt(0, i)]);
  TimedTransition::onEnter();
}

void TransitionTurnOffTiles::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!drawLiveUnderPicture(outgoing_, outScene_.get(), inScene_.get(), renderer, parentToWorld))
    return;
  const TileGrid grid = TileGrid::forScreen(winSize());
  // Truncation means 100 tiles at progress 0.255 have 25 switched off, and progress 1 removes them
  // all.
  const auto switchedOff = static_cast<int>(getProgress() * grid.count());
  quads_.clear();
  // The second bound guards the ranks if the grid has grown since onEnter.
  for (int i = 0; i < grid.count() && i < static_cast<int>(offAt_.size()); ++i) {
    if (offAt_[i] < switchedOff) continue;
    quads_.push_back(outgoing_.quad(grid.tile(i), AffineTransform::identity(), parentToWorld,
                                    ScenePicture::tint(1)));
  }
  outgoing_.draw(renderer, quads_.data(), quads_.size());
}

}  // namespace engine
