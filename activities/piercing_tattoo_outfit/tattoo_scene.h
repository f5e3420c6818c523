#pragma once

#include <array>
#include <functional>
#include <string>

#include "activities/piercing_tattoo_outfit/tattoo_config.h"
#include "activities/piercing_tattoo_outfit/tattoo_design_host.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/layer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"

// The nodes of a tattoo level. All belong to the scene graph; these are plain
// pointers into it. Arrays of tools and colours are indexed from 1.
struct TattooNodes {
  engine::Sprite* background = nullptr;
  engine::Sprite* levelButton = nullptr;
  engine::Sprite* doneButton = nullptr;
  engine::Layer* panelLayer = nullptr;
  engine::Layer* heroineLayer = nullptr;
  std::array<engine::Sprite*, tattoo::kToolCount + 1> toolIcons{};
  std::array<engine::Sprite*, tattoo::kStrip + 1> toolInHand{};
  engine::Sprite* dirtOverlay = nullptr;
  engine::Sprite* cottonTarget = nullptr;
  engine::Sprite* stripCompanion = nullptr;
  engine::Sprite* peelMarker = nullptr;  // none until the stuck strip is touched
  engine::Sprite* heroineSprite = nullptr;
  engine::Sprite* faceSprite = nullptr;  // the back only
  engine::Sprite* stencilSprite = nullptr;
  engine::RenderTexture* snapshotTexture = nullptr;  // the back only

  engine::ClippingNode* tattooClip = nullptr;
  engine::Sprite* tattooSprite = nullptr;
  engine::Sprite* zoomPanel = nullptr;
  std::array<engine::Sprite*, tattoo::kColourCount + 1> colourThumbs{};
  engine::Sprite* nextArrow = nullptr;
  engine::Sprite* previousArrow = nullptr;
  engine::Sprite* colourDoneButton = nullptr;
  engine::Sprite* designOverlay = nullptr;  // none until the picker first opens
};

// What the procedure has reached.
struct TattooState {
  int currentTool = 0;  // 0 none, 1 cotton, 2 strip, 3 design
  bool toolFollowsFinger = false;
  bool effectPlaying = false;
  unsigned effectId = 0;  // the last rub or release sound
  bool cottonDone = false;
  bool stripDone = false;
  bool colourDone = false;
  bool completionScheduled = false;
  bool wellDonePending = false;  // Done tapped: the popup is on its way

  int tagFloor = tattoo::kFirstTattooTag;
  int nextTag = tattoo::kFirstTattooTag;
  int selectedTag = 0;  // the tattoo the zoom panel acts on
  bool tattooGrabbed = false;
  int colourPage = 0;
};

// The tattoo procedure on one body: cotton, wax strip, then a design from the
// picker, coloured and placed. The two levels are thin classes over this one
// with their own table of values (tattoo_config.h).
class TattooScene : public engine::Layer, public TattooDesignHost {
 public:
  bool init() override;
  void onExit() override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // --- the procedure ------------------------------------------------------
  void play_vocal();
  void call_hint();
  void phase_Done();
  void setIsSFX();
  void Start_Vocal();
  void EnabledKeyBack();
  void onEnableInput();
  void onShowWellDone();
  void onBackToLevels();
  void onWaxStripPeeled();
  void onTattooComplete();

  // --- the design, its colour and its place -------------------------------
  void sticker() override;
  void popup_Close() override;
  void AddSticker(const std::string& file);
  void CreateZoomINOUTPanel();
  void HidePanel();
  void ShowPanel(int tag);
  void open_color_panel();
  void Next_prev_btn();
  void done_Action();
  void onUnblockTouches();
  // Closes an open picker without a choice and lifts its input block.
  void closePicker();

  // --- what tests look at -------------------------------------------------
  const tattoo::TattooConfig& config() const { return *config_; }
  const TattooNodes& nodes() const { return nodes_; }
  const TattooState& state() const { return state_; }
  engine::Sprite* tattooWithTag(int tag) const;

 protected:
  explicit TattooScene(const tattoo::TattooConfig& config) : config_(&config) {}
  // The body's own extras (the back's face, snapshot and brushes), after the
  // heroine is laid out.
  virtual void addHeroineExtras() {}
  // The tall layout of those extras.
  virtual void tallHeroineExtras() {}
  // What the Done and level buttons stop besides the scene's own work.
  void stopEverything();
  // A closure on the scene layer after `seconds`, dropped by stopEverything.
  void later(float seconds, std::function<void()> work);

  TattooNodes nodes_;
  TattooState state_;

 private:
  void buildButtons();
  void buildPanel();
  void buildHeroine();
  void buildColourPage();
  void buildTattooClip();
  void listen();
  void tallLayout();

  // Touch start, one step each.
  bool buttonsTouched(engine::Vec2 point);
  void colourPageControls(engine::Vec2 point);
  void colourThumbsTouched(engine::Vec2 point);
  void toolPick(engine::Vec2 point);
  void stuckStripTouched(engine::Vec2 point);
  bool tattooGrab(engine::Vec2 point);
  void zoomButtons(engine::Vec2 point);
  void designTool(engine::Vec2 point);

  // Touch move.
  void tattooDrag(engine::Vec2 point);
  void moveCotton(engine::Vec2 point);
  void moveStrip(engine::Vec2 point);
  void startPeel();
  void completeCotton();
  // Touch end.
  void tattooRelease();

  void setButtonsShown(bool shown);
  void toolBurst(engine::Vec2 at, float delay);
  void hint(const tattoo::HintStroke& stroke);
  engine::Vec2 layerPoint(const engine::Touch* touch) const;
  HintAnimation* hints() const;

  const tattoo::TattooConfig* config_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
};
