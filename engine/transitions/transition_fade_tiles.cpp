/*
 * Draws the incoming scene live and lays the outgoing picture over it as tiles, each shrunk about
 * its own centre. The sweep decides only when a tile starts, through waveDistance.
 */
#include "engine/transitions/transition_fade_tiles.h"

#include <algorithm>

#include "engine/transitions/tile_grid.h"

namespace engine {

TransitionFadeTiles* TransitionFadeTiles::create(float duration, Scene* incoming, TileSweep sweep) {
  return makeTransition<TransitionFadeTiles>(duration, incoming, sweep);
}

// Dividing by the window size makes the result independent of resolution. With FromBottomLeft, a
// centre at a quarter of the width and three quarters of the height gives 0.5.
float TransitionFadeTiles::waveDistance(Vec2 center, Size size) const {
  const float x = center.x / size.width;
  const float y = center.y / size.height;
  switch (sweep_) {
    case TileSweep::FromBottomLeft:
      return (x + y) * 0.5f;
    case TileSweep::FromTopRight:
      return (2 - x - y) * 0.5f;
    case TileSweep::Upwards:
      return y;
    case TileSweep::Downwards:
      return 1 - y;
  }
  return 0;
}

void TransitionFadeTiles::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!drawLiveUnderPicture(outgoing_, outScene_.get(), inScene_.get(), renderer, parentToWorld))
    return;
  const Size size = winSize();
  const TileGrid grid = TileGrid::forScreen(size);
  const float t = getProgress();
  quads_.clear();
  for (int i = 0; i < grid.count(); ++i) {
    const Rect tile = grid.tile(i);
    // A tile at distance 0 shrinks from progress 0 to 0.5, and one at distance 1 from 0.5 to 1. At
    // progress 0.5, distance 0.25 gives 0.75 before easing.
    const Vec2 center{tile.midX(), tile.midY()};
    // The wave takes half the time to cross; each tile then shrinks in the other half.
    const float shrink = easeInOutCurve(std::clamp(2 * t - waveDistance(center, size), 0.0f, 1.0f));
    if (shrink >= 1) continue;
    quads_.push_back(outgoing_.quad(tile, scaleAbout(center, 1 - shrink, 1 - shrink), parentToWorld,
                                    ScenePicture::tint(1)));
  }
  outgoing_.draw(renderer, quads_.data(), quads_.size());
}

}  // namespace engine
