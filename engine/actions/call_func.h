#pragma once

#include <functional>

#include "engine/actions/action_instant.h"

namespace engine {

// Instant actions that call game code. The callback may stop the target's
// actions or remove the target; the sequence holding it then ends there.
class CallFunc : public ActionInstant {
 public:
  using Function = std::function<void()>;
  static CallFunc* create(Function function);
  bool init(Function function);
  void update(float t) override;
  CallFunc* clone() const override;
  // Calling back is its own reverse.
  CallFunc* reverse() const override { return clone(); }

 private:
  Function function_;
};

// Calls back with the target node.
class CallFuncN : public ActionInstant {
 public:
  using Function = std::function<void(Node*)>;
  static CallFuncN* create(Function function);
  bool init(Function function);
  void update(float t) override;
  CallFuncN* clone() const override;
  CallFuncN* reverse() const override { return clone(); }

 private:
  Function function_;
};

// Calls back with the target node and a pointer handed over at creation (not
// owned: the caller keeps it alive while the action may run).
class CallFuncND : public ActionInstant {
 public:
  using Function = std::function<void(Node*, void*)>;
  static CallFuncND* create(Function function, void* data);
  bool init(Function function, void* data);
  void update(float t) override;
  CallFuncND* clone() const override;
  CallFuncND* reverse() const override { return clone(); }

 private:
  Function function_;
  void* data_ = nullptr;
};

}  // namespace engine
