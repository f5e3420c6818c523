/*
 * Polls once a frame until the host has allowed the promotion picture and its file decodes, then
 * shows it and stops polling. The sprite starts empty and hidden, and the touch handler reports a
 * tap only while it is visible. A file that fails to decode is dropped from the texture cache and
 * remembered by path, which paces the next attempts.
 */
#include "shell/more_app_btn_common.h"

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "toolkit/hit_test.h"

namespace {

constexpr const char* kTag = "MoreAppBTNCommon";
// A file the host is still writing fails to decode; it is tried again after
// this pause, not every frame.
constexpr float kRetrySeconds = 1.0f;

}  // namespace

MoreAppBTNCommon* MoreAppBTNCommon::create() {
  return engine::createInitialized<MoreAppBTNCommon>();
}

bool MoreAppBTNCommon::init() {
  if (!ScreenLayer::init()) return false;
  announceScreen("MoreAppBTNCommon");
  image_ = engine::Sprite::create();
  // Far outside the screen until the owner places it through image().
  image_->setPosition(100000, 100000);
  image_->setVisible(false);
  addChild(image_, 20);
  addTouchListener();
  scheduleUpdate();
  return true;
}

// The pause holds back only the path that failed. After a failure retryIn_ is 1.0, so at 0.25 s a
// frame three frames return early and the fourth tries again; a new MoreAppPath is tried at once.
void MoreAppBTNCommon::update(float dt) {
  if (retryIn_ > 0) {
    retryIn_ -= dt;
    if (retryIn_ > 0 && MoreAppPath == failedPath_) return;
  }
  // Once the picture is up, later changes of the path or the host's flag are no longer looked at.
  if (tryShowImage()) unscheduleUpdate();
}

bool MoreAppBTNCommon::tryShowImage() {
  if (!isMoreAppShowFromService || MoreAppPath.empty()) return false;
  if (!engine::FileUtils::getInstance()->isFileExist(MoreAppPath)) return false;
  engine::TextureCache& cache = engine::TextureCache::getInstance();
  engine::Texture2D* texture = cache.addImage(MoreAppPath);
  if (texture->isPlaceholder()) {
    // Not cached, so the file is read afresh once the host has finished it.
    cache.removeTexture(texture);
    // Retries repeat about once a second, so the warning is logged only for the first failure in a
    // row of one path.
    if (failedPath_ != MoreAppPath) {
      engine::log::warning(kTag, "promotion image %s cannot be shown yet", MoreAppPath.c_str());
    }
    failedPath_ = MoreAppPath;
    retryIn_ = kRetrySeconds;
    return false;
  }
  image_->setTextureResettingRect(texture);
  image_->setVisible(true);
  return true;
}

bool MoreAppBTNCommon::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 point = recordTouch(touch);
  if (image_->isVisible() && boxHolds(image_, point)) {
    engine::log::debug(kTag, "imgMoreAppBTN Touch");
    demoClass::MoreAppBTNOnClickListener(false);
  }
  return true;
}

void MoreAppBTNCommon::onTouchEnded(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 point = recordTouch(touch);
  engine::log::debug(kTag, "%f,%f", point.x, point.y);
}
