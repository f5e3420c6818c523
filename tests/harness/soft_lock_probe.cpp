#include "soft_lock_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/director/director.h"
#include "engine/scene/scene.h"

namespace play {
namespace {

// Longer than any input lock a scene holds, so a scene that still shows no
// answer after it is stuck rather than busy.
constexpr float kQuietSeconds = 10;
// How long the scene is watched with no input to learn what moves by itself.
constexpr float kWatchSeconds = 3;
// Long enough for a leaving press, its delay and an iris to play out.
constexpr float kLeavingSeconds = 4;
// How long after a tap or drag ends an answer may take to show.
constexpr float kAnswerSeconds = 0.5f;

int framesOf(float seconds) {
  return static_cast<int>(seconds * 60 + 0.5f);
}

size_t effectsPlayed(const Harness& harness) {
  return harness.audio().callsOf(engine::AudioCall::Kind::PlayEffect).size();
}

// What the player sees and hears, held against the scene as it was when
// watched. Pixels that changed while nobody touched, and signals that fired
// by themselves, are left out of every later comparison.
class Witness {
 public:
  explicit Witness(Harness& harness) : harness_(harness) {
    remember();
    const size_t effects = effects_;
    const size_t hostCalls = hostCalls_;
    moving_.assign(pixels_.size() / 4, false);
    for (int i = framesOf(kWatchSeconds); i > 0; --i) {
      harness_.step();
      const std::vector<uint8_t> now = harness_.framePixels();
      if (now.size() != pixels_.size()) continue;
      for (size_t p = 0; p < moving_.size(); ++p)
        if (!samePixel(now, p)) moving_[p] = true;
    }
    effectsByThemselves_ = effectsPlayed(harness_) != effects;
    hostCallsByThemselves_ = harness_.hostCalls().size() != hostCalls;
    remember();
  }

  // What changed since the scene was watched; empty when nothing did.
  std::string change() const {
    engine::Director* director = engine::Director::getInstance();
    if (director->isEnded()) return "ended the game";
    if (director->getRunningScene() != scene_) return "changed the scene";
    if (!effectsByThemselves_ && effectsPlayed(harness_) != effects_) return "played a sound";
    if (!hostCallsByThemselves_ && harness_.hostCalls().size() != hostCalls_)
      return "called the host";
    if (harness_.openedUrls().size() != openedUrls_) return "opened a page";
    const std::vector<uint8_t> now = harness_.framePixels();
    if (now.size() != pixels_.size()) return "changed the frame's size";
    for (size_t p = 0; p < moving_.size(); ++p)
      if (!moving_[p] && !samePixel(now, p)) return "changed the picture";
    return {};
  }

  // Steps `frames` frames; the first change seen, or empty.
  std::string changeWithin(int frames) {
    for (int i = 0; i < frames; ++i) {
      harness_.step();
      if (std::string what = change(); !what.empty()) return what;
    }
    return {};
  }

 private:
  void remember() {
    scene_ = engine::Director::getInstance()->getRunningScene();
    pixels_ = harness_.framePixels();
    effects_ = effectsPlayed(harness_);
    hostCalls_ = harness_.hostCalls().size();
    openedUrls_ = harness_.openedUrls().size();
  }

  bool samePixel(const std::vector<uint8_t>& now, size_t p) const {
    for (size_t c = 4 * p; c < 4 * p + 4; ++c)
      if (now[c] != pixels_[c]) return false;
    return true;
  }

  Harness& harness_;
  const engine::Scene* scene_ = nullptr;
  std::vector<uint8_t> pixels_;
  std::vector<bool> moving_;
  size_t effects_ = 0;
  size_t hostCalls_ = 0;
  size_t openedUrls_ = 0;
  bool effectsByThemselves_ = false;
  bool hostCallsByThemselves_ = false;
};

std::string pointText(Vec2 at) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", at.x, at.y);
  return text;
}

// A press held a few frames, a short drag, a release: what a tap and what
// the start of a drag would each show. The first change, or empty.
std::string touchAt(Harness& harness, Witness& witness, Vec2 at) {
  harness.press(at);
  std::string what = witness.change();
  if (what.empty()) what = witness.changeWithin(5);
  harness.moveTo(at + Vec2(12, 12));
  if (what.empty()) what = witness.change();
  harness.moveTo(at + Vec2(24, 24));
  if (what.empty()) what = witness.change();
  harness.release();
  if (what.empty()) what = witness.change();
  if (what.empty()) what = witness.changeWithin(framesOf(kAnswerSeconds));
  return what;
}

bool shownOnScreen(const Node* node) {
  for (const Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

// Where the player would try: a coarse grid over the screen, then the middle
// of everything drawn on it, top-most first (a small button between the
// grid's points), each place once.
std::vector<Vec2> placesToTry(const Harness& harness) {
  std::vector<Vec2> places;
  for (float y = 64; y < 1024; y += 128)
    for (float x = 48; x < 768; x += 96) places.push_back({x, y});
  const size_t grid = places.size();
  std::vector<Node*> nodes = harness.nodes();
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    const engine::Size size = (*node)->getContentSize();
    if (size.width <= 0 || size.height <= 0 || !shownOnScreen(*node)) continue;
    const Vec2 middle = Harness::worldPointIn(*node, {size.width / 2, size.height / 2});
    if (middle.x < 0 || middle.y < 0 || middle.x > 768 || middle.y > 1024) continue;
    const bool tried = std::any_of(places.begin() + long(grid), places.end(), [&](Vec2 place) {
      return std::abs(place.x - middle.x) < 8 && std::abs(place.y - middle.y) < 8;
    });
    if (!tried) places.push_back(middle);
  }
  return places;
}

}  // namespace

GoOnProbe probePlayerCanGoOn(Harness& harness) {
  for (int finger = 0; finger < 5; ++finger) harness.release(finger);
  harness.runFor(kQuietSeconds);
  if (engine::Director::getInstance()->isEnded()) return {true, "the game ended by itself"};
  Witness witness(harness);
  harness.back();
  std::string what = witness.change();
  if (what.empty()) what = witness.changeWithin(framesOf(kLeavingSeconds));
  if (!what.empty()) return {true, "the back key " + what};
  for (Vec2 at : placesToTry(harness)) {
    if (std::string answer = touchAt(harness, witness, at); !answer.empty())
      return {true, "a touch at " + pointText(at) + " " + answer};
  }
  return {false,
          "neither the back key nor a tap or drag on a grid or on anything drawn changed the "
          "picture, the scene, a sound or a host call"};
}

bool playerCanGoOnAfterQuiet(Harness& harness) {
  return probePlayerCanGoOn(harness).canGoOn;
}

}  // namespace play
