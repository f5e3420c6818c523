// Every particle file the repo ships loads, has a real texture and bursts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/render/texture.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

std::vector<std::string> shippedParticleFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(BRINDLEMOOR_TEST_ASSETS))
    if (entry.path().extension() == ".plist" && entry.path().filename() != "settings.plist")
      names.push_back(entry.path().filename().string());
  return names;
}

class ShippedParticlesTest : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { Director::resetInstance(); }
};

TEST_P(ShippedParticlesTest, LoadsWithItsOwnTextureAndEmits) {
  RefPtr<Scene> scene = Scene::create();
  Director::getInstance()->runWithScene(scene.get());
  Director::getInstance()->mainLoop(1.0f / 60);
  ParticleSystem* system = ParticleSystem::create(GetParam());
  ASSERT_FALSE(system->hasLoadFailed()) << GetParam();
  ASSERT_NE(system->getTexture(), nullptr);
  EXPECT_FALSE(system->getTexture()->isPlaceholder()) << GetParam() << " draws a placeholder";
  scene->addChild(system);
  for (int frame = 0; frame < 20; ++frame) Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_GT(system->getParticleCount(), 0u) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedParticlesTest, ::testing::ValuesIn(shippedParticleFiles()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace engine
