/*
 * Tells how far a replay plays like its recording. replayDifferences compares the conditions the
 * two sessions ran under, while ReplayCheck walks the recorded checksums in step with the frames
 * drawn and sums up in verdict. The walk only moves forward, so frames must be handed in with
 * rising numbers. buildId and frameChecksum produce values that are compared.
 */
#include "desktop/replay_check.h"

#include <elf.h>
#include <link.h>

#include <cstdio>

namespace desktop {
namespace {

constexpr float kFrame = 1.0f / 60;

std::string sizeText(engine::Size size) {
  return std::to_string(static_cast<int>(size.width)) + "x" +
         std::to_string(static_cast<int>(size.height));
}

std::string shown(const std::string& value) {
  return value.empty() ? "(none)" : value;
}

// The GNU build id note of the first object loaded: the program itself.
int findBuildId(dl_phdr_info* info, size_t, void* out) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_NOTE) continue;
    const auto* at = reinterpret_cast<const uint8_t*>(info->dlpi_addr + header.p_vaddr);
    const uint8_t* end = at + header.p_memsz;
    while (at + sizeof(ElfW(Nhdr)) <= end) {
      const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
      const uint8_t* name = at + sizeof(ElfW(Nhdr));
      // Name and description are each padded to a multiple of 4 bytes: a length of 5 takes up 8,
      // one of 20 stays 20.
      const uint8_t* desc = name + ((note->n_namesz + 3) & ~3u);
      if (note->n_type == NT_GNU_BUILD_ID && desc + note->n_descsz <= end) {
        std::string& id = *static_cast<std::string*>(out);
        char digits[3];
        for (uint32_t b = 0; b < note->n_descsz; ++b) {
          std::snprintf(digits, sizeof digits, "%02x", desc[b]);
          id += digits;
        }
        // A nonzero return ends dl_iterate_phdr, so the notes of libraries loaded after the
        // program do not mix into the id.
        return 1;
      }
      at = desc + ((note->n_descsz + 3) & ~3u);
    }
  }
  return 1;  // only the program is asked
}

}  // namespace

std::string buildId() {
  std::string id;
  dl_iterate_phdr(&findBuildId, &id);
  return id;
}

uint64_t frameChecksum(const std::vector<uint8_t>& pixels) {
  uint64_t hash = 14695981039346656037ull;
  // The xor comes before the multiply and overflow wraps modulo 2^64; a change to either would
  // make checksums in existing recordings stop matching.
  for (const uint8_t byte : pixels) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

std::vector<std::string> replayDifferences(const Session& recorded, const Session& now) {
  std::vector<std::string> lines;
  if (recorded.build != now.build)
    lines.push_back("replay: recorded by build " + shown(recorded.build) + ", played by build " +
                    shown(now.build) + "; frames may differ");
  if (recorded.frameSize != now.frameSize)
    lines.push_back("replay: recorded at " + sizeText(recorded.frameSize) + ", played at " +
                    sizeText(now.frameSize) + "; frames are not compared");
  if (recorded.seed != now.seed)
    lines.push_back("replay: recorded with seed " + std::to_string(recorded.seed) +
                    ", played with seed " + std::to_string(now.seed));
  for (const auto& [name, value] : now.settings) {
    const auto was = recorded.settings.find(name);
    const std::string before = was == recorded.settings.end() ? "" : was->second;
    if (before != value)
      lines.push_back("replay: recorded with " + name + " " + shown(before) + ", played with " +
                      shown(value));
  }
  return lines;
}

void ReplayCheck::frameDrawn(const FrameChecksum& drawn) {
  // Recorded frames that were not drawn are passed over: with 60 next and 120 drawn, the walk
  // moves on to 120.
  while (next_ < recorded_.checksums.size() && recorded_.checksums[next_].frame < drawn.frame)
    ++next_;
  // After the first difference nothing more is compared, so matched_ keeps the count of frames
  // before it.
  if (!comparable_ || differs_ || next_ >= recorded_.checksums.size() ||
      recorded_.checksums[next_].frame != drawn.frame)
    return;
  if (recorded_.checksums[next_].checksum == drawn.checksum) {
    ++matched_;
  } else {
    differs_ = true;
    firstDifference_ = drawn;
  }
  ++next_;
}

std::string ReplayCheck::verdict() const {
  char line[160];
  if (!comparable_) return {};
  if (differs_) {
    std::snprintf(line, sizeof line,
                  "replay differs from the recording first at t=%.2f s (frame %llu), after %zu "
                  "frames that matched",
                  firstDifference_.frame * kFrame,
                  static_cast<unsigned long long>(firstDifference_.frame), matched_);
  } else if (matched_ == 0) {
    std::snprintf(line, sizeof line, "replay: no recorded frame to compare with");
  } else {
    // A match has moved next_ on at least once, so next_ - 1 is a valid index here; frame 300
    // reads as t=5.00 s.
    std::snprintf(line, sizeof line, "replay matches: %zu frames compared, to t=%.2f s", matched_,
                  recorded_.checksums[next_ - 1].frame * kFrame);
  }
  return line;
}

}  // namespace desktop
