/*
 * Defines the state that the scenes share and the one function that puts it back to its starting
 * values. Those values stand in two places, the definitions and resetGameGlobals, and the two must
 * agree; the named constants for the non-zero ones serve both. Arrays are cleared whole through
 * clearAll, while the single layer pointers are reached through three tables of their addresses
 * and clearPointees. A reset forgets the layers without deleting them. Nothing here locks, so
 * threads that share these values need their own ordering.
 */
#include "game_state/globals.h"

#include <algorithm>
#include <iterator>

namespace {

// Initial values that are not zero.
constexpr int32_t kSwitchOn = 1;
// A scale is a factor, so its neutral value is 1; zero would flatten any height multiplied by it.
constexpr float kUnscaled = 1.0f;
constexpr int32_t kFirstHairStyle = 1;
constexpr int32_t kFirstBackTattoo = 10;

}  // namespace

int32_t touch_level = 0;
int32_t NextPrevCount = 0;
bool popup_open = false;

int32_t music = kSwitchOn;
int32_t effects = kSwitchOn;
int32_t sound_flag = kSwitchOn;

float BtnScaleY = kUnscaled;
bool isIphone5 = false;
int32_t I5_Height = 0;
int32_t I5_Width = 0;

bool isFirstTime = false;
int32_t Maintain_bottom_tool[kDressUpSlots] = {};
bool istop = false;
bool isbottom = false;
bool isdress = false;
float ColorPicker[kDressUpSlots] = {};
int32_t panel_tool_touch = 0;

int32_t WhichHairStyle = kFirstHairStyle;
int32_t click_cnt = 0;

// The back selection starts at 10 and the neck selection at 0, so the two need different values in
// the reset as well.
int32_t selected_tag = kFirstBackTattoo;
int32_t selectedtag_neck = 0;
bool which_view[kTattooViewSlots] = {};
bool isPopupOpen = false;
bool iscongoPopup = false;

std::string MoreAppPath;
bool isMoreAppShowFromService = false;
bool isshowFullAdAtLevelScreenFromService = false;

WellDonePopup* WD_Obj1 = nullptr;
WellDonePopup* WD_Obj2 = nullptr;
WellDonePopup* WD_Obj3 = nullptr;
WellDonePopup* WD_Obj4 = nullptr;
WellDonePopup* WD_Obj5 = nullptr;
WellDonePopup* WD_Obj6 = nullptr;
WellDonePopup* WD_Obj7 = nullptr;
WellDonePopup* WD_Obj8 = nullptr;
WellDonePopup* WD_Obj9 = nullptr;
WellDonePopup* WD_Obj11 = nullptr;
WellDonePopup* WD_Obj12 = nullptr;
WellDonePopup* WD_Obj10_1 = nullptr;
WellDonePopup* WD_Obj10_2 = nullptr;
WellDonePopup* WD_Obj10_3 = nullptr;
WellDonePopup* WD_Obj10_4 = nullptr;
WellDonePopup* WD_Obj10_5 = nullptr;
WellDonePopup* WD_Obj10_6 = nullptr;
WellDonePopup* WD_Obj10_7 = nullptr;
WellDonePopup* WD_Obj10_8 = nullptr;
WellDonePopup* WD_Obj10_9 = nullptr;
WellDonePopup* WD_Obj10_10 = nullptr;

HintAnimation* P1HintObj = nullptr;
HintAnimation* P2HintObj = nullptr;
HintAnimation* P3HintObj = nullptr;
HintAnimation* P4HintObj = nullptr;
HintAnimation* P5HintObj = nullptr;
HintAnimation* P6HintObj = nullptr;
HintAnimation* P7HintObj = nullptr;
HintAnimation* P8HintObj = nullptr;
HintAnimation* P9HintObj = nullptr;
HintAnimation* P10HintObj = nullptr;
HintAnimation* P21HintObj = nullptr;
HintAnimation* hairSpaHint = nullptr;
HintAnimation* back_tatoo_hint = nullptr;
HintAnimation* nack_tatoo_hint = nullptr;
ParticleSetup* P1ParObj = nullptr;
ParticleSetup* P2ParObj = nullptr;
ParticleSetup* P3ParObj = nullptr;
ParticleSetup* P4ParObj = nullptr;
ParticleSetup* P5ParObj = nullptr;
ParticleSetup* P6ParObj = nullptr;
ParticleSetup* P7ParObj = nullptr;
ParticleSetup* P8ParObj = nullptr;
ParticleSetup* P9ParObj = nullptr;
ParticleSetup* P10ParObj = nullptr;
ParticleSetup* P21ParObj = nullptr;
ParticleSetup* back_tatoo_particle = nullptr;
ParticleSetup* nack_tatoo_particle = nullptr;
ParticleSetup* particle_tool = nullptr;
ParticleSetup* particle_tool1 = nullptr;
ParticleSetup* par = nullptr;
HintAnimation* hint[kSpaHintSlots] = {};
HintAnimation* DarkHint[kSpaRingSlots] = {};
HintAnimation* hint_eyemask[kSpaRingSlots] = {};
HintAnimation* hint_eyebrow[kSpaRingSlots] = {};
int32_t WhichCharacter = 0;

namespace {

// Holds the addresses of the handles, not their current values, so the table stays right after a
// scene assigns a new layer. A new popup global needs an entry here: without one it would keep its
// old pointer through a reset, and nothing would report it.
WellDonePopup** const kPopupHandles[] = {
    &WD_Obj1,    &WD_Obj2,    &WD_Obj3,    &WD_Obj4,    &WD_Obj5,    &WD_Obj6,    &WD_Obj7,
    &WD_Obj8,    &WD_Obj9,    &WD_Obj11,   &WD_Obj12,   &WD_Obj10_1, &WD_Obj10_2, &WD_Obj10_3,
    &WD_Obj10_4, &WD_Obj10_5, &WD_Obj10_6, &WD_Obj10_7, &WD_Obj10_8, &WD_Obj10_9, &WD_Obj10_10};
// The hint arrays are not listed, since resetGameGlobals clears them whole with clearAll.
HintAnimation** const kHintHandles[] = {
    &P1HintObj,  &P2HintObj,   &P3HintObj,       &P4HintObj,      &P5HintObj,
    &P6HintObj,  &P7HintObj,   &P8HintObj,       &P9HintObj,      &P10HintObj,
    &P21HintObj, &hairSpaHint, &back_tatoo_hint, &nack_tatoo_hint};
ParticleSetup** const kParticleHandles[] = {&P1ParObj,
                                            &P2ParObj,
                                            &P3ParObj,
                                            &P4ParObj,
                                            &P5ParObj,
                                            &P6ParObj,
                                            &P7ParObj,
                                            &P8ParObj,
                                            &P9ParObj,
                                            &P10ParObj,
                                            &P21ParObj,
                                            &back_tatoo_particle,
                                            &nack_tatoo_particle,
                                            &particle_tool,
                                            &particle_tool1,
                                            &par};

// The array comes by reference, so N is taken from its type: 50 for ColorPicker, 20 for
// which_view. A changed slot count needs no edit here, and a bare pointer does not compile. T{}
// gives 0, false or null to suit the element.
template <typename T, size_t N>
void clearAll(T (&values)[N]) {
  std::fill(std::begin(values), std::end(values), T{});
}

// For kPopupHandles, T is WellDonePopup*, so the assignment stores null in the global that the
// entry points to; the table itself stays unchanged.
template <typename T, size_t N>
void clearPointees(T* const (&handles)[N]) {
  for (T* handle : handles) *handle = T{};
}

}  // namespace

// The order of these assignments does not matter, but the list must follow the definitions above:
// a global added there and left out here would carry its value over. Layers still on screen live
// on while their handles turn null.
void resetGameGlobals() {
  touch_level = 0;
  NextPrevCount = 0;
  popup_open = false;

  music = kSwitchOn;
  effects = kSwitchOn;
  sound_flag = kSwitchOn;

  BtnScaleY = kUnscaled;
  isIphone5 = false;
  I5_Height = 0;
  I5_Width = 0;

  isFirstTime = false;
  clearAll(Maintain_bottom_tool);
  istop = false;
  isbottom = false;
  isdress = false;
  clearAll(ColorPicker);
  panel_tool_touch = 0;

  WhichHairStyle = kFirstHairStyle;
  click_cnt = 0;

  selected_tag = kFirstBackTattoo;
  selectedtag_neck = 0;
  clearAll(which_view);
  isPopupOpen = false;
  iscongoPopup = false;

  MoreAppPath.clear();
  isMoreAppShowFromService = false;
  isshowFullAdAtLevelScreenFromService = false;

  clearPointees(kPopupHandles);
  clearPointees(kHintHandles);
  clearPointees(kParticleHandles);
  clearAll(hint);
  clearAll(DarkHint);
  clearAll(hint_eyemask);
  clearAll(hint_eyebrow);
  WhichCharacter = 0;
}
