#pragma once

#include <array>

#include "activities/cleaning/phase2_tables.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class ParticleSystem;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine
class Character;
class ParticleSetup;
class WellDonePopup;

// What the second phase counts; tests read it.
struct Phase2State {
  int magnifierHeld = 0;
  int bottleHeld = 0;
  int showerHeld = 0;
  int towelHeld = 0;
  int combHeld = 0;
  int capHeld = 0;
  int magnifierOpen = 0;
  bool magnifierBusy = false;
  int magnifierDone = 0;
  int germsKilled = 0;
  int rubMode = 0;
  int rubDots = 0;
  int dropsWiped = 0;
  int tanglesCombed = 0;
  int loopReady = 1;
  unsigned effectId = 0;
  unsigned rubSoundId = 0;
  engine::Vec2 touchPoint;
};

// Level 5, second phase: the hair. Magnifier and germs, oil, rub, shower,
// towel, the cap with its clock, and the comb, in a fixed order; then the
// well-done popup.
class second_view : public engine::Layer {
 public:
  static engine::Scene* scene();
  static second_view* create();
  bool init() override;
  // The back key does nothing here (the heroine's own handler cuts sounds).
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // --- the steps' scheduled work ----------------------------------------------
  // The names are the game's own; each line says what the call does.
  void aw_what_are_this();         // keys on; the opening voice
  void EnableKeyBack();            // the back key may act
  void set_touch();                // input back on
  void so_many_lice();             // the magnifier dropped: the lice voice
  void first_tool_set_position();  // the magnifier dropped: tool 1 hides
  void lice_hide();                // every 0.3 s: tapped germs hide; the hunt ends
  void magni_layer_complete();     // step 1 (the germs) closes
  void hair_animation_call();      // a pour: the bottle's pouring animation
  void comb_sound_stop();          // the pour's or the stroke's loop stops
  void sound_flag_method();        // a pour done: the next loop may start
  void bottle_anim_complete();     // step 2 closes once all three spots are poured
  void dot_count_method();         // every frame: step 3 closes at 52 rub dots
  void water_drop_show();          // every 0.55 s of washing: step 4 closes when the mask is out
  void drop_particle_show();       // every frame: step 5 closes at 36 wiped drops
  void clock_method();             // every frame: step 6 closes when the clock goes round
  void comb_particle();            // a stroke done: step 7 closes at 5 strokes
  void level_complete_particle();  // the last voice, the burst, the popup's timer
  void onShowWellDone();
  void onBackToLevels();

  // --- what tests look at -------------------------------------------------------
  const Phase2State& state() const { return state_; }
  Character* heroine() const { return heroine_; }
  engine::Sprite* levelButton() const { return levelButton_; }
  engine::Layer* panel() const { return panel_; }
  engine::Sprite* icon(int tool) const { return icons_[static_cast<size_t>(tool - 1)]; }
  engine::Sprite* tool(int tool) const { return tools_[static_cast<size_t>(tool - 1)]; }
  engine::Layer* magnifierLayer() const { return magnifierLayer_; }
  engine::Sprite* closeButton() const { return closeButton_; }
  engine::Sprite* germ(int i) const { return germs_[static_cast<size_t>(i)]; }
  engine::Sprite* louse(int i) const { return lice_[static_cast<size_t>(i)]; }
  engine::Sprite* tangle(int i) const { return tangles_[static_cast<size_t>(i)]; }
  engine::Sprite* oilMark(int i) const { return oilMarks_[static_cast<size_t>(i)]; }
  engine::Sprite* oilPuddle(int i) const { return oilPuddles_[static_cast<size_t>(i)]; }
  engine::Sprite* combHint(int i) const { return combHints_[static_cast<size_t>(i)]; }
  engine::Sprite* rubDot(int i) const { return rubDots_[static_cast<size_t>(i)]; }
  engine::Sprite* drop(int i) const { return drops_[static_cast<size_t>(i)]; }
  engine::Sprite* oilMask() const { return oilMask_; }
  engine::Sprite* headCap() const { return headCap_; }
  engine::Sprite* clock() const { return clock_; }
  engine::Sprite* clockHand() const { return clockHand_; }
  engine::Sprite* rubMark() const { return rubMark_; }
  engine::Node* hairSnapshot() const { return hairSnapshot_; }
  engine::RenderTexture* hairPicture() const { return hairPicture_; }
  ParticleSetup* particles() const { return particles_; }

 private:
  // Set-up.
  void createButtons();
  void createPanel();
  void createHeadParts();
  void createMagnifier();
  void createHeadHints();
  void createRubDots();
  void createDrops();
  void createProbesAndCap();
  void createClock();
  void createHairSnapshot();
  void addListeners();
  engine::Sprite* headSprite(const char* file, engine::Vec2 at, int z);

  void later(float delay, const char* key, void (second_view::*op)());
  void every(float interval, const char* key, void (second_view::*op)());
  void toolBurst(engine::Vec2 at);
  void showButtons(bool shown);
  void startLoop(const char* file, unsigned& id);
  void startDripping(int drop);

  // Touch start.
  bool pressLevelButton();
  void pickTools();
  bool iconReady(int tool, int above) const;
  void tapGerms();

  // Touch moves.
  void rub(engine::Touch* touch);
  void paintSnapshot(engine::Vec2 from, engine::Vec2 to);
  void moveMagnifier();
  void moveBottle();
  void pour(int mark);
  void moveShower();
  void moveTowel();
  void moveComb();
  void stroke(const phase2::CombStroke& stroke);
  void moveCap();

  // Touch end.
  void releaseTools();

  Phase2State state_;
  engine::RefPtr<engine::EventListenerKeyboard> keypadListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;

  ParticleSetup* particles_ = nullptr;
  engine::Sprite* levelButton_ = nullptr;
  std::array<engine::Sprite*, 2> parkedButtons_{};
  engine::Sprite* background_ = nullptr;
  Character* heroine_ = nullptr;
  engine::Layer* panel_ = nullptr;
  std::array<engine::Sprite*, phase2::kToolCount> icons_{};
  std::array<engine::Sprite*, phase2::kToolCount> tools_{};
  engine::ParticleSystem* spray_ = nullptr;
  engine::Layer* magnifierLayer_ = nullptr;
  engine::Sprite* closeButton_ = nullptr;
  std::array<engine::Sprite*, phase2::kGermCount> germs_{};
  std::array<engine::Sprite*, phase2::kLouseCount> lice_{};
  engine::Sprite* magnifierRing_ = nullptr;
  std::array<engine::Sprite*, phase2::kOilSpotCount> oilMarks_{};
  std::array<engine::Sprite*, phase2::kOilSpotCount> oilPuddles_{};
  engine::Sprite* rubMark_ = nullptr;
  std::array<engine::Sprite*, phase2::kRubDotCount> rubDots_{};
  std::array<engine::Sprite*, phase2::kDropCount> drops_{};
  std::array<engine::Sprite*, phase2::kTangleCount> tangles_{};
  std::array<engine::Sprite*, phase2::kCombHintCount> combHints_{};
  engine::Sprite* capHint_ = nullptr;
  engine::Sprite* showerProbe_ = nullptr;
  engine::Sprite* combProbe_ = nullptr;
  engine::Sprite* towelProbe_ = nullptr;
  engine::Sprite* rubProbe_ = nullptr;
  engine::Sprite* brush_ = nullptr;
  engine::Sprite* headCap_ = nullptr;
  engine::Sprite* clock_ = nullptr;
  engine::Sprite* clockHand_ = nullptr;
  engine::Sprite* oilMask_ = nullptr;
  // The hair snapshot: the render texture when drawing is available, else
  // a plain node that keeps its place and visibility.
  engine::Node* hairSnapshot_ = nullptr;
  engine::RenderTexture* hairPicture_ = nullptr;
  WellDonePopup* popup_ = nullptr;
};
