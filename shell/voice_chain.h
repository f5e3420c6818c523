#pragma once

#include "shell/voiced_text.h"

namespace engine {
class FiniteTimeAction;
class Sequence;
}  // namespace engine

namespace shell {

// One sound action per clip, each lasting its clip's seconds, then `then`
// when given: the level opens, or nothing, exactly when the chain's time is
// up, however long the clips really run.
engine::Sequence* voiceChain(const VoicedText& text, engine::FiniteTimeAction* then = nullptr);

}  // namespace shell
