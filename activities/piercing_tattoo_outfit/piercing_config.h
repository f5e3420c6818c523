#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/geometry.h"

// The numbers and files of the piercing procedure, one table per scene: the
// ear (level 6) and the nose (level 7) run one procedure and differ only in
// what these tables say.

namespace piercing {

using engine::Vec2;

// The tools by their panel index; the soaked cotton picked up again is a
// tool of its own.
enum Tool : int32_t {
  kMarker = 0,
  kCotton = 1,
  kGun = 2,
  kWipe = 3,
  kJewellery = 4,
  kSoakedCotton = 100,
};
inline constexpr int kToolCount = 5;
inline constexpr int kStepCount = 4;  // marker, cotton, gun, wipe
inline constexpr int kItemCount = 6;  // rings, and studs

// Icon and panel-button opacities: only an icon at exactly kPickable reacts.
inline constexpr uint8_t kPickable = 255;
inline constexpr uint8_t kDone = 200;

// Moments of the procedure a scene may react to (the nose's face does).
enum class Moment {
  SetUp,
  MarkerPicked,
  CottonPicked,
  GunPicked,
  WipePicked,
  MarkerReachedTarget,
  CottonRubbedClean,
  WipedClean,
  GunFired,
  GunStrokeEnded,
};

struct PiercingConfig {
  const char* sceneName = nullptr;  // the class, for logs and the analytics view
  int32_t level = 0;
  const char* screenName = nullptr;
  const char* background = nullptr;
  Vec2 target;  // target probe and mark sign
  Vec2 drillMark;
  Vec2 blood;
  float doneButtonBaseY = 0;  // plus 2.9 x I5_Height - 25
  const char* openingVoice = nullptr;
  bool openingVoiceKept = false;  // kept as the voice, so the next voice cuts it
  const char* completionVoice = nullptr;
  uint8_t lockedIconOpacity = 0;
  uint8_t lockedButtonOpacity = 0;
  // The marker's stroke: placed at the start, through the points, to the end.
  Vec2 markerStart;
  std::array<Vec2, 4> markerStroke;
  int markerStrokePoints = 0;
  Vec2 markerEnd;
  bool gunMirrored = false;
  Vec2 gunProbeOffset;
  Vec2 gunRest;
  Vec2 swipeFrom;
  Vec2 swipeTo;
  Vec2 gunOrigin;
  float firingDistance = 0;  // a swipe must end strictly farther than this
  float gunPartStroke = 0;   // first along x, then back
  float gunHomeDelay = 0;
  Vec2 wipeBoxOrigin;  // the box is 100 x 100
  const char* firstRingFile = nullptr;
  Vec2 ringAt;
  const char* ringPattern = nullptr;
  const char* firstStudFile = nullptr;
  Vec2 studAt;
  const char* studPattern = nullptr;
  int jewelleryPanelZ = 0;
  int itemZ = 0;
  float completionBurstDelay = 0;
  bool completionStopsAllEffects = false;
  float completionLock = 0;  // seconds of refused touches after the completion
  // The nose's ways.
  bool unlocksAtOnce = false;  // the next tool unlocks in the move that ends a step
  bool hintStopsWhenGunFires = false;
  bool studSearchGoesOn = false;          // a stud choice does not end the item search
  const char* markDoneVoice = nullptr;    // after the mark, or null
  const char* cottonDoneVoice = nullptr;  // at the 30th rub, or null
  const char* wipeDoneVoice = nullptr;    // at the 50th wipe, or null
};

extern const PiercingConfig kEarPiercing;
extern const PiercingConfig kNosePiercing;

// The praise after a jewellery choice: entry n - 1 for a draw n of 1 to 26;
// the last entry is null (no voice).
inline constexpr int kPraiseDraws = 26;
extern const std::array<const char*, kPraiseDraws> piercingPraiseVoices;

// A file name from a pattern with one %d: ("NosePiercing_ring%d.png", 2).
std::string numberedFile(const char* pattern, int n);

}  // namespace piercing
