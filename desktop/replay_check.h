#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/session_record.h"

namespace desktop {

// Frames are checked this often (in frames played) while a session is
// recorded or replayed: once a second.
inline constexpr uint64_t kChecksumFrames = 60;

// The running build: the launcher program's build id, in hex ("" when it has none).
std::string buildId();
// A checksum of a frame's pixels (64-bit FNV-1a).
uint64_t frameChecksum(const std::vector<uint8_t>& pixels);

// How the replay is played otherwise than it was recorded: one line for each
// of the build, the frame size and every setting that differs.
std::vector<std::string> replayDifferences(const Session& recorded, const Session& now);

// Compares a replay's frames with the checksums its recording holds.
class ReplayCheck {
 public:
  explicit ReplayCheck(const Session& recorded) : recorded_(recorded) {}

  // Frames of another size than the recorded ones are not compared.
  void playsAt(engine::Size frameSize) { comparable_ = frameSize == recorded_.frameSize; }
  void frameDrawn(const FrameChecksum& drawn);
  // "replay matches ..." or where it first differs; empty when frames are not compared.
  std::string verdict() const;

 private:
  const Session& recorded_;
  bool comparable_ = true;
  size_t next_ = 0;  // the recorded checksum compared next
  size_t matched_ = 0;
  bool differs_ = false;
  FrameChecksum firstDifference_;
};

}  // namespace desktop
