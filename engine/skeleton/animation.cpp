/*
 * Turns keyed timelines into a skeleton's local pose at a given moment. A number timeline finds
 * the span holding the time, eases the progress through that span's curve and blends the two key
 * values; the result, or nothing before the first key, goes to a bone or slot setter that combines
 * it with the set-up pose. Attachment timelines have no blending: the latest key reached names
 * what the slot shows. World transforms are not touched, so the skeleton has to recompute them
 * afterwards.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace engine {
namespace {

float bezier(float p0, float p1, float s) {
  // One axis of the cubic through 0, p0, p1, 1.
  const float u = 1 - s;
  return 3 * u * u * s * p0 + 3 * u * s * s * p1 + s * s * s;
}

// The key index whose span holds `time` (times are sorted; time >= times[0]).
size_t spanAt(const std::vector<float>& times, float time) {
  // upper_bound finds the first key later than time, so the one before it owns the span: with
  // times 0, 1, 2 and time 1 this returns index 1. Of several keys at one time the last wins.
  return static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) -
         1;
}

}  // namespace

float Curve::apply(float progress) const {
  switch (kind) {
    case Kind::Linear:
      return progress;
    case Kind::Stepped:
      return 0;
    case Kind::Bezier:
      break;
  }
  // x(s) rises monotonically for control x in [0, 1]: bisect for x = progress.
  float low = 0, high = 1, s = progress;
  // Twenty-four halvings narrow s to about 6e-8, near the resolution of a float at 1, and the
  // fixed count bounds the cost.
  for (int i = 0; i < 24; ++i) {
    s = (low + high) / 2;
    if (bezier(cx1, cx2, s) < progress) {
      low = s;
    } else {
      high = s;
    }
  }
  return bezier(cy1, cy2, s);
}

std::optional<float> NumberTimeline::valueAt(float time) const {
  if (times.empty() || time < times.front()) return std::nullopt;
  // From the last key on the value holds; returning here also guarantees that key i + 1 exists
  // below.
  if (time >= times.back()) return values.back();
  const size_t i = spanAt(times, time);
  const float span = times[i + 1] - times[i];
  const float progress = span > 0 ? curves[i].apply((time - times[i]) / span) : 0;
  float change = values[i + 1] - values[i];
  // Drops whole turns: from 350 to 10 the change of -340 becomes 20, so the bone passes through
  // 360 instead of turning back.
  if (shortestRotation) change -= 360 * std::round(change / 360);
  return values[i] + change * progress;
}

namespace {

void setBoneValue(Bone& bone, TimelineProperty property, std::optional<float> value) {
  const BoneData& setup = bone.getData();
  // No value means the neutral element, 0 for sums and 1 for scale factors, which leaves exactly
  // the set-up value.
  switch (property) {
    case TimelineProperty::Rotate:
      bone.rotation = setup.rotation + value.value_or(0);
      return;
    case TimelineProperty::X:
      bone.x = setup.x + value.value_or(0);
      return;
    case TimelineProperty::Y:
      bone.y = setup.y + value.value_or(0);
      return;
    case TimelineProperty::ScaleX:
      bone.scaleX = setup.scaleX * value.value_or(1);
      return;
    case TimelineProperty::ScaleY:
      bone.scaleY = setup.scaleY * value.value_or(1);
      return;
    case TimelineProperty::ShearX:
      bone.shearX = setup.shearX + value.value_or(0);
      return;
    case TimelineProperty::ShearY:
      bone.shearY = setup.shearY + value.value_or(0);
      return;
    default:
      return;
  }
}

void setSlotValue(Slot& slot, TimelineProperty property, std::optional<float> value) {
  const Color4F& setup = slot.getData().color;
  const auto channel = [&](float setupValue) {
    return std::clamp(value.value_or(setupValue), 0.0f, 1.0f);
  };
  switch (property) {
    case TimelineProperty::Red:
      slot.color.r = channel(setup.r);
      return;
    case TimelineProperty::Green:
      slot.color.g = channel(setup.g);
      return;
    case TimelineProperty::Blue:
      slot.color.b = channel(setup.b);
      return;
    case TimelineProperty::Alpha:
      slot.color.a = channel(setup.a);
      return;
    default:
      return;
  }
}

bool isSlotProperty(TimelineProperty property) {
  // Relies on the enum listing the bone properties before Red and the slot channels from Red on.
  return property >= TimelineProperty::Red;
}

void setValue(Skeleton& skeleton, const NumberTimeline& timeline, std::optional<float> value) {
  if (isSlotProperty(timeline.property)) {
    setSlotValue(skeleton.getSlots()[timeline.target], timeline.property, value);
  } else {
    setBoneValue(skeleton.getBones()[timeline.target], timeline.property, value);
  }
}

}  // namespace

void SkeletalAnimation::apply(Skeleton& skeleton, float time) const {
  for (const NumberTimeline& timeline : numbers)
    setValue(skeleton, timeline, timeline.valueAt(time));
  for (const AttachmentTimeline& timeline : attachments) {
    if (timeline.times.empty() || time < timeline.times.front()) {
      skeleton.setSlotToSetupPose(timeline.slot);
      continue;
    }
    const std::optional<std::string>& name = timeline.names[spanAt(timeline.times, time)];
    // A key naming an attachment the skins lack empties the slot.
    if (!skeleton.setAttachment(timeline.slot, name.value_or(std::string())))
      skeleton.setAttachment(timeline.slot, std::string());
  }
}

void SkeletalAnimation::resetKeyedToSetupPose(Skeleton& skeleton) const {
  for (const NumberTimeline& timeline : numbers) setValue(skeleton, timeline, std::nullopt);
  for (const AttachmentTimeline& timeline : attachments) {
    // Only the attachment: the slot's colour may be another timeline's.
    Slot& slot = skeleton.getSlots()[timeline.slot];
    // setSlotToSetupPose writes the colour too, hence the copy.
    const Color4F color = slot.color;
    skeleton.setSlotToSetupPose(timeline.slot);
    slot.color = color;
  }
}

}  // namespace engine
