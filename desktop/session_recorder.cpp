/*
 * Builds a session in memory and mirrors it as lines of text in an optional file. The public calls
 * format a line with the session helpers, pass it to writeLine and store the same data in
 * session_. Call writeTo first when a file is wanted, then begin, which replaces the whole stored
 * session, then events and checksums, and finish last.
 */
#include "desktop/session_recorder.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace desktop {

SessionRecorder::~SessionRecorder() {
  if (file_) std::fclose(file_);
}

bool SessionRecorder::writeTo(const std::string& path, std::string& error) {
  // Created with the umask's permissions, as any file the user writes.
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

void SessionRecorder::begin(const Session& head) {
  session_ = head;
  session_.version = kSessionVersion;
  writeLine(sessionHeadLine(session_));
}

void SessionRecorder::add(SessionEvent event) {
  // The line is made first, because the move below may leave `event` emptied.
  writeLine(sessionEventLine(event));
  session_.events.push_back(std::move(event));
}

void SessionRecorder::addChecksum(FrameChecksum checksum) {
  writeLine(sessionChecksumLine(checksum));
  session_.checksums.push_back(checksum);
}

void SessionRecorder::finish(uint64_t endFrame) {
  session_.endFrame = endFrame;
  writeLine(sessionEndLine(endFrame));
  if (file_ && std::fclose(file_) != 0) failed_ = true;
  // Cleared so the destructor does not close the file a second time.
  file_ = nullptr;
}

void SessionRecorder::writeLine(const std::string& line) {
  // A session without a file passes through here untouched, so written() stays true for it.
  if (!file_ || failed_) return;
  failed_ = std::fputs((line + "\n").c_str(), file_) == EOF || std::fflush(file_) != 0;
}

}  // namespace desktop
