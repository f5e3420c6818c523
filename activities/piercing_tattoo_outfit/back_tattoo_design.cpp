/*
 * Adds to the shared tattoo procedure what the back view needs: a separate face, a still drawing
 * of the heroine, a set of brush sprites and a blink. addHeroineExtras builds them in
 * nodes_.heroineLayer and starts the blink, in which two methods keep scheduling each other.
 * tallHeroineExtras only adjusts the face, so it has to run after addHeroineExtras has created it.
 */
#include "activities/piercing_tattoo_outfit/back_tattoo_design.h"

#include <array>

#include "activities/piercing_tattoo_outfit/tattoo_picture.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sprite_helpers.h"

using engine::Vec2;

namespace {

// Of these three the brushes lie lowest and the face highest, so the snapshot never covers the
// blinking eyes.
constexpr int kFaceZ = 5;
constexpr int kSnapshotZ = 2;
constexpr int kBrushZ = -1;
constexpr float kEyesOpenSeconds = 1.0f;
constexpr float kEyesClosedSeconds = 0.2f;
constexpr const char* kOpenFace = "Back_spa_Character_open_face.png";
constexpr const char* kClosedFace = "Back_spa_Character_close_face.png";
constexpr const char* kBrush = "Back_spa_brush.png";
constexpr Vec2 kFacePosition{392, 513};
constexpr Vec2 kTallFacePosition{391.2f, 514.25f};
// The one brush that gets the erasing blend in layBrushes.
constexpr Vec2 kEraserBrush{113, 548};
// Zero, one minus source alpha: the brush takes away what lies beneath it.
constexpr engine::BlendFunc kEraseBlend{0, 0x0303};

constexpr std::array<Vec2, 25> kBrushes{
    {{432, 210}, {481, 249}, {531, 291}, {581, 327}, {630, 357}, {631, 414}, {616, 466},
     {590, 521}, {553, 567}, {501, 604}, {432, 613}, {399, 565}, {389, 486}, {393, 481},
     {412, 356}, {425, 283}, {473, 338}, {525, 363}, {573, 385}, {451, 416}, {505, 440},
     {558, 457}, {447, 487}, {522, 510}, {461, 550}}};

}  // namespace

engine::Scene* Back_Tattoo_Design::createScene() {
  return sceneWithLayer<Back_Tattoo_Design>();
}

Back_Tattoo_Design* Back_Tattoo_Design::create() {
  return engine::createInitialized<Back_Tattoo_Design>();
}

Back_Tattoo_Design::Back_Tattoo_Design() : TattooScene(tattoo::backConfig()) {}

void Back_Tattoo_Design::addHeroineExtras() {
  nodes_.faceSprite = createSprite(nodes_.heroineLayer, kClosedFace, kFacePosition, kFaceZ);
  takeSnapshot();
  layBrushes();
  // The face is created with closed eyes; a delay of 0 opens them at the next scheduler update.
  scheduleOnce([this](float) { Character_eye_open(); }, 0, "Character_eye_open");
}

void Back_Tattoo_Design::tallHeroineExtras() {
  nodes_.faceSprite->setPosition(kTallFacePosition);
  tattoo::showPicture(nodes_.faceSprite, "Iphone_Back_spa_char_close_eye.png");
}

// One drawing of the heroine as she stands at set-up, kept over the body.
void Back_Tattoo_Design::takeSnapshot() {
  engine::RenderTexture* snapshot = engine::RenderTexture::create(768, 1024);
  if (!snapshot) return;  // no drawing surface: the live sprites still show her
  snapshot->setPosition(384, 512);
  nodes_.heroineLayer->addChild(snapshot, kSnapshotZ);
  // Drawing between begin and end goes into the texture instead of the screen. Only heroineSprite
  // is drawn, so later changes to that sprite do not show in the snapshot.
  snapshot->begin();
  snapshot->drawNode(nodes_.heroineSprite);
  snapshot->end();
  nodes_.snapshotTexture = snapshot;
}

void Back_Tattoo_Design::layBrushes() {
  engine::Sprite* eraser = createSprite(nodes_.heroineLayer, kBrush, kEraserBrush, kBrushZ);
  // The blend keeps one minus the brush's alpha of what is already drawn: alpha 1 leaves nothing,
  // alpha 0.25 leaves three quarters. The brushes laid after it keep their normal blending.
  eraser->setBlendFunc(kEraseBlend);
  for (Vec2 at : kBrushes) createSprite(nodes_.heroineLayer, kBrush, at, kBrushZ);
}

// Open for 1 second, closed for 0.2, so a blink comes every 1.2 seconds. Each half schedules only
// the other, once, and dropping either call would stop the loop.
void Back_Tattoo_Design::Character_eye_open() {
  tattoo::showPicture(nodes_.faceSprite, kOpenFace);
  scheduleOnce([this](float) { Character_eye_close(); }, kEyesOpenSeconds, "Character_eye_close");
}

void Back_Tattoo_Design::Character_eye_close() {
  tattoo::showPicture(nodes_.faceSprite, kClosedFace);
  scheduleOnce([this](float) { Character_eye_open(); }, kEyesClosedSeconds, "Character_eye_open");
}
