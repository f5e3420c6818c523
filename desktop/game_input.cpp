/*
 * Sends live and replayed input down the same path: noted with the director's frame count if a
 * recorder is set, then dispatched. A replay can therefore be recorded in turn.
 */
#include "desktop/game_input.h"

#include "desktop/session_recorder.h"
#include "engine/director/director.h"

namespace desktop {

void GameInput::touches(engine::TouchPhase phase, const std::vector<engine::Touch*>& touches) {
  engine::Director& director = *engine::Director::getInstance();
  if (recording_) {
    SessionEvent event;
    event.frame = director.getTotalFrames();
    event.phase = phase;
    for (const engine::Touch* touch : touches)
      event.touches.push_back({touch->getId(), touch->getLocation()});
    recording_->add(std::move(event));
  }
  director.getEventDispatcher()->dispatchTouches(phase, touches);
}

void GameInput::key(engine::KeyCode key, bool pressed) {
  engine::Director& director = *engine::Director::getInstance();
  if (recording_) {
    SessionEvent event;
    event.frame = director.getTotalFrames();
    event.isKey = true;
    event.key = key;
    event.pressed = pressed;
    recording_->add(std::move(event));
  }
  director.getEventDispatcher()->dispatchKey(key, pressed);
}

void GameInput::replayDue(const Session& session, uint64_t frame) {
  // Events must be in frame order, for the loop stops at the first later one. nextEvent_ only
  // moves forward, so one GameInput plays one session once.
  while (nextEvent_ < session.events.size() && session.events[nextEvent_].frame <= frame) {
    const SessionEvent& event = session.events[nextEvent_++];
    if (event.isKey) {
      key(event.key, event.pressed);
      continue;
    }
    std::vector<engine::Touch*> fingers;
    for (const auto& [id, at] : event.touches) {
      // A finger keeps its Touch between events, and map nodes stay put, so the pointers collected
      // here remain valid as fingers are added.
      auto [it, fresh] = replayFingers_.try_emplace(id, id, at);
      if (event.phase == engine::TouchPhase::Began) {
        it->second = engine::Touch(id, at);
      } else if (!fresh) {
        it->second.moveTo(at);
      }
      fingers.push_back(&it->second);
    }
    touches(event.phase, fingers);
  }
}

}  // namespace desktop
