#pragma once

#include <string_view>
#include <vector>

namespace shell {

// One voice-over clip and the time its step of a voice chain lasts, whatever
// the clip itself runs for.
struct VoiceClip {
  std::string_view file;
  float seconds = 0;
};

// A line of text with the voice chain that speaks it.
struct VoicedText {
  std::string_view text;
  std::vector<VoiceClip> voices;

  // How long the whole chain runs.
  float chainSeconds() const;
};

// The story told before level 1 to 14 (null outside that range).
const VoicedText* introStory(int level);

// The praise of the well-done popup of level 1 to 12 (null outside that range).
const VoicedText* praiseFor(int level);

}  // namespace shell
