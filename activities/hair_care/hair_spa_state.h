#pragma once

#include <array>

#include "activities/hair_care/hair_spa_tables.h"
#include "engine/base/geometry.h"

// What the hair treatment decides on, and the small rules that move it. A new
// visit starts from these values.

namespace hair_spa {

inline constexpr int kRinsable = 1;
inline constexpr int kRinsed = 10;

struct HairSpaState {
  std::array<bool, kProductCount> toolInUse{};
  bool shampooAllowed = true;
  bool conditionerAllowed = false;

  bool wetAllowed = true;
  int wetMoves = 0;
  int filledBubbles = 0;
  std::array<bool, kBubbleCount> bubbleCounted{};
  std::array<int, kBubbleCount> bubbleRinsable = filled(kRinsable);
  bool bubblesMade = false;
  int conditionerStage = 0;  // 1: the conditioner is due, 2: rinsed off
  bool conditionerDone = false;
  bool conditionerRinsed = false;
  int dryerMoves = kDryerIdle;
  bool dryerShaking = false;
  int steamMoves = 0;
  bool steamArmed = false;
  int perfumeMoves = 0;
  bool perfumeArmed = false;

  // Looping sounds, held by id so each can be cut.
  unsigned bubbleSound = 0;
  unsigned spreadSound = 0;
  unsigned showerSound = 0;
  unsigned blowerSound = 0;
  unsigned perfumeSound = 0;
  int bubbleSoundState = 1;  // 1: may start, 2: playing
  int spreadSoundState = 1;

  // Voices said only the first time their product is picked.
  bool heyShampooSaid = false;
  bool conditioningSaid = false;
  bool hairSpraySaid = false;
  bool hairDryerSaid = false;

  engine::Vec2 touchPoint;  // in the scene layer's space

  bool& inUse(Product p) { return toolInUse[index(p)]; }
  bool inUse(Product p) const { return toolInUse[index(p)]; }

 private:
  static constexpr std::array<int, kBubbleCount> filled(int value) {
    std::array<int, kBubbleCount> values{};
    values.fill(value);
    return values;
  }
};

// --- the rules --------------------------------------------------------------

// One shampoo stroke over a bubble: it rises by 10 while below 255 and not yet
// counted; past 241 it is full (255) and counted, 25 strokes from empty.
struct BubbleFill {
  int opacity;
  bool counted;
  bool filledNow;
};
BubbleFill fillBubble(int opacity, bool counted);

// One shower stroke over a bubble. A rinsable bubble above 5 drops by 5 and
// takes 1 off the dirt layer; below 51 it is gone (0), no longer counted and
// no longer rinsable. The dirt never goes below 0: many bubbles are rinsed
// after it has gone.
struct BubbleRinse {
  int bubble;
  int rinsable;
  bool counted;
  int dirt;
  bool lowered;
};
BubbleRinse rinseBubble(int bubble, int rinsable, bool counted, int dirt);
// Whether the dirt layer has gone (below 5).
bool dirtCleared(int dirt);

// The shower follows the finger only right of x 170 and below y 790; each axis
// keeps its old value otherwise, and the spray and the hit sprite follow the
// same rule at their offsets from the shower.
struct ShowerPlacement {
  engine::Vec2 shower;
  engine::Vec2 spray;
  engine::Vec2 hit;
};
ShowerPlacement placeShower(engine::Vec2 touch, const ShowerPlacement& before, float sx, float sy);

}  // namespace hair_spa
