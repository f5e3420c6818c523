/*
 * Forwards node-wide scheduling, pause and update calls to the node and ignores a null node;
 * schedules for single members are made and keyed by the templates in the header.
 */
#include "toolkit/vok/vok_timer.h"

void VOKTimer::VOKUnscheduleAllSelectors(engine::Node* node) {
  if (node) node->unscheduleAllCallbacks();
}

void VOKTimer::VOKPauseSchedulerAndActions(engine::Node* node) {
  if (node) node->pause();
}

void VOKTimer::VOKResumeSchedulerAndActions(engine::Node* node) {
  if (node) node->resume();
}

void VOKTimer::VOKUpdate(engine::Node* node, float dt) {
  if (node) node->update(dt);
}

void VOKTimer::VOKScheduleUpdate(engine::Node* node) {
  if (node) node->scheduleUpdate();
}

void VOKTimer::VOKUnscheduleUpdate(engine::Node* node) {
  if (node) node->unscheduleUpdate();
}
