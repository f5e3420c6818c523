/*
 * Guards and reads a skeleton's files, then answers lookups by name in the loaded data.
 * createWithFiles tests the size on disk before reading, then hands text and atlas to
 * createWithJson, which fills the data. Bones and slots must be appended through addBone and
 * addSlot, which keep the hash maps in step with the vectors. Skins and animations are searched
 * one by one. The pointers that lookups return lead into the data's own containers.
 */
#include "engine/skeleton/skeleton_data.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"

namespace engine {
namespace {

template <typename T>
int indexByName(const std::vector<T>& items, const std::string& name) {
  // The first match wins. Skins in array form may repeat a name, since readSkin does not check for
  // it.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

const Attachment* Skin::find(int slot, const std::string& attachmentName) const {
  if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return nullptr;
  const auto& bySlot = slots[slot];
  auto it = bySlot.find(attachmentName);
  return it == bySlot.end() ? nullptr : &it->second;
}

SkeletonData* SkeletonData::createEmpty() {
  auto* data = new SkeletonData();
  data->autorelease();
  return data;
}

bool SkeletonData::isWithinSizeCap(uintmax_t bytes, const std::string& sourceName) {
  if (bytes <= kMaxJsonBytes) return true;
  log::error("Skeleton", "%s: %ju bytes, more than the %zu a skeleton file may hold; not read",
             sourceName.c_str(), bytes, kMaxJsonBytes);
  return false;
}

SkeletonData* SkeletonData::createWithFiles(const std::string& jsonFile,
                                            const std::string& atlasFile, float scale) {
  const std::string path = FileUtils::getInstance()->fullPathForFilename(jsonFile);
  std::error_code error;
  // When the size query fails, file_size returns the largest uintmax_t, so the error is tested
  // before the cap. The read below then decides whether the file is usable.
  if (const uintmax_t size = std::filesystem::file_size(path, error);
      !error && !isWithinSizeCap(size, jsonFile))
    return nullptr;
  std::optional<std::vector<uint8_t>> bytes = FileUtils::getInstance()->getDataFromFile(jsonFile);
  if (!bytes) {
    log::error("Skeleton", "%s: skeleton file cannot be read", jsonFile.c_str());
    return nullptr;
  }
  TextureAtlas* atlas = TextureAtlas::createWithFile(atlasFile);
  return createWithJson(std::string(bytes->begin(), bytes->end()), atlas, scale, jsonFile);
}

namespace {

template <typename T>
bool addIndexed(std::vector<T>& items, std::unordered_map<std::string, int>& index, T item) {
  // The index is the size before the push, so it equals the item's coming position. A taken name
  // leaves both map and vector as they were.
  if (!index.emplace(item.name, static_cast<int>(items.size())).second) return false;
  items.push_back(std::move(item));
  return true;
}

int indexed(const std::unordered_map<std::string, int>& index, const std::string& name) {
  auto it = index.find(name);
  return it == index.end() ? -1 : it->second;
}

}  // namespace

bool SkeletonData::addBone(BoneData bone) {
  return addIndexed(bones, boneIndex_, std::move(bone));
}

bool SkeletonData::addSlot(SlotData slot) {
  return addIndexed(slots, slotIndex_, std::move(slot));
}

int SkeletonData::findBone(const std::string& name) const {
  return indexed(boneIndex_, name);
}

int SkeletonData::findSlot(const std::string& name) const {
  return indexed(slotIndex_, name);
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
  const int index = indexByName(skins, name);
  return index < 0 ? nullptr : &skins[index];
}

const SkeletalAnimation* SkeletonData::findAnimation(const std::string& name) const {
  const int index = indexByName(animations, name);
  return index < 0 ? nullptr : &animations[index];
}

}  // namespace engine
