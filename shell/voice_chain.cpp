/*
 * Turns the clips into sound actions in list order, with `then` appended last; a null `then` is
 * left out rather than added as a step.
 */
#include "shell/voice_chain.h"

#include <string>
#include <vector>

#include "engine/actions/sequence.h"
#include "toolkit/sound_action.h"

namespace shell {

engine::Sequence* voiceChain(const VoicedText& text, engine::FiniteTimeAction* then) {
  std::vector<engine::FiniteTimeAction*> steps;
  for (const VoiceClip& clip : text.voices) {
    steps.push_back(SoundAction::create(std::string(clip.file), clip.seconds, 0));
  }
  if (then) steps.push_back(then);
  return engine::Sequence::create(steps);
}

}  // namespace shell
