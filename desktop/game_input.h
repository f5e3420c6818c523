#pragma once

#include <map>
#include <vector>

#include "desktop/session_record.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"

namespace desktop {

class SessionRecorder;

// The desktop's one way into the game's input: it dispatches, and records
// what it dispatched when a recording is kept.
class GameInput {
 public:
  explicit GameInput(SessionRecorder* recording = nullptr) : recording_(recording) {}

  void touches(engine::TouchPhase phase, const std::vector<engine::Touch*>& touches);
  void key(engine::KeyCode key, bool pressed);
  // Plays a recorded session's events that are due before frame `frame`.
  void replayDue(const Session& session, uint64_t frame);
  bool replayFinished(const Session& session) const { return nextEvent_ >= session.events.size(); }

 private:
  SessionRecorder* recording_;
  std::map<int, engine::Touch> replayFingers_;
  size_t nextEvent_ = 0;
};

}  // namespace desktop
