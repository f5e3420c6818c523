/*
 * Plays the game one fixed frame at a time and records what it asks of the outside. Construction
 * replaces the shared engine and game state, installs the recorders and gives the director a view;
 * boot() then brings up the first scene. Touch helpers update a finger's slot, send the event
 * through one dispatch point and step a frame, so the game reacts before the next input. Scene
 * queries walk the live tree anew on each call, while the recorders keep adding until
 * clearRecords().
 */
#include "play_harness.h"

#include <cstdlib>
#include <filesystem>

#include "activities/level_routes.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/url_opener.h"
#include "engine/render/gl_view.h"
#include "game_state/globals.h"
#include "shell/engine_identity.h"
#include "shell/game_application.h"
#include "shell/level_routes.h"

namespace play {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFingers = 5;

std::string makeTemporaryDirectory() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "brindlemoor-play-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a mutable
  // string.
  if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path().string() + "/";
  return pattern + "/";
}

// A parent goes in before its children, so a search that takes the first match finds the outermost
// one on a branch. Sorting comes before the loop because it may reorder the very list the loop
// reads.
void collect(Node* node, std::vector<Node*>& out) {
  out.push_back(node);
  node->sortAllChildren();
  for (Node* child : node->getChildren()) collect(child, out);
}

}  // namespace

Harness::Harness() : Harness(Options{}) {}

// fingers_ gets its full size here and is not resized later: events carry pointers into it.
Harness::Harness(Options options) : fingers_(kMaxFingers), down_(kMaxFingers, false) {
  // The game starts as the module starts it; a stand-in table the test
  // program was given stays.
  engine::EngineConfig identity = shell::engineIdentity();
  // Read before setEngineConfig replaces the whole configuration, or the value would be lost.
  identity.placeholderTablePath = engine::engineConfig().placeholderTablePath;
  engine::setEngineConfig(identity);
  engine::Director::resetInstance();
  resetGameGlobals();
  shell::resetLevelRoutes();
  engine::Random::shared().seed(options.seed);
  // This callback and the URL opener below capture `this`, so the destructor has to remove both.
  engine::jni::setCallObserver(
      [this](const engine::jni::StaticCall& call) { hostCalls_.push_back(call); });
  writablePath_ = makeTemporaryDirectory();
  engine::FileUtils::getInstance()->setWritablePath(writablePath_);
  engine::SettingsStore::resetInstance();
  engine::setURLOpenerForTesting([this](const std::string& url) {
    openedUrls_.push_back(url);
    return true;
  });
  engine::AudioEngine::resetInstance();
  auto recorder = std::make_unique<engine::RecordingAudioBackend>();
  // The pointer is taken before the move, which hands ownership to the audio engine; audio_ only
  // borrows the recorder.
  audio_ = recorder.get();
  engine::AudioEngine::getInstance()->setBackend(std::move(recorder));
  // The application finds a view already there and keeps it, as on a device.
  const engine::Size design{768, 1024};
  engine::View* view =
      options.render ? engine::HeadlessGLView::create("AndroidSampleProject", options.frameSize)
                     : nullptr;
  // Used when drawing is off, and also when no headless GL view could be made, so play goes on
  // without pixels.
  if (!view) view = engine::View::create("AndroidSampleProject", options.frameSize);
  // Touches stay in 768 x 1024 whatever the frame size: on a 192 x 256 frame, four design units
  // fall on one pixel each way.
  view->setDesignResolutionSize(design, engine::ResolutionPolicy::ExactFit);
  engine::Director::getInstance()->setView(view);
}

Harness::~Harness() {
  engine::Director::resetInstance();
  engine::jni::setCallObserver(nullptr);
  resetGameGlobals();
  shell::resetLevelRoutes();
  engine::AudioEngine::resetInstance();
  engine::setURLOpenerForTesting({});
  engine::SettingsStore::resetInstance();
  // With an error code, a file system failure is reported without an exception, which would end
  // the program if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(writablePath_, ignored);
}

void Harness::boot() {
  installLevelRoutes();
  appInitEntry();
  // Looked up only after the entry has run; with no application the launch is skipped, but the
  // frame below still plays.
  if (engine::Application* app = engine::Application::getInstance()) app->onLaunch();
  step();
}

// The other timing and input helpers advance through here, so the observer misses no frame. Game
// time moves by a fixed amount, whatever the real time taken; a count of zero or less does
// nothing.
void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine::Director::getInstance()->mainLoop(kFrame);
    if (frameObserver_) frameObserver_();
  }
}

void Harness::runFor(float seconds) {
  // Adding a half rounds to the nearest frame: 0.33 s is 19.8 frames and plays 20, where plain
  // truncation would play 19.
  step(static_cast<int>(seconds * 60 + 0.5f));
}

// The step comes before the check, so a condition that already holds still costs one frame. A
// limit that rounds to zero frames returns false without asking `done`.
bool Harness::runUntil(const std::function<bool()>& done, float maxSeconds) {
  const int frames = static_cast<int>(maxSeconds * 60 + 0.5f);
  for (int i = 0; i < frames; ++i) {
    step();
    if (done()) return true;
  }
  return false;
}

// Began starts the finger's slot over with a new Touch; the later phases move the one already
// there.
void Harness::sendTouch(engine::TouchPhase phase, int finger, Vec2 at) {
  if (finger < 0 || finger >= kMaxFingers) return;
  engine::Touch& touch = fingers_[finger];
  if (phase == engine::TouchPhase::Began) {
    touch = engine::Touch(finger, at);
  } else {
    touch.moveTo(at);
  }
  dispatchTouches(phase, {&touch});
}

// A route replaces the direct dispatch, so it must pass the event on for the game to see it. The
// touches point into fingers_, which later events overwrite, so a route that keeps one needs a
// copy.
void Harness::dispatchTouches(engine::TouchPhase phase,
                              const std::vector<engine::Touch*>& touches) {
  if (route_.touches) {
    route_.touches(phase, touches);
    return;
  }
  engine::Director::getInstance()->getEventDispatcher()->dispatchTouches(phase, touches);
}

void Harness::dispatchKey(engine::KeyCode key, bool pressed) {
  if (route_.key) {
    route_.key(key, pressed);
    return;
  }
  engine::Director::getInstance()->getEventDispatcher()->dispatchKey(key, pressed);
}

// Tells what the harness has sent, not whether the game took the touch; an index outside the range
// is simply not down.
bool Harness::fingerDown(int finger) const {
  return finger >= 0 && finger < kMaxFingers && down_[static_cast<size_t>(finger)];
}

void Harness::press(Vec2 at, int finger) {
  if (finger < 0 || finger >= kMaxFingers) return;
  down_[finger] = true;
  sendTouch(engine::TouchPhase::Began, finger, at);
  step();
}

// A finger that is not down is ignored and no frame passes, unlike moveFingers, which steps even
// when it sent nothing.
void Harness::moveTo(Vec2 at, int finger) {
  if (finger < 0 || finger >= kMaxFingers || !down_[finger]) return;
  sendTouch(engine::TouchPhase::Moved, finger, at);
  step();
}

void Harness::moveFingers(const std::vector<std::pair<int, Vec2>>& moves) {
  std::vector<engine::Touch*> touches;
  for (const auto& [finger, at] : moves) {
    if (finger < 0 || finger >= kMaxFingers || !down_[finger]) continue;
    // Positions all change before the one dispatch, so a handler looking at the first finger
    // already sees the second in its new place.
    fingers_[finger].moveTo(at);
    touches.push_back(&fingers_[finger]);
  }
  if (!touches.empty()) dispatchTouches(engine::TouchPhase::Moved, touches);
  step();
}

void Harness::release(int finger) {
  if (finger < 0 || finger >= kMaxFingers || !down_[finger]) return;
  // Cleared before the event goes out, so fingerDown() is already false while the game handles the
  // lift.
  down_[finger] = false;
  sendTouch(engine::TouchPhase::Ended, finger, fingers_[finger].getLocation());
  step();
}

void Harness::cancel(int finger) {
  if (finger < 0 || finger >= kMaxFingers || !down_[finger]) return;
  down_[finger] = false;
  sendTouch(engine::TouchPhase::Cancelled, finger, fingers_[finger].getLocation());
  step();
}

// Takes two frames, one after the press and one after the lift.
void Harness::tap(Vec2 at, int finger) {
  press(at, finger);
  release(finger);
}

// A path of three points takes four frames: the press, two moves and the lift.
void Harness::drag(const std::vector<Vec2>& path, int finger) {
  if (path.empty()) return;
  press(path.front(), finger);
  for (size_t i = 1; i < path.size(); ++i) moveTo(path[i], finger);
  release(finger);
}

void Harness::drag(Vec2 from, Vec2 to, int moves, int finger) {
  std::vector<Vec2> path{from};
  // From (0, 0) to (100, 0) in 4 moves gives x = 25, 50, 75, 100. With `moves` at zero the path is
  // just `from`, a tap.
  for (int i = 1; i <= moves; ++i) path.push_back(from + (to - from) * (float(i) / moves));
  drag(path, finger);
}

Vec2 Harness::worldPointOf(const Node* node) {
  return worldPointIn(node, node->getAnchorPointInPoints());
}

Vec2 Harness::worldPointIn(const Node* node, Vec2 local) {
  return node->getNodeToWorldTransform().apply(local);
}

// The touch goes to a point, not to the node, so something lying on top may take it. A null node
// sends nothing and no frame passes.
void Harness::tapNode(const Node* node, int finger) {
  if (!node) return;
  const engine::Size size = node->getContentSize();
  tap(worldPointIn(node, {size.width / 2, size.height / 2}), finger);
}

// Both halves go out before the step, so no frame runs with the key held.
void Harness::key(engine::KeyCode key) {
  dispatchKey(key, true);
  dispatchKey(key, false);
  step();
}

void Harness::back() {
  key(engine::KeyCode::Back);
}

engine::Scene* Harness::scene() const {
  return engine::Director::getInstance()->getRunningScene();
}

// A snapshot of pointers the scene graph owns; a later step may remove nodes, so ask again after
// stepping.
std::vector<Node*> Harness::nodes() const {
  std::vector<Node*> out;
  if (engine::Scene* running = scene()) collect(running, out);
  return out;
}

std::vector<Node*> Harness::findAll(const std::function<bool(const Node*)>& match) const {
  std::vector<Node*> out;
  for (Node* node : nodes())
    if (match(node)) out.push_back(node);
  return out;
}

// When several nodes share a tag, the first in the walk wins.
Node* Harness::findByTag(int tag) const {
  for (Node* node : nodes())
    if (node->getTag() == tag) return node;
  return nullptr;
}

engine::RecordingAudioBackend& Harness::audio() const {
  return *audio_;
}

std::vector<std::string> Harness::effectsPlayed() const {
  std::vector<std::string> files;
  for (const auto& call : audio_->callsOf(engine::AudioCall::Kind::PlayEffect))
    files.push_back(call.file);
  return files;
}

bool Harness::played(const std::string& file) const {
  for (const std::string& f : effectsPlayed())
    if (f == file) return true;
  return false;
}

std::vector<uint8_t> Harness::framePixels() const {
  // The cast gives null for a view that is not a GLView, or for none, and the result is then
  // empty.
  auto* view = dynamic_cast<engine::GLView*>(engine::Director::getInstance()->getView());
  return view ? view->readPixels() : std::vector<uint8_t>{};
}

bool Harness::saveScreenshot(const std::string& path) const {
  auto* view = dynamic_cast<engine::GLView*>(engine::Director::getInstance()->getView());
  return view && view->saveScreenshot(path);
}

std::vector<std::string> Harness::hostMethodsCalled() const {
  std::vector<std::string> methods;
  for (const auto& call : hostCalls_) methods.push_back(call.method);
  return methods;
}

bool Harness::hostCalled(const std::string& method) const {
  for (const auto& call : hostCalls_)
    if (call.method == method) return true;
  return false;
}

std::vector<std::string> Harness::screenViews() const {
  std::vector<std::string> views;
  for (const auto& call : hostCalls_) {
    if (call.method != "sendScreen" || call.arguments.empty()) continue;
    // get_if gives null for an argument of another type, so such a call is passed over.
    if (const auto* name = std::get_if<std::string>(&call.arguments.front().value))
      views.push_back(*name);
  }
  return views;
}

// Only the records go; the scene, the fingers and the written files stay as they are.
void Harness::clearRecords() {
  audio_->clear();
  openedUrls_.clear();
  hostCalls_.clear();
}

}  // namespace play
