/*
 * Draws the heroine's face for the nose level and keeps it in step with the shared piercing
 * procedure. createHeroine builds the face from separate pictures and keeps pointers to the brow,
 * lips, lashes and closed lids, which the other methods then change. A moment reported through
 * reachMoment is looked up in a table and becomes a mood, shown by swapping two textures. The eyes
 * run apart from the moods: eyeblink asks the shared state whether a tool is held.
 */
#include "activities/piercing_tattoo_outfit/nose_piercing.h"

#include <array>

#include "engine/actions/actions.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sprite_helpers.h"

using piercing::Moment;

namespace {

constexpr float kSadAfter = 9.5f;
constexpr float kBlinkClosed = 0.25f;
constexpr float kBlinkOpen = 3;
constexpr int kSad = 3;

struct Expression {
  const char* brow;
  const char* lips;
};

// Moods 1 to 5: normal, angry, sad, happy, nervous.
constexpr std::array<Expression, 5> kExpressions{{
    {"EyeBrowSpaCharEyeBrowNormal.png", "EyeBrowSpaCharLipsNormal.png"},
    {"EyeBrowSpaCharEyeBrowAngry.png", "EyeBrowSpaCharLipsO.png"},
    {"EyeBrowSpaCharEyeBrowSad.png", "EyeBrowSpaCharLipsSad.png"},
    {"EyeBrowSpaCharEyeBrowHappy.png", "EyeBrowSpaCharLipsHappy.png"},
    {"EyeBrowSpaCharEyeBrowSad.png", "EyeBrowSpaCharLipsNorvous.png"},
}};

// The mood each moment of the procedure puts on her face.
struct MomentMood {
  Moment moment;
  int mood;
};
// A moment without a row here leaves the face as it is. GunFired, for example, gives mood 2, the
// angry brow with the O lips.
constexpr std::array<MomentMood, 10> kMoods{{
    {Moment::SetUp, 4},
    {Moment::MarkerPicked, 5},
    {Moment::CottonPicked, 1},
    {Moment::GunPicked, 5},
    {Moment::WipePicked, 1},
    {Moment::MarkerReachedTarget, 4},
    {Moment::CottonRubbedClean, 4},
    {Moment::WipedClean, 4},
    {Moment::GunFired, 2},
    {Moment::GunStrokeEnded, 3},
}};

struct RigPart {
  const char* file;
  engine::Vec2 at;
};

}  // namespace

NosePiercing::NosePiercing() : PiercingScene(piercing::kNosePiercing) {}

engine::Scene* NosePiercing::createScene() {
  return sceneWithLayer<NosePiercing>();
}

NosePiercing* NosePiercing::create() {
  return engine::createInitialized<NosePiercing>();
}

void NosePiercing::createHeroine() {
  // After 9.5 s the sad face replaces whatever mood is showing. The callback needs brow_ and
  // lips_, which are set further down, well before the delay has run out.
  runAction(
      engine::Sequence::create(engine::DelayTime::create(kSadAfter),
                               engine::CallFunc::create([this] { char_random_expression(kSad); })));
  engine::Node* face = heroineLayer();
  auto part = [face](const RigPart& rig) { return createSprite(face, rig.file, rig.at, 0); };
  // All the parts get the same 0 as last argument, so their stacking rests on the order of
  // creation: eye white and ball before the body, hair after the lids.
  part({"NoseSpaCharEyeWhitePart.png", {452, 626}});
  part({"NoseSpaCharEyeBall.png", {456, 624}});
  part({"NoseSpaCharBody.png", {384, 512}});
  brow_ = part({"EyeBrowSpaCharEyeBrowNormal.png", {456, 708}});
  eyelashes_ = part({"Rm_Nose_char_eyeLash.png", {457, 628}});
  closedEyes_ = part({"Rm_Nose_char_eyeClose.png", {457, 629}});
  closedEyes_->setVisible(false);
  part({"NoseSpaCharHair.png", {384, 512}});
  lips_ = part({"EyeBrowSpaCharLipsNormal.png", {463, 389}});
}

void NosePiercing::char_random_expression(int n) {
  // Moods count from 1 and the array from 0, so mood 3 reads entry 2; the check must come before
  // that subtraction.
  if (n < 1 || n > static_cast<int>(kExpressions.size())) return;
  const Expression& e = kExpressions[static_cast<size_t>(n - 1)];
  brow_->setTexture(e.brow);
  lips_->setTexture(e.lips);
}

void NosePiercing::reachMoment(Moment moment) {
  for (const MomentMood& m : kMoods)
    if (m.moment == moment) char_random_expression(m.mood);
}

void NosePiercing::eyeblink() {
  // The blink repeats forever, so the old loops must stop first or they would go on switching the
  // same two sprites.
  eyelashes_->stopAllActions();
  closedEyes_->stopAllActions();
  if (state().toolHeld) {
    closedEyes_->setVisible(true);
    eyelashes_->setVisible(false);
    return;
  }
  auto blink = [](engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
    return engine::RepeatForever::create(
        engine::Sequence::create(first, engine::DelayTime::create(kBlinkClosed), second,
                                 engine::DelayTime::create(kBlinkOpen)));
  };
  // Both loops share their timing and start together but with show and hide swapped, so lids and
  // lashes take turns.
  closedEyes_->runAction(blink(engine::Show::create(), engine::Hide::create()));
  eyelashes_->runAction(blink(engine::Hide::create(), engine::Show::create()));
}

WellDonePopup*& NosePiercing::wellDoneGlobal() {
  return WD_Obj7;
}
