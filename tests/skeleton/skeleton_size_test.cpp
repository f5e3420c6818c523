// Large rigs: every bone, slot and timeline of a 20 000-bone file is found by
// its name. Reading it takes well under a second; a lookup by scanning made
// this file take minutes (the figure itself lives in bench/skeleton_bench).
#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"
#include "engine/skeleton/skeleton_data.h"
#include "many_bones_support.h"

namespace engine {
namespace {

// No frame loop runs here, so the pool is drained by hand.
class SkeletonSize : public ::testing::Test {
 protected:
  void TearDown() override { AutoreleasePool::instance().drain(); }
};

TEST_F(SkeletonSize, TwentyThousandBonesKeepTheirParentsSlotsAndTimelines) {
  constexpr int kBones = 20000;
  RefPtr<SkeletonData> data =
      SkeletonData::createWithJson(testing::manyBonesJson(kBones), nullptr, 1, "rig.json");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->bones.size(), size_t(kBones));
  ASSERT_EQ(data->slots.size(), size_t(kBones));
  for (int i : {1, 777, kBones / 2, kBones - 1}) {
    const std::string name = "b" + std::to_string(i);
    EXPECT_EQ(data->findBone(name), i);
    EXPECT_EQ(data->bones[size_t(i)].parent, i - 1) << name;
    EXPECT_EQ(data->slots[size_t(i)].bone, i) << name;
    EXPECT_EQ(data->findSlot("s" + std::to_string(i)), i);
  }
  EXPECT_EQ(data->findBone("b20000"), -1);
  const SkeletalAnimation* turn = data->findAnimation("turn");
  ASSERT_TRUE(turn);
  EXPECT_EQ(turn->numbers.size(), size_t(kBones)) << "one rotation timeline per bone";
}

TEST_F(SkeletonSize, ARepeatedBoneNameStillFailsTheFile) {
  const std::string json = R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"},
                                         {"name": "arm", "parent": "root"}]})";
  EXPECT_FALSE(SkeletonData::createWithJson(json, nullptr, 1, "twice.json"));
}

}  // namespace
}  // namespace engine
