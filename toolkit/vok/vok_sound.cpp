/*
 * Passes each sound request straight to the object audio() returns and keeps no state of its own.
 * A started effect is handled by the id playEffect returns, which stop, pause and resume take,
 * while preloading and unloading go by file name. Music calls take no id, so they act on the
 * background music as a whole. Effects and music have separate volumes.
 */
#include "toolkit/vok/vok_sound.h"

#include "engine/audio/audio_engine.h"
#include "toolkit/sound_helpers.h"

unsigned VOKSound::playEffect(const std::string& file) {
  // Goes through the two-argument overload, so pitch, pan and gain are set in one place.
  return playEffect(file, false);
}

unsigned VOKSound::playEffect(const std::string& file, bool loop) {
  return audio().playEffect(file, loop, 1, 0, 1);
}

void VOKSound::stopEffect(unsigned id) {
  audio().stopEffect(id);
}

void VOKSound::stopAllEffects() {
  audio().stopAllEffects();
}

void VOKSound::pauseEffect(unsigned id) {
  audio().pauseEffect(id);
}

void VOKSound::pauseAllEffects() {
  audio().pauseAllEffects();
}

void VOKSound::resumeEffect(unsigned id) {
  audio().resumeEffect(id);
}

void VOKSound::resumeAllEffects() {
  audio().resumeAllEffects();
}

void VOKSound::preloadEffect(const std::string& file) {
  audio().preloadEffect(file);
}

void VOKSound::unloadEffect(const std::string& file) {
  audio().unloadEffect(file);
}

void VOKSound::applyEffectsVolume(float volume) {
  // The value goes on unchanged; no range is enforced here.
  audio().setEffectsVolume(volume);
}

float VOKSound::fetchEffectsVolume() {
  return audio().getEffectsVolume();
}

void VOKSound::applyPreloadMusic(const std::string& file) {
  audio().preloadBackgroundMusic(file);
}

void VOKSound::playMusic(const std::string& file, bool loop) {
  audio().playBackgroundMusic(file, loop);
}

void VOKSound::stopMusic(bool releaseData) {
  audio().stopBackgroundMusic(releaseData);
}

void VOKSound::pauseMusic() {
  audio().pauseBackgroundMusic();
}

void VOKSound::resumeMusic() {
  audio().resumeBackgroundMusic();
}

void VOKSound::rewindMusic() {
  audio().rewindBackgroundMusic();
}

bool VOKSound::checkPlayMusic() {
  return audio().willPlayBackgroundMusic();
}

bool VOKSound::checkMusicPlaying() {
  return audio().isBackgroundMusicPlaying();
}

void VOKSound::applyMusicVolume(float volume) {
  audio().setBackgroundMusicVolume(volume);
}

float VOKSound::fetchMusicVolume() {
  return audio().getBackgroundMusicVolume();
}
