#pragma once

#include <array>
#include <vector>

#include "activities/piercing_tattoo_outfit/dressed_character.h"
#include "activities/piercing_tattoo_outfit/photo_shoot_tables.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/render_texture.h"

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

// Level 13, the photo shoot: the heroine in the dress-up's outfit on one of
// three backdrops, six light effects to switch on and off, and a camera
// button that saves the frame as a picture and shows it in a spinning frame.
// The level has no end; the level button is the way out.
class Photo_shoot : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static Photo_shoot* create();
  bool init() override;
  void onExit() override;

  void onTouchBegan(engine::Vec2 world);
  void onTouchMoved(engine::Vec2 world);
  void onTouchEnded(engine::Vec2 world);

  void Character_create();
  // Opens the background chooser.
  void create_bg_layer();
  // Slide the effect buttons in and out.
  void buttons_in();
  void buttons_out();
  // Captures the frame without the buttons and saves it; show_Photo follows
  // on the next frame.
  void take_Photo();
  void show_Photo();
  // One more sparkle, at the next of the four points.
  void partical_two_method();
  void PlayVocal();
  void setVocal();
  void EnableTouch();
  void Start_Vocal();
  void eye_open_animation();
  void eye_close_animation();
  void EnabledKeyBack();
  void onBackToLevels();

  // --- what tests look at -------------------------------------------------
  const dressed_character::DressedCharacter& character() const { return character_; }
  engine::Sprite* background() const { return background_; }
  engine::Sprite* levelButton() const { return levelButton_; }
  engine::Sprite* backgroundButton() const { return backgroundButton_; }
  engine::Sprite* effectsButton() const { return effectsButton_; }
  engine::Sprite* photoButton() const { return photoButton_; }
  engine::Sprite* effectButton(int k) const { return effectButtons_[static_cast<size_t>(k - 1)]; }
  engine::ParticleSystem* effectSystem(int k, int i = 0) const;
  engine::Sprite* chooserPanel() const { return chooserPanel_; }
  engine::Sprite* chooserIcon(int k) const { return chooserIcons_[static_cast<size_t>(k - 1)]; }
  engine::Sprite* photoFrame() const { return photoFrame_; }
  engine::Sprite* closeButton() const { return closeButton_; }
  engine::Sprite* photo() const { return photo_; }
  bool photoShown() const { return photoShown_; }
  // Whether the last photo reached its file.
  bool photoSaved() const { return photoSaved_; }
  engine::RenderTexture* capture() const { return capture_.get(); }
  bool touchEnabled() const { return touchListener_ && touchListener_->isEnabled(); }
  int sparkleIndex() const { return sparkleIndex_; }

 private:
  void createButtons();
  void createEffects();
  bool tapControls();
  void tapEffectButton(int k);
  void tapChooserIcon(int k);
  void switchEffect(int k, bool on);
  void lockTouches(float seconds);
  void slideEffectButtons(bool in);
  // The controls a photo leaves out, and whether each was shown.
  std::vector<engine::Node*> controls() const;
  void closePhoto();

  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  bool photoShown_ = false;
  engine::Sprite* photoFrame_ = nullptr;
  engine::Sprite* closeButton_ = nullptr;
  engine::Sprite* photo_ = nullptr;
  engine::Sprite* backdrop_ = nullptr;
  engine::Sprite* levelButton_ = nullptr;
  int backgroundCount_ = 0;
  engine::Node* characterLayer_ = nullptr;
  engine::Sprite* chooserPanel_ = nullptr;
  std::array<engine::Sprite*, 3> chooserIcons_{};
  int sparkleIndex_ = 0;
  // A sparkle file that cannot end was refused (and said so once).
  bool sparkleRefused_ = false;
  unsigned praiseVoiceId_ = 0;
  std::array<engine::Sprite*, photo_shoot::kEffectCount> effectButtons_{};
  int praiseLock_ = 0;
  std::array<std::array<engine::ParticleSystem*, 3>, photo_shoot::kEffectCount> effectSystems_{};
  dressed_character::DressedCharacter character_;
  engine::Sprite* backgroundButton_ = nullptr;
  engine::Sprite* effectsButton_ = nullptr;
  engine::Sprite* photoButton_ = nullptr;
  engine::Vec2 touchPoint_;
  engine::Vec2 framePoint_;
  engine::Sprite* background_ = nullptr;
  // The last capture, kept until its photo is shown: it is the photo when
  // the file could not be written.
  engine::RefPtr<engine::RenderTexture> capture_;
  bool photoSaved_ = false;
};
