#pragma once

#include <cstring>
#include <string>

#include "engine/scene/node.h"

// Timed calls of a node's member functions. A member is scheduled once per
// node: scheduling it again changes its interval, and it is unscheduled by
// naming it again.
class VOKTimer {
 public:
  VOKTimer() = delete;

  template <typename NodeT>
  using Selector = void (NodeT::*)(float);

  // Every frame; every `interval` seconds; or `repeat` extra times after the
  // first, starting after `delay`.
  template <typename NodeT>
  static void VOKSchedule(NodeT* node, Selector<NodeT> selector) {
    VOKSchedule(node, selector, 0);
  }
  template <typename NodeT>
  static void VOKSchedule(NodeT* node, Selector<NodeT> selector, float interval) {
    VOKSchedule(node, selector, interval, engine::Node::kRepeatForever, 0);
  }
  template <typename NodeT>
  static void VOKSchedule(NodeT* node, Selector<NodeT> selector, float interval, unsigned repeat,
                          float delay) {
    if (!node || !selector) return;
    node->schedule([node, selector](float dt) { (node->*selector)(dt); }, keyOf(selector), interval,
                   repeat, delay);
  }
  template <typename NodeT>
  static void VOKScheduleOnce(NodeT* node, Selector<NodeT> selector, float delay) {
    if (!node || !selector) return;
    node->scheduleOnce([node, selector](float dt) { (node->*selector)(dt); }, delay,
                       keyOf(selector));
  }
  template <typename NodeT>
  static void VOKUnschedule(NodeT* node, Selector<NodeT> selector) {
    if (node && selector) node->unschedule(keyOf(selector));
  }

  static void VOKUnscheduleAllSelectors(engine::Node* node);
  static void VOKPauseSchedulerAndActions(engine::Node* node);
  static void VOKResumeSchedulerAndActions(engine::Node* node);
  // Calls the node's per-frame update once, with `dt`.
  static void VOKUpdate(engine::Node* node, float dt);
  static void VOKScheduleUpdate(engine::Node* node);
  static void VOKUnscheduleUpdate(engine::Node* node);

 private:
  // The schedule key of a member: the member pointer's bytes, so the same
  // member always names the same schedule.
  template <typename NodeT>
  static std::string keyOf(Selector<NodeT> selector) {
    unsigned char bytes[sizeof(selector)];
    std::memcpy(bytes, &selector, sizeof(selector));
    static const char kHex[] = "0123456789abcdef";
    std::string key = "vok.timer.";
    for (unsigned char byte : bytes) {
      key += kHex[byte >> 4];
      key += kHex[byte & 15];
    }
    return key;
  }
};
