#include "script_runner.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <typeinfo>

#include "catalog/scene_catalog.h"
#include "desktop/game_input.h"
#include "desktop/session_recorder.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "random_play.h"
#include "shell/game_application.h"
#include "shell/introduction_popup.h"
#include "shell/level_pages.h"
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"

namespace play {
namespace {

constexpr int kStageRepeats = 3;
constexpr int kReentries = 2;
// Long enough for a tool to go home, a lock to end and a page to turn.
constexpr float kSettleSeconds = 2.5f;
// From the last stage to the end (a popup comes two seconds after the praise).
constexpr float kEndSeconds = 10;
// From a tap on level selection, through the loading scene, to the level.
constexpr float kEntrySeconds = 20;
// Until level selection's thumbs have come in and take taps.
constexpr float kLevelSelectionSeconds = 2.5f;
// Until the story's skip button takes taps.
constexpr float kStorySeconds = 1;
constexpr int kStrayFinger = 2;
constexpr engine::Size kFrameSize{192, 256};

void playSteps(Harness& harness, const PlayScript& script, const Stage& stage, const Turn& turn) {
  for (const Step& step : stage.steps) playStep(harness, script, step, turn);
}

// The running scene's first layer, by its type, for a failure message.
std::string showing(const Harness& harness) {
  const engine::Scene* scene = harness.scene();
  if (!scene || scene->getChildren().empty()) return "no scene";
  const Node& layer = *scene->getChildren().front();
  return typeid(layer).name();
}

bool levelRunning(const Harness& harness, const PlayScript& script) {
  return script.layer && script.layer(harness);
}

bool stageDone(const Harness& harness, const Stage& stage) {
  return !stage.done || stage.done(harness);
}

// Stage `index` again, after the run of stages before it that are not ready
// for their steps, from the first of them.
void repeatStage(Harness& harness, const PlayScript& script, size_t index, const Turn& turn,
                 std::vector<std::string>& log) {
  size_t from = index;
  while (from > 0 && script.stages[from].ready && !script.stages[from].ready(harness)) --from;
  for (size_t i = from; i <= index; ++i) {
    log.push_back("'" + script.stages[i].name + "' played again");
    playSteps(harness, script, script.stages[i], turn);
  }
}

void liftEveryFinger(Harness& harness) {
  for (int finger = 0; finger < 5; ++finger) harness.release(finger);
}

// Puts zero to two stray inputs among a stage's steps.
class Disturber {
 public:
  Disturber(Harness& harness, const PlayScript& script, const Turn& turn,
            std::vector<std::string>& log)
      : harness_(harness), script_(script), turn_(turn), dice_(turn.seed), log_(log) {}

  void playStage(const Stage& stage) {
    Plan plan;
    for (int i = dice_.between(0, 2); i > 0; --i)
      plan.emplace(size_t(dice_.between(0, int(stage.steps.size()))),
                   Disturbance(dice_.between(0, int(Disturbance::PickInGap))));
    play(stage.name + "' before step ", stage.steps, plan);
  }

 private:
  // Stray inputs by the step they come before.
  using Plan = std::multimap<size_t, Disturbance>;

  void play(const std::string& where, const std::vector<Step>& steps, const Plan& plan) {
    for (size_t i = 0; i <= steps.size(); ++i) {
      if (i < steps.size() && steps[i].act == Step::Act::Make) {
        playMade(where + std::to_string(i) + ".", steps[i], plan.equal_range(i));
        continue;
      }
      bool pickInWait = false;
      for (auto [at, end] = plan.equal_range(i); at != end; ++at) {
        const bool waitNext = i < steps.size() && steps[i].act == Step::Act::Wait;
        if (at->second == Disturbance::PickInGap && waitNext) {
          pickInWait = true;
          continue;
        }
        note(where, i, at->second);
        disturb(at->second);
      }
      if (i == steps.size()) break;
      if (pickInWait) {
        note(where, i, Disturbance::PickInGap);
        waitWithPick(steps[i].seconds);
      } else {
        playStep(harness_, script_, steps[i], turn_);
      }
    }
  }

  // The steps a made step gives, with the stray inputs meant for it at
  // points among them.
  void playMade(const std::string& where, const Step& step,
                std::pair<Plan::const_iterator, Plan::const_iterator> planned) {
    const std::vector<Step> made = step.make(harness_, turn_);
    Plan plan;
    for (auto at = planned.first; at != planned.second; ++at)
      plan.emplace(size_t(dice_.between(0, int(made.size()))), at->second);
    play(where, made, plan);
  }

  void note(const std::string& where, size_t step, Disturbance kind) {
    static constexpr const char* kNames[] = {"stray tap", "second finger", "back key",
                                             "cancel",    "held press",    "pick in a wait"};
    log_.push_back("'" + where + std::to_string(step) + ": " + kNames[static_cast<int>(kind)]);
  }

  // A decoy where it is now; anywhere on the screen when the script has none.
  Vec2 decoy() {
    if (script_.decoys.empty())
      return {float(dice_.between(0, 768)), float(dice_.between(0, 1024))};
    const Place& place = script_.decoys[size_t(dice_.between(0, int(script_.decoys.size()) - 1))];
    return screenPoint(harness_, script_, place);
  }

  void disturb(Disturbance kind) {
    const bool held = harness_.fingerDown(0);
    const int free = held ? kStrayFinger : 0;
    switch (kind) {
      case Disturbance::StrayTap:
      case Disturbance::PickInGap:
        harness_.tap(decoy(), free);
        break;
      case Disturbance::SecondFinger: {
        if (!held) harness_.press(decoy(), 0);
        const Vec2 at = decoy();
        harness_.press(at, 1);
        harness_.moveTo(at + Vec2(15, -10), 1);
        harness_.release(1);
        if (!held) harness_.release(0);
        break;
      }
      case Disturbance::BackKey:
        harness_.back();
        break;
      case Disturbance::Cancel:
        if (!held) {
          harness_.press(decoy(), 0);
          harness_.step(dice_.between(0, 10));
        }
        harness_.cancel(0);
        break;
      case Disturbance::HeldAcross: {
        const Vec2 at = decoy();
        harness_.press(at, free);
        harness_.step(dice_.between(18, 150));
        harness_.moveTo(at + Vec2(4, 4), free);
        harness_.release(free);
        break;
      }
    }
  }

  // The wait, with a stray tap at a frame inside it.
  void waitWithPick(float seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    const int before = dice_.between(0, frames);
    harness_.step(before);
    const uint64_t start = engine::Director::getInstance()->getTotalFrames();
    harness_.tap(decoy(), harness_.fingerDown(0) ? kStrayFinger : 0);
    const auto spent = int(engine::Director::getInstance()->getTotalFrames() - start);
    if (frames - before > spent) harness_.step(frames - before - spent);
  }

  Harness& harness_;
  const PlayScript& script_;
  const Turn& turn_;
  Dice dice_;
  std::vector<std::string>& log_;
};

// Plays the stages from the first; false with `run.failure` set when one
// stays undone however often it is played again.
bool playStages(Harness& harness, const PlayScript& script, Disturber& disturber, const Turn& turn,
                ScriptRun& run) {
  for (const Stage& stage : script.stages) {
    // A last stage without a check is done when the end comes.
    const bool last = &stage == &script.stages.back();
    const auto done = [&] {
      if (stage.done) return stage.done(harness);
      return !last || harness.runUntil([&] { return script.finished(harness); }, kEndSeconds);
    };
    if (stage.done && stage.done(harness)) continue;
    disturber.playStage(stage);
    for (int repeat = 1; !done() && repeat <= kStageRepeats; ++repeat) {
      liftEveryFinger(harness);
      harness.runFor(kSettleSeconds);
      if (done() || !levelRunning(harness, script)) break;
      repeatStage(harness, script, size_t(&stage - script.stages.data()), turn, run.log);
    }
    if (!done()) {
      run.failure = "the stage '" + stage.name + "' is not done";
      if (!levelRunning(harness, script)) run.failure += " (the level was left)";
      return false;
    }
  }
  return true;
}

bool reachEnd(Harness& harness, const PlayScript& script, ScriptRun& run) {
  if (harness.runUntil([&] { return script.finished(harness); }, kEndSeconds)) return true;
  run.failure = "every stage is done but the end did not come within " +
                std::to_string(int(kEndSeconds)) + " s";
  return false;
}

bool enterFromLevelSelection(Harness& harness, const PlayScript& script, ScriptRun& run) {
  if (!harness.runUntil([&] { return harness.sceneHolds<Level_screen>(); }, kEntrySeconds)) {
    run.failure = "level selection did not come";
    return false;
  }
  harness.runFor(kLevelSelectionSeconds);
  // Level selection opens on the page the last level named; the player turns
  // to the level's own page.
  const int page = shell::pageOfLevel(script.level);
  for (int turns = 0; NextPrevCount != page && turns < shell::kLevelPages; ++turns) {
    auto* levels = harness.find<Level_screen>();
    harness.tapNode(NextPrevCount < page ? levels->nextArrow() : levels->previousArrow());
    harness.runFor(kLevelSelectionSeconds);
  }
  harness.tapNode(harness.find<Level_screen>()->thumb(script.level));
  // The level's story comes first; the player skips it.
  const auto storyOrLevel = [&] {
    return harness.sceneHolds<IntroductionPopup>() || levelRunning(harness, script);
  };
  if (harness.runUntil(storyOrLevel, kEntrySeconds) && !levelRunning(harness, script)) {
    harness.runFor(kStorySeconds);
    if (auto* story = harness.find<IntroductionPopup>()) harness.tapNode(story->skipButton());
  }
  if (!harness.runUntil([&] { return levelRunning(harness, script); }, kEntrySeconds)) {
    run.failure = "level " + std::to_string(script.level) + " did not start from its thumb (" +
                  showing(harness) + " shows)";
    return false;
  }
  return true;
}

// Back on the level after it was left: where the player lands is the level's
// own first scene (a picker) or level selection.
bool reenter(Harness& harness, const PlayScript& script, ScriptRun& run) {
  liftEveryFinger(harness);
  harness.runFor(kSettleSeconds);
  run.log.push_back("the level entered again");
  if (levelRunning(harness, script)) return true;
  return enterFromLevelSelection(harness, script, run);
}

// The popup's Replay: the level starts again on a scene of its own.
bool replay(Harness& harness, const PlayScript& script, ScriptRun& run) {
  auto* popup = harness.find<WellDonePopup>();
  if (!popup) return false;
  const engine::Scene* ended = harness.scene();
  harness.tapNode(popup->replayButton());
  const bool started = harness.runUntil(
      [&] {
        return harness.scene() != ended && !harness.sceneHolds<WellDonePopup>() &&
               levelRunning(harness, script);
      },
      kEntrySeconds);
  if (!started) run.failure = "Replay did not start the level again";
  return started;
}

// Leaves the ended level for level selection and chooses it there again.
bool enterAgain(Harness& harness, const PlayScript& script, ScriptRun& run) {
  auto* popup = harness.find<WellDonePopup>();
  const Node* exit = popup ? popup->levelButton() : nullptr;
  if (!exit && script.exit) exit = script.exit(harness);
  if (!exit) {
    run.failure = "the end shows no way to level selection";
    return false;
  }
  // A lock a last stray tap started ends before the player leaves.
  harness.runFor(kSettleSeconds);
  harness.tapNode(exit);
  return enterFromLevelSelection(harness, script, run);
}

// From the end, a way back into the level, then the whole script once more.
using WayBack = bool (*)(Harness&, const PlayScript&, ScriptRun&);
void playAgain(Harness& harness, const PlayScript& script, uint32_t seed, ScriptRun& run,
               const std::string& leg, WayBack wayBack) {
  run.log.push_back("the end reached; " + leg);
  run.reachedEnd = wayBack(harness, script, run);
  if (!run.reachedEnd) return;
  const ScriptRun again = playStraight(harness, script, {seed, ++run.entries});
  run.reachedEnd = again.reachedEnd;
  if (!again.reachedEnd) run.failure = leg + ": " + again.failure;
}

// The run's log and failure as one message.
std::string report(const ScriptRun& run) {
  std::string text = run.failure;
  for (const std::string& line : run.log) text += "\n  " + line;
  return text;
}

}  // namespace

void startOn(Harness& harness, const PlayScript& script) {
  const std::vector<CatalogScene> catalog = sceneCatalog();
  const CatalogScene* scene = findScene(catalog, script.scene);
  if (scene && scene->create) shell::setFirstSceneFactory(scene->create);
  harness.boot();
  shell::setFirstSceneFactory({});
}

void playStep(Harness& harness, const PlayScript& script, const Step& step, const Turn& turn) {
  switch (step.act) {
    case Step::Act::Wait:
      if (step.until)
        harness.runUntil([&] { return step.until(harness); }, step.seconds);
      else
        harness.runFor(step.seconds);
      break;
    case Step::Act::Press:
      harness.press(screenPoint(harness, script, step.at));
      break;
    case Step::Act::MoveTo:
      harness.moveTo(screenPoint(harness, script, step.at));
      break;
    case Step::Act::Release:
      harness.release();
      break;
    case Step::Act::Tap:
      harness.tap(screenPoint(harness, script, step.at));
      break;
    case Step::Act::Make:
      for (const Step& made : step.make(harness, turn)) playStep(harness, script, made, turn);
      break;
  }
}

void playStage(Harness& harness, const PlayScript& script, const std::string& stageName,
               const Turn& turn) {
  for (const Stage& stage : script.stages)
    if (stage.name == stageName) return playSteps(harness, script, stage, turn);
}

void playStageAgain(Harness& harness, const PlayScript& script, const std::string& stageName,
                    std::vector<std::string>& log, const Turn& turn) {
  for (size_t i = 0; i < script.stages.size(); ++i)
    if (script.stages[i].name == stageName) return repeatStage(harness, script, i, turn, log);
}

ScriptRun playStraight(Harness& harness, const PlayScript& script, const Turn& turn) {
  ScriptRun run;
  for (const Stage& stage : script.stages) {
    playSteps(harness, script, stage, turn);
    if (!stageDone(harness, stage)) {
      run.failure = "the stage '" + stage.name + "' is not done";
      return run;
    }
  }
  run.reachedEnd = reachEnd(harness, script, run);
  return run;
}

ScriptRun playDisturbed(Harness& harness, const PlayScript& script, uint32_t seed) {
  ScriptRun run;
  Turn turn{seed, 0};
  Disturber disturber(harness, script, turn, run.log);
  for (; turn.entry <= kReentries; ++turn.entry) {
    if (turn.entry > 0 && !reenter(harness, script, run)) return run;
    run.entries = turn.entry;
    if (playStages(harness, script, disturber, turn, run)) {
      run.failure.clear();
      run.reachedEnd = reachEnd(harness, script, run);
      return run;
    }
    if (levelRunning(harness, script)) return run;
  }
  return run;
}

Harness::Options harnessFor(const PlayScript& script) {
  return {1, script.draws, kFrameSize};
}

ScriptRun playDisturbedThenAgain(const PlayScript& script, uint32_t seed) {
  Harness harness(harnessFor(script));
  // The session goes to its file as it is played, so even a crash leaves it.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("brindlemoor-" + script.scene + "-seed" + std::to_string(seed) + "-" +
                             std::to_string(::getpid()) + ".session"))
                               .string();
  desktop::SessionRecorder recorder;
  std::string unwritten;
  const bool kept = recorder.writeTo(path, unwritten);
  desktop::Session head;
  head.seed = harnessFor(script).seed;
  head.frameSize = kFrameSize;
  head.scene = script.scene;
  head.settings["assets"] = engine::FileUtils::getInstance()->getAssetRoot();
  recorder.begin(head);
  desktop::GameInput input(&recorder);
  harness.setInputRoute({[&](engine::TouchPhase phase, const std::vector<engine::Touch*>& touches) {
                           input.touches(phase, touches);
                         },
                         [&](engine::KeyCode key, bool pressed) { input.key(key, pressed); }});
  startOn(harness, script);
  ScriptRun run = playDisturbed(harness, script, seed);
  if (run.reachedEnd && harness.sceneHolds<WellDonePopup>())
    playAgain(harness, script, seed, run, "after Replay", &replay);
  if (run.reachedEnd)
    playAgain(harness, script, seed, run, "after a new entry from level selection", &enterAgain);
  recorder.finish(engine::Director::getInstance()->getTotalFrames());
  if (run.reachedEnd) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return run;
  }
  run.failure = report(run);
  run.failure += kept ? "\nthe session: " + path +
                            "\nreplay it: build/default/desktop/brindlemoor_desktop --headless "
                            "--replay " +
                            path + " --writable_path=$(mktemp -d)"
                      : "\nthe session could not be kept: " + unwritten;
  return run;
}

}  // namespace play
