#pragma once

#include <cstdio>
#include <string>

#include "desktop/session_record.h"

namespace desktop {

// Keeps a session as it is played: in memory, and when a file is given, in
// that file line by line, each line flushed as it comes, so a crash or a kill
// keeps everything up to the last frame played.
class SessionRecorder {
 public:
  SessionRecorder() = default;
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Opens the file the session goes to (before the run, so a path that
  // cannot be written is found at once); false, with the reason, when it
  // cannot be made.
  bool writeTo(const std::string& path, std::string& error);
  // `head`: the session's build, seed, frame size, scene and settings.
  void begin(const Session& head);
  void add(SessionEvent event);
  void addChecksum(FrameChecksum checksum);
  // The end line.
  void finish(uint64_t endFrame);
  // False once a line could not be written to the file.
  bool written() const { return !failed_; }
  const Session& session() const { return session_; }

 private:
  void writeLine(const std::string& line);

  Session session_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace desktop
