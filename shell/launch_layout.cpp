/*
 * Sets four layout globals to fixed values; I5_Width and I5_Height share the same offset, 44.
 */
#include "shell/launch_layout.h"

#include <cstdint>

#include "game_state/globals.h"

namespace shell {
namespace {

constexpr int32_t kTallLayoutOffset = 44;
constexpr float kTallButtonScaleY = 0.9f;

}  // namespace

void setLaunchLayout() {
  isIphone5 = true;
  I5_Width = kTallLayoutOffset;
  BtnScaleY = kTallButtonScaleY;
  I5_Height = kTallLayoutOffset;
}

}  // namespace shell
