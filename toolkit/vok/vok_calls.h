#pragma once

#include <functional>

#include "engine/actions/call_func.h"
#include "engine/scene/node.h"

// Actions that call back into the scene: with nothing, with the target node,
// or with the target node and a pointer the caller keeps alive. The member
// forms call a member of `target`, which must outlive the action.

class VOKCallFunc {
 public:
  VOKCallFunc() = delete;
  static engine::CallFunc* create(std::function<void()> function);
  template <typename Target>
  static engine::CallFunc* create(Target* target, void (Target::*member)()) {
    if (!target || !member) return nullptr;
    return create([target, member] { (target->*member)(); });
  }
};

class VOKCallFuncN {
 public:
  VOKCallFuncN() = delete;
  static engine::CallFuncN* create(std::function<void(engine::Node*)> function);
  template <typename Target>
  static engine::CallFuncN* create(Target* target, void (Target::*member)(engine::Node*)) {
    if (!target || !member) return nullptr;
    return create([target, member](engine::Node* node) { (target->*member)(node); });
  }
};

class VOKCallFuncND {
 public:
  VOKCallFuncND() = delete;
  static engine::CallFuncND* create(std::function<void(engine::Node*, void*)> function, void* data);
  template <typename Target>
  static engine::CallFuncND* create(Target* target, void (Target::*member)(engine::Node*, void*),
                                    void* data) {
    if (!target || !member) return nullptr;
    return create([target, member](engine::Node* node, void* d) { (target->*member)(node, d); },
                  data);
  }
};

class VOKCallFuncO {
 public:
  VOKCallFuncO() = delete;
  // Makes nothing: there is no object form to make.
  static engine::CallFunc* create() { return nullptr; }
};
