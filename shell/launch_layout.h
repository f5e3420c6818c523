#pragma once

namespace shell {

// The layout globals every launch sets: the tall layout on (isIphone5), the
// panel's drop (I5_Height, I5_Width) and the buttons' squash (BtnScaleY). A
// test that starts a scene as after a launch sets them through this too.
void setLaunchLayout();

}  // namespace shell
