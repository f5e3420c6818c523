/*
 * Plays a timed interlude and then opens the introduction popup. Everything is set up in init: the
 * pictures, their looping actions, the bar and the timer that calls Redirect. Nothing waits for
 * real loading; the bar and the redirect merely share the same 3.2 s schedule.
 */
#include "shell/loading_scene.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "shell/design_factors.h"
#include "shell/introduction_popup.h"
#include "shell/scene_change.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/text_format.h"

namespace {

// The left edges of the nine text pieces before the layout's shift.
constexpr std::array<float, LoadingScene::kTextPieces> kPieceX = {263, 322, 397, 468, 511,
                                                                  569, 644, 710, 762};
// Moves the group left and up, leaving the background in place. At a factor of 1 the first text
// piece goes from x 263 to 143.
constexpr float kLayoutShift = 120;

}  // namespace

engine::Scene* LoadingScene::createScene() {
  return sceneWithLayer<LoadingScene>();
}

LoadingScene* LoadingScene::create() {
  return engine::createInitialized<LoadingScene>();
}

bool LoadingScene::init() {
  if (!ScreenLayer::init()) return false;
  const shell::DesignFactors f = shell::designFactors();
  const float shiftX = kLayoutShift * f.sx;
  const float shiftY = kLayoutShift * f.sy;
  announceScreen("LoadingScene");

  background_ = addPicture("Loading_BG.png", {384, 512});
  remote_ = addPicture("Loading_Remote.png", {516 - shiftX, 594 + shiftY});
  // One cycle lasts 3 s: a 0.5 s wait and five 0.5 s scalings. It ends at the average factor, the
  // scale addPicture gave the sprite, so the repeat shows no jump.
  remote_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::DelayTime::create(0.5), engine::ScaleTo::create(0.5, 1.1f * f.avg()),
      engine::ScaleTo::create(0.5, f.sx, 1.1f * f.sy),
      engine::ScaleTo::create(0.5, 1.1f * f.sx, f.sy),
      engine::ScaleTo::create(0.5, f.sx, 1.1f * f.sy), engine::ScaleTo::create(0.5, f.avg()))));
  shadow_ = addPicture("Loading_Shadow.png", {513 - shiftX, 366 + shiftY});
  for (int piece = 1; piece <= kTextPieces; ++piece) {
    const auto index = static_cast<size_t>(piece - 1);
    // Kept as the piece's resting place, which textPiecePosition hands out while the sprite itself
    // is jumping.
    piecePositions_[index] = {kPieceX[index] - shiftX, 433 + shiftY};
    pieces_[index] =
        addPicture(getFormatedString("Loading_Text_%d.png", piece), piecePositions_[index]);
  }
  progressBackground_ = addPicture("Loading_ProgressBG.png", {523 - shiftX, 170 + shiftY});

  progress_ = engine::ProgressTimer::create(engine::Sprite::create("Loading_Progress.png"));
  progress_->setPosition(523 * f.sx - kLayoutShift, 148 * f.sy + kLayoutShift);
  progress_->setAnchorPoint({0.5f, 0});
  progress_->setScale(f.avg());
  progress_->setType(engine::ProgressTimer::Type::Bar);
  // A midpoint at the left edge with change along x alone makes the bar grow from left to right at
  // full height.
  progress_->setMidpoint({0, 1});
  progress_->setBarChangeRate({1, 0});
  addChild(progress_, 3);
  // 0.2 s of waiting and 3 s of filling end at 3.2 s, just when Redirect fires; change one and the
  // other must follow.
  progress_->runAction(engine::Sequence::create(engine::DelayTime::create(0.2),
                                                engine::ProgressFromTo::create(3.0, 0, 100)));

  caption_ = addPicture("Loading_Text.png", {518 - shiftX, 232 + shiftY});
  scheduleOnce([this](float) { Redirect(); }, 3.2f, "Redirect");
  startTextPieceJumps();

  addKeyListener();
  scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
  addTouchListener();
  setEventDispatching(true);
  // Comes after the listener is added, so the screen ends init with touch off.
  setTouchEnabled(false);
  return true;
}

// Children share the default depth, so the order of the calls is the drawing order and the
// background has to come first. The bar is added apart from this, at depth 3, to lie on top.
engine::Sprite* LoadingScene::addPicture(const std::string& file, engine::Vec2 position) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(position);
  sprite->setScale(shell::designFactors().avg());
  addChild(sprite);
  return sprite;
}

// Each piece keeps its own wait, so the pieces jump on their own rhythms; the
// jump up and the drop back cancel, so they never drift.
void LoadingScene::startTextPieceJumps() {
  const shell::DesignFactors f = shell::designFactors();
  for (engine::Sprite* piece : pieces_) {
    const float wait = engine::Random::shared().uniformReal(1.2f, 2.0f);
    // With a wait of 1.5 s a cycle takes 1.9 s: the piece stretches to 1.3 times its height while
    // rising 10 points along an arc, then zero-length actions undo both at once.
    piece->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(wait),
        engine::Spawn::create(engine::ScaleTo::create(0.4, f.sx, 1.3f * f.sy),
                              engine::JumpBy::create(0.4, engine::Vec2(0, 10), 25, 1)),
        engine::Spawn::create(engine::JumpBy::create(0, engine::Vec2(0, -10), 10, 1),
                              engine::ScaleTo::create(0, f.sx, f.sy)))));
  }
}

void LoadingScene::Redirect() {
  shell::changeScene(IntroductionPopup::createScene(), shell::TransitionKind::RoundFade, 1.0f);
}

void LoadingScene::EnabledKeyBack() {
  setKeyEnabled(true);
}
