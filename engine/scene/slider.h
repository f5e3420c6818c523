#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

// A horizontal slider: a track, a progress image over it cut off at the
// value, and a thumb that sits at the value. Pressing on the thumb or the
// track moves the value under the finger, and dragging moves it further.
//
// Values lie between a minimum and a maximum. Inside that range an allowed
// band limits what a drag can reach; a value set by code is only held to the
// range. Every value set, by a drag or by code, fires the value-changed
// callback, even when the value stays the same.
//
// Touches are taken in the slider's own space, so a turned or scaled slider
// works; a hidden, disabled or flattened slider takes none.
class ControlSlider : public Node {
 public:
  enum class EventType { ValueChanged };
  using ValueChangedCallback = std::function<void(Ref* sender, EventType event)>;

  ControlSlider() = default;
  // A missing file gives a placeholder picture, as for sprites.
  static ControlSlider* create(const std::string& trackFile, const std::string& progressFile,
                               const std::string& thumbFile);
  static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
  bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

  // A maximum not above the minimum is moved to one above it (and the other way round).
  void setMinimumValue(float value);
  void setMaximumValue(float value);
  float getMinimumValue() const { return minimum_; }
  float getMaximumValue() const { return maximum_; }
  // The band follows the range until set; it is always kept inside the range.
  void setMinimumAllowedValue(float value);
  void setMaximumAllowedValue(float value);
  float getMinimumAllowedValue() const;
  float getMaximumAllowedValue() const;

  void setValue(float value);
  float getValue() const { return value_; }
  void setValueChangedCallback(ValueChangedCallback callback) { onChanged_ = std::move(callback); }

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isTracking() const { return tracking_; }

  Sprite* getTrackSprite() const { return track_.get(); }
  Sprite* getProgressSprite() const { return progress_.get(); }
  Sprite* getThumbSprite() const { return thumb_.get(); }

  void onEnter() override;
  void onExit() override;

 private:
  // Holds the value to [low, high], places the parts and tells the callback.
  void changeValue(float value, float low, float high);
  void placeParts();
  float valueAt(Vec2 local) const;
  bool touchBegan(Touch* touch);
  void touchMoved(Touch* touch);

  RefPtr<Sprite> track_;
  RefPtr<Sprite> progress_;
  RefPtr<Sprite> thumb_;
  Rect progressRect_;
  float minimum_ = 0;
  float maximum_ = 1;
  float allowedLow_ = -std::numeric_limits<float>::infinity();
  float allowedHigh_ = std::numeric_limits<float>::infinity();
  float value_ = 0;
  bool enabled_ = true;
  bool tracking_ = false;
  ValueChangedCallback onChanged_;
  RefPtr<EventListenerTouchOneByOne> listener_;
};

}  // namespace engine
