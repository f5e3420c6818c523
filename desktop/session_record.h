#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"

namespace desktop {

// What the game was given in one frame: a touch event (every finger it
// lists, in design space) or a key going down or up.
struct SessionEvent {
  uint64_t frame = 0;  // the event came before this frame was played
  bool isKey = false;
  engine::TouchPhase phase = engine::TouchPhase::Began;
  std::vector<std::pair<int, engine::Vec2>> touches;  // finger id and location
  engine::KeyCode key = engine::KeyCode::Unknown;
  bool pressed = false;
};

// A recorded session: where it started and every input with its frame. Runs
// are deterministic, so playing the same inputs on the same frames from the
// same scene shows the same frames again.
struct Session {
  std::string scene;  // the catalog scene it started on; empty: the game's launch
  std::vector<SessionEvent> events;
  uint64_t endFrame = 0;  // frames played in all
};

// One line per event, as text a bug report can carry.
std::string writeSession(const Session& session);
bool writeSessionFile(const std::string& path, const Session& session);
// False, with a message naming the line, when the text is not a session.
bool readSession(const std::string& text, Session& session, std::string& error);
bool readSessionFile(const std::string& path, Session& session, std::string& error);

// The desktop's one way into the game's input: it dispatches, and records
// what it dispatched when a recording is kept.
class GameInput {
 public:
  explicit GameInput(Session* recording = nullptr) : recording_(recording) {}

  void touches(engine::TouchPhase phase, const std::vector<engine::Touch*>& touches);
  void key(engine::KeyCode key, bool pressed);
  // Plays a recorded session's events that are due before frame `frame`.
  void replayDue(const Session& session, uint64_t frame);
  bool replayFinished(const Session& session) const { return nextEvent_ >= session.events.size(); }

 private:
  Session* recording_;
  std::map<int, engine::Touch> replayFingers_;
  size_t nextEvent_ = 0;
};

}  // namespace desktop
