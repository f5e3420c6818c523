#include "activities/hairstyles/hair_design_steps.h"
#include "game_state/globals.h"

// Design 10: a stroke down the middle tied with a band, slants over the
// middle, the left and the right, and two pins above the band. The band,
// dropped short, goes back a little left of where it was offered.
namespace hairstyles {
namespace {

HairDesignData makeDesign10() {
  HairDesignData d;
  d.number = 10;
  d.screenName = "Brindlemoor : HairDesign10";
  d.hairFormat = "Hair_Design10_%d.png";
  d.particleGlobal = &P10ParObj;
  d.hintGlobal = &P10HintObj;
  d.popupGlobal = &WD_Obj10_10;
  d.bodyPosition = {384, 494.98f};
  d.hairPosition = {379.01f, 478.06f};
  d.arrows = 4;
  d.dots = 3;
  setComb(d, kCombMiddleLow);
  d.traceBound = 19;
  d.finishStep = 20;

  const StrokeGuide down = kDownMiddle;
  const StrokeGuide middle = kTwist;
  const StrokeGuide left = twistAt({204.97f, 502.98f});
  const StrokeGuide right = twistAt({604.97f, 502.98f});
  const StrokeGuide lowLeft =
      guide(2, {{236.16f, 397.02f}, 0, kMirrored}, {318.03f, 390.87f}, {214.2f, 424.81f},
            {133.33f, 371.9f}, {{231.17f, 384.9f}, 0, kNarrowStrip});
  d.steps = {
      stroke(down, false),
      offerTool(2),
      stroke(middle),
      stroke(middle),
      stroke(down, kTwistStrip),
      stroke(lowLeft),
      stroke(middle),
      stroke(lowLeft),
      stroke(left),
      stroke(left),
      stroke(left),
      stroke(kHighLeft, kNarrowStrip),
      offerTool(0),
      stroke(guide(2, {{556.16f, 447.02f}, 0, kMirrored}, {638.03f, 440.87f}, {534.2f, 474.81f},
                   {453.33f, 421.9f}, {{551.17f, 434.9f}, 0, kNarrowStrip})),
      stroke(right),
      stroke(right),
      stroke(right),
      stroke(kHighRight, kNarrowStrip),
      offerTool(1, false),
      finish(),
  };
  showOwnPictures(d);
  setPictures(d, 14, {14, 13});
  setPictures(d, 18, {18, 17});
  setPictures(d, 19, {19, 18});
  setPictures(d, 20, {20, 18});

  d.tools = {{"HS_Pin1.png"}, {"HS_Pin1.png"}, {"HS_Rubber.png", kPlateSpot, {148.39f, 415.16f}}};
  d.ghosts = {{{453.88f, 609.84f}}, {{305.13f, 605.85f}}};
  d.uses = {
      {1, 0, 0, -1, {453.88f, 609.84f}, {453.88f, 609.84f}, 0, 14},
      {2, 1, 0, -1, {305.13f, 605.85f}, {305.13f, 605.85f}, 1, 20},
      {3, 2, 2, -1, {383, 524.98f}, {383, 524.98f}, -1, 3},
  };
  d.sceneOrder = {{ItemKind::Tool, 0},  {ItemKind::Tool, 1},  {ItemKind::Tool, 2},
                  {ItemKind::Ghost, 0}, {ItemKind::Ghost, 1}, {ItemKind::Plate},
                  {ItemKind::Brush},    {ItemKind::Trail}};
  return d;
}

}  // namespace

const HairDesignData& hairDesign10Data() {
  static const HairDesignData data = makeDesign10();
  return data;
}

}  // namespace hairstyles
