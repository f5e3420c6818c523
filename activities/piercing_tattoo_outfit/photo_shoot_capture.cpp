// The camera: the frame captured without the controls, saved as a picture
// file, and shown in a spinning frame until it is closed.

#include "activities/piercing_tattoo_outfit/photo_shoot.h"
#include "engine/actions/rotate.h"
#include "engine/actions/scale.h"
#include "engine/actions/spawn.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"

using namespace photo_shoot;

namespace {

constexpr const char* kTag = "Photo_shoot";
constexpr const char* kShowPhotoKey = "Photo_shoot.show_Photo";

}  // namespace

std::vector<engine::Node*> Photo_shoot::controls() const {
  std::vector<engine::Node*> nodes{backgroundButton_, effectsButton_, photoButton_, levelButton_};
  if (chooserPanel_) {
    nodes.push_back(chooserPanel_);
    nodes.insert(nodes.end(), chooserIcons_.begin(), chooserIcons_.end());
  }
  nodes.insert(nodes.end(), effectButtons_.begin(), effectButtons_.end());
  return nodes;
}

void Photo_shoot::take_Photo() {
  const std::string path = engine::RenderTexture::pathForFile(kPhotoFile);
  // Only the photo's own picture must be read afresh; the rest of the cache
  // stays warm.
  engine::TextureCache::getInstance().removeTextureForKey(path);
  capture_ = engine::RenderTexture::create(kPhotoWidth, kPhotoHeight);
  photoSaved_ = false;
  if (!capture_) {
    engine::log::error(kTag, "no render texture for the photo; none taken");
    return;
  }
  capture_->setPosition(kCentre);

  const std::vector<engine::Node*> hidden = controls();
  std::vector<bool> wasShown;
  for (engine::Node* node : hidden) {
    wasShown.push_back(node->isVisible());
    node->setVisible(false);
  }
  capture_->begin();
  capture_->drawNode(this);
  capture_->end();
  for (size_t i = 0; i < hidden.size(); ++i) hidden[i]->setVisible(wasShown[i]);

  photoSaved_ = capture_->saveToFile(kPhotoFile, engine::RenderTexture::Format::RGB);
  if (!photoSaved_)
    engine::log::error(kTag, "the photo could not be saved as %s; it is shown from memory",
                       path.c_str());
  scheduleOnce([this](float) { show_Photo(); }, 0, kShowPhotoKey);
}

void Photo_shoot::show_Photo() {
  photoShown_ = true;
  playEffectOnce(kCameraSound);
  // One frame at a time: a closed one is gone already, a stray one goes now.
  if (photoFrame_) photoFrame_->removeFromParent();
  photoFrame_ = createSprite(this, "Phase6_frame.png", kCentre, kFrameZ);
  photoFrame_->setTag(kFrameTag);
  closeButton_ = createSprite(photoFrame_, "Setting_close.png", kCloseAt, kCloseZ);
  closeButton_->setScale(kCloseScale);
  const engine::Size frameSize = photoFrame_->getContentSize();
  const engine::Vec2 middle{frameSize.width / 2, frameSize.height / 2};
  backdrop_ = createSprite(photoFrame_, "Complete_PopupBg.png", middle, -1);
  backdrop_->setScaleX(kBackdropScaleX);
  backdrop_->setScaleY(kBackdropScaleY);
  // The saved file when it was written; otherwise the capture itself, never
  // an older photo of the same name.
  if (photoSaved_) {
    photo_ = createSprite(photoFrame_, engine::RenderTexture::pathForFile(kPhotoFile), middle, -1);
  } else if (capture_) {
    photo_ = createSprite(photoFrame_, capture_->getTexture(), middle.x, middle.y, -1);
  } else {
    photo_ = nullptr;
  }
  if (photo_) {
    photo_->setScaleX(kPhotoScaleX);
    photo_->setScaleY(kPhotoScaleY);
    photo_->setRotation(0);
  }
  // A saved photo is read from its file; only a failed save needs the capture.
  if (photoSaved_) capture_.reset();
  photoFrame_->stopAllActions();
  photoFrame_->runAction(
      engine::Spawn::create(engine::ScaleTo::create(kFrameOpenSeconds, kFrameScaleX, kFrameScaleY),
                            engine::RotateBy::create(kFrameOpenSeconds, 360)));
}

// The frame vanishes at once; it goes from the tree with its full-screen
// photo, so photos taken one after another do not pile up.
void Photo_shoot::closePhoto() {
  playEffectOnce(kButtonSound);
  photoFrame_->setScale(0);
  backdrop_->setScale(0);
  photoShown_ = false;
  photoFrame_->removeFromParent();
  photoFrame_ = nullptr;
  closeButton_ = nullptr;
  photo_ = nullptr;
  backdrop_ = nullptr;
}
