#pragma once

// One-shot effects of the buttons and panels. Each plays its file once (no
// loop, pitch 1, pan 0, gain 1) and drops the effect id: nothing ever cuts them.

#include <string>

namespace engine {
class AudioEngine;
}

inline constexpr const char* kTapSoundFile = "Other button.mp3";

// The engine's one audio engine, which every scene plays through.
engine::AudioEngine& audio();

// Plays `file` once at the plain settings and drops the id.
void playEffectOnce(const std::string& file);

// The tap sound. The two names are one thing; the hairstyle scenes use both.
void TapSound();
void TapButtonSound();

void PopupOpenSound();   // "window pop up open.mp3"
void PopupCloseSound();  // "window pop up close.mp3"
void PutSound();         // "put sound.mp3"
void ToolEntrySound();   // "tool entry.mp3"
// One of "Sparkle 2.mp3" to "Sparkle 5.mp3", drawn from the engine's random source.
void PlaySparkle();
