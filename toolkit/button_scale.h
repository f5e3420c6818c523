#pragma once

// The height scale of the round buttons and of their press pulse, set by the
// app at launch (0.9 in the tall layout). Defined with the game's shared state.
extern float BtnScaleY;
