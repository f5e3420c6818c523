/*
 * Moves callbacks into the engine's call actions; the member forms in the header wrap target and
 * member in a lambda and end up here too.
 */
#include "toolkit/vok/vok_calls.h"

engine::CallFunc* VOKCallFunc::create(std::function<void()> function) {
  return engine::CallFunc::create(std::move(function));
}

engine::CallFuncN* VOKCallFuncN::create(std::function<void(engine::Node*)> function) {
  return engine::CallFuncN::create(std::move(function));
}

engine::CallFuncND* VOKCallFuncND::create(std::function<void(engine::Node*, void*)> function,
                                          void* data) {
  return engine::CallFuncND::create(std::move(function), data);
}
