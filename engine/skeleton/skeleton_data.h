#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/texture_atlas.h"

namespace engine {

// Skeleton space: y up, angles in degrees counter-clockwise, as the
// animation tools write them.

struct BoneData {
  std::string name;
  int parent = -1;  // always an earlier bone
  float length = 0;
  float x = 0, y = 0, rotation = 0;
  float scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
  // Takes only its parent's position, not its rotation or scale.
  bool onlyTranslation = false;
};

enum class SlotBlend { Normal, Additive, Multiply, Screen };

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachmentName;  // shown in the set-up pose ("" = none)
  Color4F color;
  SlotBlend blend = SlotBlend::Normal;
};

// What a slot shows: a picture on its bone (region) or a textured triangle
// mesh. Geometry is in the bone's space (weighted meshes: the bones' spaces).
struct Attachment {
  enum class Type { Region, Mesh };
  Type type = Type::Region;
  std::string name;
  std::string path;  // the atlas region it draws
  const AtlasRegion* region = nullptr;
  Color4F color;

  // Region: the quad's corners bl, br, tl, tr as x, y pairs, and their uvs.
  float corners[8] = {};
  float regionUVs[8] = {};

  // Mesh, unweighted: x, y per vertex. Weighted: per vertex a bone count,
  // then (bone, x, y, weight) for each bone; `weighted` says which.
  std::vector<float> vertices;
  bool weighted = false;
  size_t vertexCount = 0;
  std::vector<float> uvs;  // page uvs, two per vertex
  std::vector<uint16_t> triangles;
};

// Attachments by slot and name.
struct Skin {
  std::string name;
  std::vector<std::map<std::string, Attachment>> slots;  // indexed by slot

  const Attachment* find(int slot, const std::string& attachmentName) const;
};

// A parsed skeleton file with its atlas: shared by every node showing it,
// never changed after loading.
class SkeletonData : public Ref {
 public:
  // The largest skeleton JSON read. The game's rigs are well under a
  // megabyte and a 20 000-bone stress rig is about 3 MB; parsing takes about
  // a third of a second a megabyte, so a larger file is refused unread
  // rather than stall a scene's start for seconds.
  static constexpr size_t kMaxJsonBytes = 8u << 20;

  // Skeleton JSON plus atlas; null (with one log line) when the JSON cannot
  // be read or is larger than kMaxJsonBytes. A missing atlas still gives
  // bones and animations, drawn as nothing.
  static SkeletonData* createWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                       float scale = 1);
  static SkeletonData* createWithJson(const std::string& jsonText, TextureAtlas* atlas, float scale,
                                      const std::string& sourceName);
  // Nothing at all: what a node shows when its files are missing.
  static SkeletonData* createEmpty();

  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // the default skin first when there is one
  std::vector<SkeletalAnimation> animations;
  RefPtr<TextureAtlas> atlas;
  std::string version;
  std::string sourceName;  // the file it came from, for log lines

  // Appends a bone or slot and indexes it by name; false when the name is taken.
  bool addBone(BoneData bone);
  bool addSlot(SlotData slot);
  // Index by name, -1 when there is none (a hash lookup: files may have
  // thousands of bones).
  int findBone(const std::string& name) const;
  int findSlot(const std::string& name) const;
  const Skin* findSkin(const std::string& name) const;
  const Skin* defaultSkin() const { return findSkin("default"); }
  const SkeletalAnimation* findAnimation(const std::string& name) const;

 private:
  SkeletonData() = default;
  // False, with the log line, when a file of `bytes` is too large to read.
  static bool isWithinSizeCap(uintmax_t bytes, const std::string& sourceName);

  std::unordered_map<std::string, int> boneIndex_;
  std::unordered_map<std::string, int> slotIndex_;
};

}  // namespace engine
