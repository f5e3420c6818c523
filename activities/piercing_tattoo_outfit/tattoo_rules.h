#pragma once

#include <cstdint>

// The small rules of the tattoo levels, apart from their scenes.

namespace tattoo {

// One cotton move over the target darkens the cotton's dirt by a step. The
// opacity stops at 255 (it never wraps back to faint), and the step counts as
// done from 230 on.
struct DirtRub {
  uint8_t opacity;
  bool clean;  // the cotton step is done
};
DirtRub rubDirt(uint8_t opacity);

// What a colour page shows: the opacity of its two arrows (150 refuses taps)
// and the first of its three thumbs (1, 4 or 7). Pages outside 0..2 are
// taken as the nearest page.
struct ColourPageView {
  uint8_t previousArrow;
  uint8_t nextArrow;
  int firstThumb;
};
ColourPageView colourPageView(int page);

// The thumb spot (0..2) of colour thumb k (1..9).
int colourSpot(int thumb);

}  // namespace tattoo
