#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play_script.h"

namespace play {

// Starts the game on the script's scene the way the launcher does (the level
// routes, the module's entry, the launch, the catalog scene standing in for
// the splash screen), so a recorded session replays there frame for frame.
void startOn(Harness& harness, const PlayScript& script);
// The harness a script's runs play on: the launcher's seed, a small frame,
// drawn when the level needs its drawing.
Harness::Options harnessFor(const PlayScript& script);

// One step, or one stage's steps, as written; made steps are made for `turn`.
void playStep(Harness& harness, const PlayScript& script, const Step& step, const Turn& turn = {});
void playStage(Harness& harness, const PlayScript& script, const std::string& stageName,
               const Turn& turn = {});
// A stage played again as a disturbed run repeats it: straight, after the
// stages before it whose work it builds on when that work was undone (see
// Stage::ready). Each stage played is named in `log`.
void playStageAgain(Harness& harness, const PlayScript& script, const std::string& stageName,
                    std::vector<std::string>& log, const Turn& turn = {});

// What a run came to. `log` lists the stray inputs, repeats and re-entries in
// the order they came, for the message of a failure; `entries` counts the
// entries after the first.
struct ScriptRun {
  bool reachedEnd = false;
  std::string failure;
  std::vector<std::string> log;
  int entries = 0;
};

// Every stage once, in order, then the script's end.
ScriptRun playStraight(Harness& harness, const PlayScript& script, const Turn& turn = {});

// The stray input a disturbed run puts between the steps of a stage.
enum class Disturbance {
  StrayTap,      // a tap on a decoy: another tool, icon or button
  SecondFinger,  // a second finger lands on a decoy, moves and lifts
  BackKey,
  Cancel,      // the held finger's touch is cancelled (or a decoy's press is)
  HeldAcross,  // a press on a decoy held 0.3-2.5 s, across the end of a lock
  PickInGap,   // a tap on a decoy at a moment inside a wait, between two timers
};

// The stages with zero to two disturbances each, at steps and of kinds the
// seed picks. A stage whose check then fails is played again, straight, after
// a settling pause (three times at most), together with the stages before it
// that a disturbance undid (Stage::ready); a level left for good (a back key)
// is entered again from where the player lands, from the first stage on
// (twice at most). The level must still reach its end.
ScriptRun playDisturbed(Harness& harness, const PlayScript& script, uint32_t seed);

// The gate: a fresh game on the script's scene, a disturbed run to the end,
// then the popup's Replay (when the end has a popup) and a new entry from
// level selection, each played straight to the end again. The session is
// recorded; on failure it is written to a temporary file that `failure`
// names, with the launcher command that replays it.
ScriptRun playDisturbedThenAgain(const PlayScript& script, uint32_t seed);

}  // namespace play
