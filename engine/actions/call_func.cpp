/*
 * Three instant actions that keep a std::function and call it from update, passing nothing, the
 * target node, or the node and a raw pointer. An empty function makes update do nothing.
 */
#include "engine/actions/call_func.h"

#include <utility>

namespace engine {

CallFunc* CallFunc::create(Function function) {
  return createInitialized<CallFunc>(std::move(function));
}
bool CallFunc::init(Function function) {
  function_ = std::move(function);
  return true;
}
void CallFunc::update(float) {
  // A copy: the callback may drop the last reference to this action.
  if (Function function = function_) function();
}
CallFunc* CallFunc::clone() const {
  return create(function_);
}

CallFuncN* CallFuncN::create(Function function) {
  return createInitialized<CallFuncN>(std::move(function));
}
bool CallFuncN::init(Function function) {
  function_ = std::move(function);
  return true;
}
void CallFuncN::update(float) {
  // Copied for the same reason as in CallFunc::update; target_ is read before the call starts.
  if (Function function = function_) function(target_);
}
CallFuncN* CallFuncN::clone() const {
  return create(function_);
}

CallFuncND* CallFuncND::create(Function function, void* data) {
  return createInitialized<CallFuncND>(std::move(function), data);
}
bool CallFuncND::init(Function function, void* data) {
  function_ = std::move(function);
  data_ = data;
  return true;
}
void CallFuncND::update(float) {
  if (Function function = function_) function(target_, data_);
}
// The clone gets the same raw pointer, so the data has to outlive both actions.
CallFuncND* CallFuncND::clone() const {
  return create(function_, data_);
}

}  // namespace engine
