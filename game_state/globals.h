#pragma once

#include <cstdint>
#include <string>

// The plain globals through which the scenes hand each other the current level,
// the level-selection page, the sound switches, the tall-layout values, the
// popup locks and the dress-up choices. Nothing here is saved; every launch
// starts from the initial values (resetGameGlobals restores them).
//
// The layer handles are plain pointers: the layer is a child of its scene and
// owned by it; the handle never retains it. A scene that keeps one must not
// let it be read after the scene is gone.

class WellDonePopup;
class HintAnimation;
class ParticleSetup;

// --- level flow -------------------------------------------------------------
extern int32_t touch_level;    // current level, 1 to 14
extern int32_t NextPrevCount;  // level-selection page, 0 to 3
// The well-done popup shows. It takes every new touch itself; levels check this
// so that a press already under way when it appeared does nothing more.
extern bool popup_open;

// --- sound switches (1 on, 0 off; not saved) -------------------------------
extern int32_t music;
extern int32_t effects;
extern int32_t sound_flag;  // read by the hair treatment; stays 1

// --- tall layout ------------------------------------------------------------
extern float BtnScaleY;  // height scale of the round buttons and their press effect
extern bool isIphone5;
extern int32_t I5_Height;
extern int32_t I5_Width;

// --- dress-up and photo -----------------------------------------------------
constexpr int kDressUpSlots = 50;
extern bool isFirstTime;
extern int32_t Maintain_bottom_tool[kDressUpSlots];  // item per category, elements 1 to 8
extern bool istop;
extern bool isbottom;
extern bool isdress;
extern float ColorPicker[kDressUpSlots];  // hue per category
extern int32_t panel_tool_touch;

// --- hairstyles -------------------------------------------------------------
extern int32_t WhichHairStyle;  // 1 to 10
extern int32_t click_cnt;       // picker page, 0 to 2

// --- tattoos ----------------------------------------------------------------
constexpr int kTattooViewSlots = 20;
extern int32_t selected_tag;
extern int32_t selectedtag_neck;
extern bool which_view[kTattooViewSlots];  // element 1 back scene, 2 neck scene
extern bool isPopupOpen;
extern bool iscongoPopup;  // stays false

// --- values the host sends (applied on the main thread only) ---------------
extern std::string MoreAppPath;
extern bool isMoreAppShowFromService;
extern bool isshowFullAdAtLevelScreenFromService;

// --- well-done popups -------------------------------------------------------
extern WellDonePopup* WD_Obj1;
extern WellDonePopup* WD_Obj2;
extern WellDonePopup* WD_Obj3;
extern WellDonePopup* WD_Obj4;
extern WellDonePopup* WD_Obj5;
extern WellDonePopup* WD_Obj6;
extern WellDonePopup* WD_Obj7;
extern WellDonePopup* WD_Obj8;
extern WellDonePopup* WD_Obj9;
extern WellDonePopup* WD_Obj11;
extern WellDonePopup* WD_Obj12;
extern WellDonePopup* WD_Obj10_1;
extern WellDonePopup* WD_Obj10_2;
extern WellDonePopup* WD_Obj10_3;
extern WellDonePopup* WD_Obj10_4;
extern WellDonePopup* WD_Obj10_5;
extern WellDonePopup* WD_Obj10_6;
extern WellDonePopup* WD_Obj10_7;
extern WellDonePopup* WD_Obj10_8;
extern WellDonePopup* WD_Obj10_9;
extern WellDonePopup* WD_Obj10_10;

// --- hint and particle layers of the hairstyle designs and accessories -----
extern HintAnimation* P1HintObj;
extern HintAnimation* P2HintObj;
extern HintAnimation* P3HintObj;
extern HintAnimation* P4HintObj;
extern HintAnimation* P5HintObj;
extern HintAnimation* P6HintObj;
extern HintAnimation* P7HintObj;
extern HintAnimation* P8HintObj;
extern HintAnimation* P9HintObj;
extern HintAnimation* P10HintObj;
extern HintAnimation* P21HintObj;
extern ParticleSetup* P1ParObj;
extern ParticleSetup* P2ParObj;
extern ParticleSetup* P3ParObj;
extern ParticleSetup* P4ParObj;
extern ParticleSetup* P5ParObj;
extern ParticleSetup* P6ParObj;
extern ParticleSetup* P7ParObj;
extern ParticleSetup* P8ParObj;
extern ParticleSetup* P9ParObj;
extern ParticleSetup* P10ParObj;
extern ParticleSetup* P21ParObj;

// --- hint and particle layers of the other activities ----------------------
extern HintAnimation* hairSpaHint;
extern HintAnimation* back_tatoo_hint;
extern ParticleSetup* back_tatoo_particle;
extern HintAnimation* nack_tatoo_hint;
extern ParticleSetup* nack_tatoo_particle;
extern ParticleSetup* particle_tool;   // dress-up
extern ParticleSetup* particle_tool1;  // photo shoot
extern ParticleSetup* par;             // face spa
constexpr int kSpaHintSlots = 50;
constexpr int kSpaRingSlots = 10;
extern HintAnimation* hint[kSpaHintSlots];
extern HintAnimation* DarkHint[kSpaRingSlots];
extern HintAnimation* hint_eyemask[kSpaRingSlots];
extern HintAnimation* hint_eyebrow[kSpaRingSlots];
extern int32_t WhichCharacter;  // the face spa's heroine variant

// Puts every global above back to its initial value (a fresh launch, or a test).
void resetGameGlobals();
