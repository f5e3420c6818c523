#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

// How a value travels from one key to the next: straight, held until the
// next key, or along a cubic Bézier through (0,0), (cx1,cy1), (cx2,cy2), (1,1).
struct Curve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

  // Eases `progress` (0..1 between two keys).
  float apply(float progress) const;
};

// What a number timeline drives. Bone values are relative to the set-up
// pose (added, or multiplied for scale); slot colour channels are absolute.
enum class TimelineProperty {
  Rotate,
  X,
  Y,
  ScaleX,
  ScaleY,
  ShearX,
  ShearY,
  Red,
  Green,
  Blue,
  Alpha
};

// One animated number: keys in time order, each with the curve to the next.
struct NumberTimeline {
  TimelineProperty property = TimelineProperty::Rotate;
  int target = 0;  // bone or slot index
  // Older files turn by the short way between angle keys.
  bool shortestRotation = false;
  std::vector<float> times;
  std::vector<float> values;
  std::vector<Curve> curves;

  // The keyed value at `time`; nullopt before the first key.
  std::optional<float> valueAt(float time) const;
};

// Which attachment a slot shows; a key without a name empties the slot.
struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<std::optional<std::string>> names;
};

struct SkeletalAnimation {
  std::string name;
  float duration = 0;
  std::vector<NumberTimeline> numbers;
  std::vector<AttachmentTimeline> attachments;

  // Poses the skeleton's local values at `time` (bones it does not key are
  // left alone).
  void apply(Skeleton& skeleton, float time) const;
  // Puts everything this animation keys back to the set-up pose.
  void resetKeyedToSetupPose(Skeleton& skeleton) const;
};

}  // namespace engine
