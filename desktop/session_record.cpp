/*
 * Writes recorded sessions as JSON lines and reads them back strictly. The line writers make one
 * line each, so a session can be written piece by piece, and writeSession joins them for a whole
 * one. readSession takes the lines in order: the head first, then events and checksums whose
 * frames never go back, then the end, after which nothing but empty lines may follow. One name
 * table for touch phases and one for keys serve both directions, so writing and reading stay in
 * step.
 */
#include "desktop/session_record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/platform/file_utils.h"

namespace desktop {
namespace {

// Fields stay in the order written, so a file reads head first.
using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "brindlemoor session";

// The position is the phase's numeric value: sessionEventLine indexes by it and readEvent casts it
// back, so the order must follow engine::TouchPhase.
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
  // A key outside the table is written under a name that readEvent refuses.
  return "unknown";
}

std::string hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

bool readHex(const std::string& text, uint64_t& value) {
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The whole text must be used up, so "12g" is refused, as are empty text and a value over 64
  // bits.
  return failed == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A whole number of the given kind, or false.
template <typename Number>
bool readWhole(const Json& line, const char* key, Number& out) {
  const auto found = line.find(key);
  if (found == line.end() || !found->is_number_unsigned()) return false;
  out = found->get<Number>();
  return true;
}

bool readLocation(const Json& value, float& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  out = static_cast<float>(number);
  // 1e300 is finite as a double but not as a float, so both are tested.
  return std::isfinite(number) && std::isfinite(out);
}

bool readHead(const Json& line, Session& session) {
  if (!line.contains("version") || !line["version"].is_number_integer()) return false;
  session.version = line["version"].get<int>();
  if (session.version != kSessionVersion) return false;
  const Json size = line.value("frame_size", Json::array());
  if (!size.is_array() || size.size() != 2 || !size[0].is_number_unsigned() ||
      !size[1].is_number_unsigned())
    return false;
  session.frameSize = {size[0].get<float>(), size[1].get<float>()};
  if (!readWhole(line, "seed", session.seed)) return false;
  session.build = line.value("build", "");
  session.scene = line.value("scene", "");
  const Json settings = line.value("settings", Json::object());
  // A setting whose value is not a string is dropped without failing the head.
  for (const auto& [name, value] : settings.items())
    if (value.is_string()) session.settings[name] = value.get<std::string>();
  return true;
}

bool readEvent(const Json& line, SessionEvent& event) {
  if (!readWhole(line, "frame", event.frame)) return false;
  if (line.contains("key")) {
    event.isKey = true;
    const std::string name = line["key"].is_string() ? line["key"].get<std::string>() : "";
    // A name not in the table leaves the key Unknown, which the return below refuses.
    for (const auto& [code, keyText] : kKeyNames)
      if (keyText == name) event.key = code;
    if (!line.contains("down") || !line["down"].is_boolean()) return false;
    event.pressed = line["down"].get<bool>();
    return event.key != engine::KeyCode::Unknown;
  }
  const std::string phase = line.value("touch", "");
  const auto named = std::find(kPhaseNames.begin(), kPhaseNames.end(), phase);
  if (named == kPhaseNames.end()) return false;
  event.phase = static_cast<engine::TouchPhase>(named - kPhaseNames.begin());
  const Json fingers = line.value("fingers", Json::array());
  if (!fingers.is_array() || fingers.empty()) return false;
  for (const Json& finger : fingers) {
    engine::Vec2 at;
    // The limit on the finger id keeps it within int when it is stored below.
    if (!finger.is_array() || finger.size() != 3 || !finger[0].is_number_unsigned() ||
        finger[0].get<uint64_t>() > 1000000 || !readLocation(finger[1], at.x) ||
        !readLocation(finger[2], at.y))
      return false;
    event.touches.push_back({finger[0].get<int>(), at});
  }
  return true;
}

// The last frame the session says anything about.
uint64_t lastFrameOf(const Session& session) {
  // Both lists are in frame order, so their last entries are enough: an event at 130 and a
  // checksum at 120 give 130.
  uint64_t last = session.events.empty() ? 0 : session.events.back().frame;
  if (!session.checksums.empty()) last = std::max(last, session.checksums.back().frame);
  return last;
}

}  // namespace

std::string sessionHeadLine(const Session& session) {
  Json settings = Json::object();
  for (const auto& [name, value] : session.settings) settings[name] = value;
  // The size is cast to unsigned because readHead takes only whole numbers; the version is the one
  // this code writes, whatever session.version holds.
  return Json{{"format", kFormat},
              {"version", kSessionVersion},
              {"build", session.build},
              {"seed", session.seed},
              {"frame_size",
               {static_cast<unsigned>(session.frameSize.width),
                static_cast<unsigned>(session.frameSize.height)}},
              {"scene", session.scene},
              {"settings", settings}}
      .dump();
}

std::string sessionEventLine(const SessionEvent& event) {
  Json line{{"frame", event.frame}};
  if (event.isKey) {
    line["key"] = keyName(event.key);
    line["down"] = event.pressed;
  } else {
    line["touch"] = kPhaseNames[static_cast<size_t>(event.phase)];
    Json fingers = Json::array();
    // Written so that reading them back gives the same floats.
    for (const auto& [finger, at] : event.touches) fingers.push_back({finger, at.x, at.y});
    line["fingers"] = fingers;
  }
  return line.dump();
}

std::string sessionChecksumLine(const FrameChecksum& checksum) {
  return Json{{"frame", checksum.frame}, {"checksum", hex(checksum.checksum)}}.dump();
}

std::string sessionEndLine(uint64_t endFrame) {
  return Json{{"end", endFrame}}.dump();
}

std::string writeSession(const Session& session) {
  std::string text = sessionHeadLine(session) + "\n";
  // Events and checksums in frame order, as a recording writes them.
  size_t nextChecksum = 0;
  // On a tie the checksum goes first: checksums at 60 and 120 with an event at 60 come out as
  // checksum 60, event 60, checksum 120.
  auto checksumsUpTo = [&](uint64_t frame) {
    for (;
         nextChecksum < session.checksums.size() && session.checksums[nextChecksum].frame <= frame;
         ++nextChecksum)
      text += sessionChecksumLine(session.checksums[nextChecksum]) + "\n";
  };
  for (const SessionEvent& event : session.events) {
    checksumsUpTo(event.frame);
    text += sessionEventLine(event) + "\n";
  }
  checksumsUpTo(UINT64_MAX);
  return text + sessionEndLine(session.endFrame) + "\n";
}

bool writeSessionFile(const std::string& path, const Session& session) {
  return engine::FileUtils::writeFileAtomically(path, writeSession(session));
}

bool readSession(const std::string& text, Session& session, std::string& error) {
  // Nothing from an earlier read is kept; after a failure the session may be partly filled.
  session = Session();
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  bool headed = false, ended = false;
  while (std::getline(lines, line)) {
    // Empty lines are counted too, so the number in an error is the line's place in the file.
    ++lineNumber;
    if (line.empty()) continue;
    // A recording killed while it wrote its last line leaves half of it.
    const bool halfLine = lines.eof() && text.back() != '\n';
    if (!headed && line.rfind("# brindlemoor session", 0) == 0) {
      error = "an older session file, with no version, build or checksums; record it again";
      return false;
    }
    // With exceptions off, broken text gives a discarded value that is not an object, so ok
    // becomes false.
    const Json json = Json::parse(line, nullptr, false);
    bool ok = json.is_object() && !ended;
    if (ok && !headed) {
      ok = json.value("format", "") == kFormat && readHead(json, session);
      if (ok) {
        headed = true;
      } else if (json.value("format", "") == kFormat) {
        error = "a session of format version " + json.value("version", Json()).dump() +
                "; this launcher reads version " + std::to_string(kSessionVersion);
        return false;
      }
    } else if (ok && json.contains("end")) {
      ok = readWhole(json, "end", session.endFrame);
      // From here on a further line makes ok false, so nothing may follow the end.
      ended = true;
    } else if (ok) {
      // Taken before the new entry is added. An equal frame passes, as several inputs may share
      // one; a lower one is refused.
      const uint64_t last = lastFrameOf(session);
      if (json.contains("checksum")) {
        FrameChecksum checksum;
        ok = readWhole(json, "frame", checksum.frame) && json["checksum"].is_string() &&
             readHex(json["checksum"].get<std::string>(), checksum.checksum) &&
             checksum.frame >= last;
        if (ok) session.checksums.push_back(checksum);
      } else {
        SessionEvent event;
        ok = readEvent(json, event) && event.frame >= last;
        if (ok) session.events.push_back(std::move(event));
      }
    }
    // Forgiven only for the last line, without its newline, after the head and before an end line,
    // and only if it does not parse as an object: a line cut off in the middle is dropped, while a
    // complete one lacking just its newline has already been kept.
    if (!ok && halfLine && headed && !ended && !json.is_object()) break;
    if (!ok) {
      error = "line " + std::to_string(lineNumber) + " is not a session line: " + line;
      return false;
    }
  }
  if (!headed) {
    error = "the file is empty, not a session";
    return false;
  }
  if (!ended) {
    session.cutShort = true;
    // A recording cut off after a checksum at frame 120 ends on 120.
    session.endFrame = lastFrameOf(session);
  }
  // An end at 100 with an event at 120 is refused; an end on the last frame passes.
  if (lastFrameOf(session) > session.endFrame) {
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

}  // namespace desktop
