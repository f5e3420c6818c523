#include "desktop/session_record.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/base/value.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"

namespace desktop {
namespace {

constexpr const char* kHeader =
    "# brindlemoor session: FRAME touch PHASE FINGER X Y [FINGER X Y ...], FRAME key down|up KEY\n";

constexpr std::array<std::string_view, 4> kPhaseNames = {"began", "moved", "ended", "cancelled"};
constexpr std::array<std::pair<engine::KeyCode, std::string_view>, 8> kKeyNames = {{
    {engine::KeyCode::Back, "back"},
    {engine::KeyCode::Menu, "menu"},
    {engine::KeyCode::Enter, "enter"},
    {engine::KeyCode::Space, "space"},
    {engine::KeyCode::Left, "left"},
    {engine::KeyCode::Right, "right"},
    {engine::KeyCode::Up, "up"},
    {engine::KeyCode::Down, "down"},
}};

std::string_view keyName(engine::KeyCode key) {
  for (const auto& [code, name] : kKeyNames)
    if (code == key) return name;
  return "unknown";
}

// Locations are written so that reading them back gives the same floats.
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

bool readEvent(std::istringstream& in, uint64_t frame, SessionEvent& event) {
  event.frame = frame;
  std::string kind, word;
  if (!(in >> kind >> word)) return false;
  if (kind == "key") {
    event.isKey = true;
    if (word != "down" && word != "up") return false;
    event.pressed = word == "down";
    std::string name;
    if (!(in >> name)) return false;
    for (const auto& [code, keyText] : kKeyNames)
      if (keyText == name) event.key = code;
    return event.key != engine::KeyCode::Unknown;
  }
  if (kind != "touch") return false;
  size_t phase = 0;
  while (phase < kPhaseNames.size() && kPhaseNames[phase] != word) ++phase;
  if (phase == kPhaseNames.size()) return false;
  event.phase = static_cast<engine::TouchPhase>(phase);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  if (fields.empty() || fields.size() % 3 != 0) return false;
  for (size_t i = 0; i < fields.size(); i += 3) {
    int finger = 0;
    const auto [end, failed] =
        std::from_chars(fields[i].data(), fields[i].data() + fields[i].size(), finger);
    const std::optional<double> x = engine::parseReal(fields[i + 1]);
    const std::optional<double> y = engine::parseReal(fields[i + 2]);
    if (failed != std::errc() || end != fields[i].data() + fields[i].size() || finger < 0 || !x ||
        !y || !std::isfinite(*x) || !std::isfinite(*y))
      return false;
    event.touches.push_back({finger, {static_cast<float>(*x), static_cast<float>(*y)}});
  }
  return true;
}

}  // namespace

std::string writeSession(const Session& session) {
  std::string text = kHeader;
  if (!session.scene.empty()) text += "scene " + session.scene + "\n";
  for (const SessionEvent& event : session.events) {
    text += std::to_string(event.frame);
    if (event.isKey) {
      text += std::string(" key ") + (event.pressed ? "down " : "up ");
      text += keyName(event.key);
    } else {
      text += " touch ";
      text += kPhaseNames[static_cast<size_t>(event.phase)];
      for (const auto& [finger, at] : event.touches)
        text += " " + std::to_string(finger) + " " + number(at.x) + " " + number(at.y);
    }
    text += "\n";
  }
  return text + "end " + std::to_string(session.endFrame) + "\n";
}

bool writeSessionFile(const std::string& path, const Session& session) {
  return engine::FileUtils::writeFileAtomically(path, writeSession(session));
}

bool readSession(const std::string& text, Session& session, std::string& error) {
  session = Session();
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  bool ended = false;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string first;
    in >> first;
    bool ok = !ended;
    if (first == "scene") {
      ok = ok && session.events.empty() && static_cast<bool>(in >> session.scene);
    } else if (first == "end") {
      ok = ok && static_cast<bool>(in >> session.endFrame);
      ended = true;
    } else {
      SessionEvent event;
      uint64_t frame = 0;
      const auto [end, failed] = std::from_chars(first.data(), first.data() + first.size(), frame);
      const uint64_t last = session.events.empty() ? 0 : session.events.back().frame;
      ok = ok && failed == std::errc() && end == first.data() + first.size() && frame >= last &&
           readEvent(in, frame, event);
      if (ok) session.events.push_back(std::move(event));
    }
    if (!ok) {
      error = "line " + std::to_string(lineNumber) + " is not a session line: " + line;
      return false;
    }
  }
  if (!ended) {
    error = "the session has no 'end FRAME' line (cut short?)";
    return false;
  }
  if (!session.events.empty() && session.events.back().frame > session.endFrame) {
    error = "the session ends before its last event";
    return false;
  }
  return true;
}

bool readSessionFile(const std::string& path, Session& session, std::string& error) {
  std::string readError;
  const auto bytes = engine::FileUtils::readFile(path, &readError);
  if (!bytes) {
    error = "cannot read " + path + ": " + readError;
    return false;
  }
  return readSession(std::string(bytes->begin(), bytes->end()), session, error);
}

void GameInput::touches(engine::TouchPhase phase, const std::vector<engine::Touch*>& touches) {
  engine::Director& director = *engine::Director::getInstance();
  if (recording_) {
    SessionEvent event;
    event.frame = director.getTotalFrames();
    event.phase = phase;
    for (const engine::Touch* touch : touches)
      event.touches.push_back({touch->getId(), touch->getLocation()});
    recording_->events.push_back(std::move(event));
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
    recording_->events.push_back(event);
  }
  director.getEventDispatcher()->dispatchKey(key, pressed);
}

void GameInput::replayDue(const Session& session, uint64_t frame) {
  while (nextEvent_ < session.events.size() && session.events[nextEvent_].frame <= frame) {
    const SessionEvent& event = session.events[nextEvent_++];
    if (event.isKey) {
      key(event.key, event.pressed);
      continue;
    }
    std::vector<engine::Touch*> fingers;
    for (const auto& [id, at] : event.touches) {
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
