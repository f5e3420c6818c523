#pragma once

#include "engine/actions/action_interval.h"

namespace engine {

// Runs an inner interval action along an easing curve: same duration, same
// target, progress bent by ease(t). Reversing an ease reverses the inner action
// and swaps the curve's ends (in becomes out); for the back, elastic and bounce
// curves that is the exact time mirror, so the motion plays backwards.
class ActionEase : public ActionInterval {
 public:
  bool init(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  // The curve: progress to eased progress.
  virtual float ease(float t) const = 0;
  ActionEase* clone() const override = 0;
  ActionEase* reverse() const override = 0;

  ActionInterval* getInnerAction() const { return inner_.get(); }

 protected:
  // An `Ease` around the inner action's reverse, or null when it has none.
  template <typename Ease, typename... Params>
  Ease* reversedAs(Params... params) const {
    ActionInterval* back = inner_->reverse();
    return back ? Ease::create(back, params...) : nullptr;
  }

  RefPtr<ActionInterval> inner_;
};

}  // namespace engine
