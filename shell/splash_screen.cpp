/*
 * Shows one picture, scaled by the design factors, and replaces itself with the home screen from a
 * callback that runs once after a second.
 */
#include "shell/splash_screen.h"

#include "engine/director/director.h"
#include "engine/scene/sprite.h"
#include "shell/demo_class.h"
#include "shell/design_factors.h"
#include "shell/main_screen.h"
#include "toolkit/scene_with_layer.h"

engine::Scene* SplashScreen::createScene() {
  return sceneWithLayer<SplashScreen>();
}

SplashScreen* SplashScreen::create() {
  return engine::createInitialized<SplashScreen>();
}

bool SplashScreen::init() {
  // Starts from the plain layer, so the splash has no touch or key listeners of its own.
  if (!Layer::init()) return false;
  // The splash is the one screen that sends no screen view.
  demoClass::VOKPromotion_HideMoreButton();
  const shell::DesignFactors f = shell::designFactors();
  engine::Sprite* splash = engine::Sprite::create("Splash.png");
  splash->setPosition(384, 512);
  splash->setScale(f.sx, f.sy);
  addChild(splash);
  // The callback belongs to this layer, so capturing `this` ties it to the splash's own life.
  scheduleOnce([this](float dt) { RunMyScene(dt); }, 1.0f, "RunMyScene");
  return true;
}

void SplashScreen::RunMyScene(float) {
  engine::Director::getInstance()->replaceScene(Main_Screen::scene());
}
