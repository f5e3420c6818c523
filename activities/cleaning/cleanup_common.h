#pragma once

// What both phases of the clean-up share: the parking point, the screen
// scale, box tests, picture swaps and the loops they start and cut.

#include <string>

#include "engine/actions/animation.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace cleanup {

// Where nodes out of play wait, far outside the screen.
inline constexpr engine::Vec2 kParking{100000, 100000};

// Opacity from an int (0 to 255).
void setAlpha(engine::Node* node, int opacity);

// Scales a node by the screen factors (1 after launch).
void setScreenScale(engine::Node* node);
// A uniform scale times the screen factors.
void setScreenScale(engine::Node* node, float factor);

// Swaps a sprite's picture through the texture cache.
void showPicture(engine::Sprite* sprite, const std::string& file);

// The heroine's faces: a face picture and an eyebrow picture.
struct Expression {
  const char* face;
  const char* eyebrow;
};
inline constexpr Expression kHappyFace{"dressup_char_happy_full.png", "char_eye_brow_normal.png"};
inline constexpr Expression kSadFace{"dressup_char_Sad.png", "char_eye_brow_Sad.png"};
inline constexpr Expression kNormalFace{"dressup_char_normal.png", "char_eye_brow_normal.png"};
inline constexpr Expression kFinalHappyFace{"dressup_char_happy_2.png",
                                            "char_eye_brow_happy_full.png"};
void showExpression(engine::Sprite* face, engine::Sprite* eyebrow, const Expression& expression);

// Where the heroine's parts stand on her layer: the second phase follows the
// first at once, so she sits in both exactly alike.
inline constexpr engine::Vec2 kBodyAt{348, 568};
inline constexpr engine::Vec2 kShadowAt{389, 222};
inline constexpr engine::Vec2 kFrontHairAt{372, 820};
inline constexpr engine::Vec2 kFaceAt{384, 850};
inline constexpr engine::Vec2 kBrowAt{383, 890};
inline constexpr engine::Vec2 kEyeWhiteAt{382, 880};
inline constexpr engine::Vec2 kEyeAt{383, 879};  // the eyeball, and the eyelid over it

inline constexpr const char* kEyeClosed = "dressup_char_eye_ani_L_10.png";
inline constexpr const char* kEyeOpen = "dressup_char_eye_ani_L_1.png";
// One blink on the eyelid: shut for 0.1 s, then open, where it stays.
// Returns the animation it runs.
engine::Animation* blinkEyelid(engine::Sprite* eyelid);

// Effects by id. Playing at the plain settings; a loop is cut by its id.
unsigned playOnce(const std::string& file);
unsigned playLoop(const std::string& file);
void stopSound(unsigned id);
void pauseSound(unsigned id);
void resumeSound(unsigned id);

// The engine's event dispatch, on or off for every listener.
void setInputOn(const engine::Node& layer, bool on);

}  // namespace cleanup
