#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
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

// A picture of one played frame: a checksum of its pixels.
struct FrameChecksum {
  uint64_t frame = 0;  // frames played when it was drawn
  uint64_t checksum = 0;
};

// A recorded session: how it was played, every input with its frame, and a
// checksum of the frame every second. Runs are deterministic, so playing the
// same inputs on the same frames from the same start shows the same frames.
struct Session {
  int version = 0;               // the file's format version (kSessionVersion when written)
  std::string build;             // the build that recorded it
  uint32_t seed = 0;             // the random source's seed
  engine::Size frameSize{0, 0};  // the frame's pixel size
  std::string scene;             // the catalog scene it started on; empty: the game's launch
  // What else changes play ("assets", "saved_settings"), by name.
  std::map<std::string, std::string> settings;
  std::vector<SessionEvent> events;
  std::vector<FrameChecksum> checksums;
  uint64_t endFrame = 0;  // frames played in all
  bool cutShort = false;  // read without its end line: it ends on its last frame recorded
};

inline constexpr int kSessionVersion = 2;

// The file is JSON lines, written as the session goes: the head (format,
// version, build, seed, frame size, scene, settings), then one line per event
// or checksum, then the end.
std::string sessionHeadLine(const Session& session);
std::string sessionEventLine(const SessionEvent& event);
std::string sessionChecksumLine(const FrameChecksum& checksum);
std::string sessionEndLine(uint64_t endFrame);
// The whole session as its file holds it.
std::string writeSession(const Session& session);
bool writeSessionFile(const std::string& path, const Session& session);
// False, with a message naming the line, when the text is not a session. A
// session without its end line (the recording was killed) reads as cut short.
bool readSession(const std::string& text, Session& session, std::string& error);
bool readSessionFile(const std::string& path, Session& session, std::string& error);

}  // namespace desktop
