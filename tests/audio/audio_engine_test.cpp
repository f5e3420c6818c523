/*
 * Checks the audio engine's contract with its backend: effect ids, volume limits, and which calls
 * arrive with which parameters. Most tests install a recording backend and compare its whole call
 * list with an expected one, so a missing, extra or reordered call fails. The small builder
 * functions make those expected calls. Where the result of really loading a file matters, the
 * tests run through the SDL mixer backend instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "tests/support/recording_audio_backend.h"

namespace engine {
namespace {

using Kind = AudioCall::Kind;
using testing::AudioTest;

class AudioEngineTest : public AudioTest {
 protected:
  // The engine takes ownership of the recorder; the returned pointer only observes it and must not
  // be used after another backend has replaced it. With `forwardTo`, the recorder also hands its
  // calls on to that backend.
  RecordingAudioBackend* useRecorder(std::unique_ptr<AudioBackend> forwardTo = nullptr) {
    auto recorder = std::make_unique<RecordingAudioBackend>(std::move(forwardTo));
    RecordingAudioBackend* raw = recorder.get();
    audio().setBackend(std::move(recorder));
    return raw;
  }
};

// Fields not set by a builder keep their defaults, so comparing whole calls also catches a
// parameter that should not have been filled in.
AudioCall plain(Kind kind) {
  AudioCall call;
  call.kind = kind;
  return call;
}

// The expected form of a play call, with every parameter given, so defaults chosen by the engine
// have to be spelled out by the test.
AudioCall play(unsigned id, std::string file, bool loop, float pitch, float pan, float gain) {
  AudioCall call = plain(Kind::PlayEffect);
  call.id = id;
  call.file = std::move(file);
  call.loop = loop;
  call.pitch = pitch;
  call.pan = pan;
  call.gain = gain;
  return call;
}

AudioCall withId(Kind kind, unsigned id) {
  AudioCall call = plain(kind);
  call.id = id;
  return call;
}

AudioCall withFile(Kind kind, std::string file, bool loop = false) {
  AudioCall call = plain(kind);
  call.file = std::move(file);
  call.loop = loop;
  return call;
}

AudioCall withVolume(Kind kind, float volume) {
  AudioCall call = plain(kind);
  call.volume = volume;
  return call;
}

// Through the real mixer: good, missing and undecodable files all get ids,
// and a reset does not start the count over.
TEST_F(AudioEngineTest, IdsAreNonZeroAndNeverRepeatAcrossFilesAndResets) {
  writeWav("tap.wav");
  writeFile("broken.wav", std::string(300, 'x'));
  const std::vector<std::string> files = {"tap.wav", "missing.wav", "broken.wav"};
  // Lives outside both loops, so an id from before the reset clashes with the same id after it.
  std::set<unsigned> seen;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 60; ++i) {
      // The index cycles through the three files, giving 20 plays of each per round.
      unsigned id = audio().playEffect(files[i % files.size()]);
      EXPECT_NE(id, 0u);
      EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out twice";
    }
    AudioEngine::resetInstance();
  }
  // Two rounds of 60 plays, with no id lost to a duplicate.
  EXPECT_EQ(seen.size(), 120u);
}

// Zero is the id no effect gets, so the engine must drop such calls itself and report the effect
// as stopped.
TEST_F(AudioEngineTest, ZeroIdNeverReachesTheBackend) {
  RecordingAudioBackend* recorder = useRecorder();
  audio().stopEffect(0);
  audio().pauseEffect(0);
  audio().resumeEffect(0);
  // The message after << is evaluated only on failure, when the list has at least one call, so
  // front() is never asked of an empty list.
  EXPECT_TRUE(recorder->calls().empty()) << recorder->calls().front();
  EXPECT_EQ(audio().getEffectState(0), EffectState::Stopped);
}

TEST_F(AudioEngineTest, RecorderKeepsEveryCallWithItsExactParameters) {
  RecordingAudioBackend* recorder = useRecorder();
  // Played with the defaults, which the expected list spells out as no loop, pitch 1, pan 0 and
  // gain 1.
  unsigned tap = audio().playEffect("Other button.mp3");
  unsigned loop = audio().playEffect("sparkle.ogg", true, 1.5f, -0.25f, 0.75f);
  audio().pauseEffect(loop);
  audio().resumeEffect(loop);
  audio().stopEffect(tap);
  audio().pauseAllEffects();
  audio().resumeAllEffects();
  audio().stopAllEffects();
  audio().preloadEffect("voice.mp3");
  audio().unloadEffect("voice.mp3");
  audio().setEffectsVolume(0.4f);
  audio().preloadBackgroundMusic("theme.mp3");
  audio().playBackgroundMusic("theme.mp3", true);
  audio().pauseBackgroundMusic();
  audio().resumeBackgroundMusic();
  audio().rewindBackgroundMusic();
  audio().stopBackgroundMusic(true);
  audio().setBackgroundMusicVolume(0.6f);

  // No builder covers the release flag, so it is set by hand.
  AudioCall stopMusic = plain(Kind::StopMusic);
  stopMusic.releaseData = true;
  const std::vector<AudioCall> expected = {
      play(tap, "Other button.mp3", false, 1, 0, 1),
      play(loop, "sparkle.ogg", true, 1.5f, -0.25f, 0.75f),
      withId(Kind::PauseEffect, loop),
      withId(Kind::ResumeEffect, loop),
      withId(Kind::StopEffect, tap),
      plain(Kind::PauseAllEffects),
      plain(Kind::ResumeAllEffects),
      plain(Kind::StopAllEffects),
      withFile(Kind::PreloadEffect, "voice.mp3"),
      withFile(Kind::UnloadEffect, "voice.mp3"),
      withVolume(Kind::SetEffectsVolume, 0.4f),
      withFile(Kind::PreloadMusic, "theme.mp3"),
      withFile(Kind::PlayMusic, "theme.mp3", true),
      plain(Kind::PauseMusic),
      plain(Kind::ResumeMusic),
      plain(Kind::RewindMusic),
      stopMusic,
      withVolume(Kind::SetMusicVolume, 0.6f),
  };
  EXPECT_EQ(recorder->calls(), expected);
  EXPECT_EQ(recorder->callsOf(Kind::PlayEffect).size(), 2u);
  // Index 1 is the looping effect, the second call made. This pins the readable form that failure
  // messages print.
  EXPECT_EQ(recorder->calls()[1].describe(),
            "playEffect(#" + std::to_string(loop) +
                " \"sparkle.ogg\" loop=1 pitch=1.5 pan=-0.25 gain=0.75)");

  recorder->clear();
  EXPECT_TRUE(recorder->calls().empty());
}

TEST_F(AudioEngineTest, VolumesClampToUnitRangeBeforeTheBackendSeesThem) {
  struct Case {
    float asked;
    float kept;
  };
  // NaN needs its own case: it compares false with everything, so a clamp built from plain
  // comparisons could let it through. Here it must end up as 0.
  const Case cases[] = {{0.25f, 0.25f}, {0, 0}, {1, 1}, {-0.5f, 0}, {1.5f, 1}, {NAN, 0}};
  RecordingAudioBackend* recorder = useRecorder();
  for (const Case& c : cases) {
    // Drops the previous case's calls, so the list below holds just this case's two.
    recorder->clear();
    audio().setEffectsVolume(c.asked);
    audio().setBackgroundMusicVolume(c.asked);
    EXPECT_EQ(audio().getEffectsVolume(), c.kept) << "asked " << c.asked;
    EXPECT_EQ(audio().getBackgroundMusicVolume(), c.kept) << "asked " << c.asked;
    // The backend must see the clamped value: asking for 1.5 has to arrive as 1, once for effects
    // and once for music.
    EXPECT_EQ(recorder->calls(),
              (std::vector<AudioCall>{withVolume(Kind::SetEffectsVolume, c.kept),
                                      withVolume(Kind::SetMusicVolume, c.kept)}));
  }
}

// The volumes are set before the recorder exists, so its two calls can only come from the engine
// handing its stored values over during the change of backend, effects first.
TEST_F(AudioEngineTest, ANewBackendTakesOverTheVolumesSetSoFar) {
  audio().setEffectsVolume(0.5f);
  audio().setBackgroundMusicVolume(0.2f);
  RecordingAudioBackend* recorder = useRecorder();
  EXPECT_EQ(recorder->calls(), (std::vector<AudioCall>{withVolume(Kind::SetEffectsVolume, 0.5f),
                                                       withVolume(Kind::SetMusicVolume, 0.2f)}));
}

TEST_F(AudioEngineTest, ForwardingRecorderPassesEveryCallOnAndAsksTheTargetForState) {
  auto inner = std::make_unique<RecordingAudioBackend>();
  // Taken before the move below, since `inner` is empty afterwards; the outer recorder then keeps
  // the object alive.
  RecordingAudioBackend* innerRaw = inner.get();
  RecordingAudioBackend* outer = useRecorder(std::move(inner));
  unsigned id = audio().playEffect("a.wav", true, 2, 0.5f, 0.1f);
  audio().pauseEffect(id);
  audio().stopAllEffects();
  audio().playBackgroundMusic("m.ogg", false);
  audio().stopBackgroundMusic(false);
  audio().setEffectsVolume(0.3f);
  // Equal lists mean that forwarding changed neither order nor parameters. The size check rules
  // out two empty lists passing as equal.
  EXPECT_EQ(outer->calls(), innerRaw->calls());
  EXPECT_EQ(outer->calls().size(), 6u);

  // The real mixer cannot play a missing file, so the forward target's answer wins.
  RecordingAudioBackend* overMixer = useRecorder(std::make_unique<SdlMixerBackend>());
  unsigned silent = audio().playEffect("missing.wav", true);
  // Uses the last call rather than the first, because the 0.3 effects volume set above is handed
  // to the new backend before this play.
  EXPECT_EQ(overMixer->calls().back().id, silent);
  // Even a looping effect reads as stopped when its file is missing, though it was given an id.
  EXPECT_EQ(audio().getEffectState(silent), EffectState::Stopped);
  audio().playBackgroundMusic("missing-music.ogg", true);
  // The recorder has logged the request, yet the answer about playing comes from the mixer behind
  // it.
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace engine
