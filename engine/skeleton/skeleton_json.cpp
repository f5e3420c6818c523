// Reads the JSON layout 2D skeletal-animation tools export: "skeleton",
// "bones", "slots", "skins" (object or array form) and "animations".
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* kTag = "Skeleton";
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// A mesh of 65535 vertices has 65534 as its highest index, which still fits the uint16_t that
// triangles are stored in.
constexpr size_t kMaxMeshVertices = 65535;  // drawn with 16-bit indices

// --- typed reads that never throw -------------------------------------------

float number(const Json& object, const char* key, float fallback) {
  // A value of the wrong type counts as a missing one, so a damaged field costs its default and
  // not the whole file.
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return fallback;
  const float value = it->get<float>();
  // A double too large for a float, such as 1e300, can come out infinite. It must not get into
  // transforms, where it would spread to every child bone.
  return std::isfinite(value) ? value : fallback;
}

std::string text(const Json& object, const char* key, const std::string& fallback = {}) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

const Json& member(const Json& object, const char* key) {
  // The result is a reference, so the null for a missing key has to outlive the call. Every reader
  // here takes null as empty, which lets calls be nested without checks between them.
  static const Json kNull;
  if (!object.is_object()) return kNull;
  auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

// "rrggbb" or "rrggbbaa".
Color4F parseColor(const std::string& hex, Color4F fallback) {
  // A missing colour arrives as an empty string and takes the fallback here. Six digits leave
  // alpha at 1: "ff8000" gives 1, 128/255 (about 0.5), 0 and 1.
  if (hex.size() != 6 && hex.size() != 8) return fallback;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    const std::string pair = hex.substr(i * 2, 2);
    char* end = nullptr;
    const long value = std::strtol(pair.c_str(), &end, 16);
    // strtol stops at the first character that is no hex digit, so a pair like "fg" ends early and
    // the whole colour is refused, not just that channel.
    if (end != pair.c_str() + 2) return fallback;
    channels[i] = float(value) / 255;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

std::vector<float> numbers(const Json& array) {
  std::vector<float> out;
  if (!array.is_array()) return out;
  out.reserve(array.size());
  for (const Json& value : array) {
    // A bad element becomes 0 instead of being dropped. Weighted vertices and curves are read by
    // position, and a dropped element would shift all that follow.
    const float number = value.is_number() ? value.get<float>() : 0.0f;
    out.push_back(std::isfinite(number) ? number : 0.0f);
  }
  return out;
}

// The latest "time" anywhere below `value`: an animation lasts until its last
// key. Keys sit a few levels down; deeper nesting is not a skeleton's.
float latestTime(const Json& value, int depth = 0) {
  float latest = 0;
  // Bounds the recursion on hostile nesting. From the animation object, a bone key is reached at
  // depth 4: group, bone, timeline, key.
  if (depth > 16) return latest;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      // Timelines of kinds that are not played count too, so keys at 0.5 and 1.2 give 1.2
      // whichever timeline holds the later one. Negative times never lower the result below 0.
      if (it.key() == "time" && it->is_number()) {
        const float time = it->get<float>();
        if (std::isfinite(time)) latest = std::max(latest, time);
      } else {
        latest = std::max(latest, latestTime(*it, depth + 1));
      }
    }
  } else if (value.is_array()) {
    for (const Json& item : value) latest = std::max(latest, latestTime(item, depth + 1));
  }
  return latest;
}

// Fills a SkeletonData from JSON text in one pass, turning names into indices as it goes. Text
// that is not a JSON object, or bad bones, reject the file, because everything else hangs on
// bones. Bad slots, attachments and timelines are logged or dropped and the rest is kept. After a
// failed read the data may be half filled, so the caller must discard it.
class SkeletonJsonReader {
 public:
  SkeletonJsonReader(SkeletonData& data, TextureAtlas* atlas, float scale,
                     const std::string& source)
      : data_(data), atlas_(atlas), scale_(scale), source_(source) {}

  bool read(const std::string& jsonText) {
    // With exceptions turned off, a syntax error gives a discarded value, which is tested next.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not JSON");
    data_.version = text(member(root, "skeleton"), "spine");
    // atoi stops at the first dot, so "3.8.99" gives 3. Without a version the result is 0 and the
    // file is read by the older rules. This has to be set before animations are read, as curves
    // and rotations depend on it.
    majorVersion_ = std::atoi(data_.version.c_str());
    // The order matters: slots look up bones, skins are sized by the slot count and weighted
    // meshes check bone indices, and animations look up both bones and slots.
    if (!readBones(member(root, "bones"))) return false;
    readSlots(member(root, "slots"));
    readSkins(member(root, "skins"));
    readAnimations(member(root, "animations"));
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& reason) {
    error_ = reason;
    return false;
  }

  // --- bones and slots --------------------------------------------------

  bool readBones(const Json& bones) {
    if (!bones.is_array() || bones.empty()) return fail("no bones");
    for (const Json& json : bones) {
      BoneData bone;
      bone.name = text(json, "name");
      if (bone.name.empty()) return fail("a bone without a name");
      const std::string parent = text(json, "parent");
      if (!parent.empty()) {
        // Only bones already added can be found, so a parent's index is always below its child's.
        // That also rules out cycles and a bone being its own parent.
        bone.parent = data_.findBone(parent);
        if (bone.parent < 0) return fail("bone " + bone.name + " has no earlier parent " + parent);
      }
      // Lengths and positions take the load scale. Angles and scale factors do not, since a
      // child's position already shrinks with the rest.
      bone.length = number(json, "length", 0) * scale_;
      bone.x = number(json, "x", 0) * scale_;
      bone.y = number(json, "y", 0) * scale_;
      bone.rotation = number(json, "rotation", 0);
      // A missing factor must be 1, as 0 would collapse the bone and all that inherits its scale.
      bone.scaleX = number(json, "scaleX", 1);
      bone.scaleY = number(json, "scaleY", 1);
      bone.shearX = number(json, "shearX", 0);
      bone.shearY = number(json, "shearY", 0);
      const std::string transform = text(json, "transform", "normal");
      // A missing key reads as null, which is not equal to false, so both flags must be written
      // out as false. A bone with just one of them off stays normal.
      const bool oldNoInherit =
          member(json, "inheritRotation") == false && member(json, "inheritScale") == false;
      bone.onlyTranslation = transform == "onlyTranslation" || oldNoInherit;
      if (transform != "normal" && transform != "onlyTranslation")
        log::debug(kTag, "%s: bone %s: transform %s is drawn as normal", source_.c_str(),
                   bone.name.c_str(), transform.c_str());
      // Copied first because the move below may empty the bone's name, and the failure message
      // needs it.
      const std::string name = bone.name;
      if (!data_.addBone(std::move(bone))) return fail("two bones named " + name);
    }
    return true;
  }

  void readSlots(const Json& slots) {
    if (!slots.is_array()) return;
    for (const Json& json : slots) {
      SlotData slot;
      slot.name = text(json, "name");
      slot.bone = data_.findBone(text(json, "bone"));
      // A skipped slot takes no index, so indices stay without gaps. Attachments and timelines
      // that name it later are reported as unknown and skipped too.
      if (slot.name.empty() || slot.bone < 0 || data_.findSlot(slot.name) >= 0) {
        log::warning(kTag, "%s: slot %s skipped (no name, unknown bone or a repeat)",
                     source_.c_str(), slot.name.c_str());
        continue;
      }
      slot.attachmentName = text(json, "attachment");
      slot.color = parseColor(text(json, "color"), Color4F{});
      const std::string blend = text(json, "blend", "normal");
      // A missing or unknown blend name falls through to Normal without a log line.
      slot.blend = blend == "additive"   ? SlotBlend::Additive
                   : blend == "multiply" ? SlotBlend::Multiply
                   : blend == "screen"   ? SlotBlend::Screen
                                         : SlotBlend::Normal;
      data_.addSlot(std::move(slot));
    }
  }

  // --- skins and attachments --------------------------------------------

  void readSkins(const Json& skins) {
    if (skins.is_object()) {
      // Older files: {"default": {slot: {attachment: {...}}}}.
      for (auto it = skins.begin(); it != skins.end(); ++it) readSkin(it.key(), *it);
    } else if (skins.is_array()) {
      // Newer files: [{"name": "default", "attachments": {...}}].
      for (const Json& skin : skins) readSkin(text(skin, "name"), member(skin, "attachments"));
    }
    // The default skin first, where lookups fall back to.
    std::stable_partition(data_.skins.begin(), data_.skins.end(),
                          [](const Skin& skin) { return skin.name == "default"; });
  }

  void readSkin(const std::string& name, const Json& slots) {
    // A skin without an attachments object is dropped entirely, so findSkin will not find it by
    // name.
    if (name.empty() || !slots.is_object()) return;
    Skin skin;
    skin.name = name;
    // One map per slot, empty where the skin has nothing, so a slot index from findSlot can be
    // used here directly.
    skin.slots.resize(data_.slots.size());
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
      const int index = data_.findSlot(slot.key());
      if (index < 0 || !slot->is_object()) {
        log::warning(kTag, "%s: skin %s: no slot %s", source_.c_str(), name.c_str(),
                     slot.key().c_str());
        continue;
      }
      for (auto entry = slot->begin(); entry != slot->end(); ++entry) {
        std::optional<Attachment> attachment = readAttachment(entry.key(), *entry);
        // Stored under the key in the skin, not under the attachment's own name, because slots and
        // attachment timelines refer to the key.
        if (attachment) skin.slots[index].emplace(entry.key(), std::move(*attachment));
      }
    }
    data_.skins.push_back(std::move(skin));
  }

  std::optional<Attachment> readAttachment(const std::string& key, const Json& json) {
    const std::string type = text(json, "type", "region");
    Attachment attachment;
    // The key is the default for the name, and the name for the path. With key "head", name
    // "head-blue" and no path, the atlas is searched for "head-blue" while lookups still use
    // "head".
    attachment.name = text(json, "name", key);
    attachment.path = text(json, "path", attachment.name);
    attachment.color = parseColor(text(json, "color"), Color4F{});
    // Without an atlas, or with a region it lacks, the region stays null but the attachment is
    // kept with its geometry.
    if (atlas_) {
      attachment.region = atlas_->findRegion(attachment.path);
      if (!attachment.region)
        log::warning(kTag, "%s: the atlas has no region %s", source_.c_str(),
                     attachment.path.c_str());
    }
    if (type == "region") {
      attachment.type = Attachment::Type::Region;
      setRegionGeometry(attachment, json);
      return attachment;
    }
    if (type == "mesh") {
      attachment.type = Attachment::Type::Mesh;
      if (setMeshGeometry(attachment, json)) return attachment;
      log::warning(kTag, "%s: mesh %s is malformed; skipped", source_.c_str(), key.c_str());
      return std::nullopt;
    }
    // Bounding boxes, paths, points and clipping draw nothing of their own.
    log::debug(kTag, "%s: %s attachment %s is not drawn", source_.c_str(), type.c_str(),
               key.c_str());
    return std::nullopt;
  }

  void setRegionGeometry(Attachment& a, const Json& json) const {
    const float width = number(json, "width", 0) * scale_;
    const float height = number(json, "height", 0) * scale_;
    const float scaleX = number(json, "scaleX", 1), scaleY = number(json, "scaleY", 1);
    const float x = number(json, "x", 0) * scale_, y = number(json, "y", 0) * scale_;
    const float radians = number(json, "rotation", 0) * kRadiansPerDegree;

    // Whitespace the packer stripped moves the quad inside the picture's box.
    const AtlasRegion* r = a.region;
    // Without a region both the original and the packed size are 1, so the quad fills the full
    // width and height.
    const float originalW = r && r->originalWidth > 0 ? float(r->originalWidth) : 1;
    const float originalH = r && r->originalHeight > 0 ? float(r->originalHeight) : 1;
    const float packedW = r && r->originalWidth > 0 ? float(r->width) : 1;
    const float packedH = r && r->originalHeight > 0 ? float(r->height) : 1;
    // The unit is the drawn size of one picture pixel. Take width 100, original width 50, offset
    // 5, packed width 40 and scaleX 1: unitX is 2, left is -50 + 10 = -40 and right is -40 + 80 =
    // 40.
    const float unitX = width / originalW * scaleX, unitY = height / originalH * scaleY;
    const float left = -width / 2 * scaleX + (r ? r->offsetX : 0) * unitX;
    const float bottom = -height / 2 * scaleY + (r ? r->offsetY : 0) * unitY;
    const float right = left + packedW * unitX, top = bottom + packedH * unitY;

    const float cosR = std::cos(radians), sinR = std::sin(radians);
    const float local[8] = {left, bottom, right, bottom, left, top, right, top};
    // Scale is already in the local corners. They are turned about the attachment's own centre and
    // only then moved by x and y, so the offset itself is not rotated.
    for (int i = 0; i < 8; i += 2) {
      a.corners[i] = local[i] * cosR - local[i + 1] * sinR + x;
      a.corners[i + 1] = local[i] * sinR + local[i + 1] * cosR + y;
    }
    // Corners bl, br, tl, tr as (s, t) over the picture, t from its top.
    const float st[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    for (int i = 0; i < 8; i += 2) pageUV(r, st[i], st[i + 1], a.regionUVs[i], a.regionUVs[i + 1]);
  }

  // Maps a point of the picture (s from the left, t from the top, 0..1) to
  // page texture coordinates. A rotated region lies turned clockwise, so the
  // picture's top edge runs down its right side.
  static void pageUV(const AtlasRegion* r, float s, float t, float& u, float& v) {
    // With no region to map into, the picture's own coordinates are kept.
    if (!r) {
      u = s, v = t;
    } else if (r->rotated) {
      // The picture's top left (0, 0) lands on (u2, v) and its top right (1, 0) on (u2, v2), so s
      // moves along v and t runs backwards along u.
      u = r->u + (1 - t) * (r->u2 - r->u);
      v = r->v + s * (r->v2 - r->v);
    } else {
      u = r->u + s * (r->u2 - r->u);
      v = r->v + t * (r->v2 - r->v);
    }
  }

  // May return false with the attachment partly filled; readAttachment then throws it away.
  bool setMeshGeometry(Attachment& a, const Json& json) const {
    const std::vector<float> uvs = numbers(member(json, "uvs"));
    const std::vector<float> vertices = numbers(member(json, "vertices"));
    const Json& triangles = member(json, "triangles");
    // Uvs come in pairs and triangles in threes. An empty triangle array passes, giving a mesh
    // with vertices but no faces.
    if (uvs.empty() || uvs.size() % 2 != 0 || !triangles.is_array() || triangles.size() % 3 != 0)
      return false;
    a.vertexCount = uvs.size() / 2;
    if (a.vertexCount > kMaxMeshVertices) return false;
    for (const Json& index : triangles) {
      // The range is tested before narrowing, since 65536 would wrap to 0 as a uint16_t and point
      // at a wrong vertex. Code that draws the mesh can then use the indices without testing them
      // again.
      if (!index.is_number_integer() || index.get<int64_t>() < 0 ||
          static_cast<size_t>(index.get<int64_t>()) >= a.vertexCount)
        return false;
      a.triangles.push_back(static_cast<uint16_t>(index.get<int64_t>()));
    }
    a.uvs.resize(uvs.size());
    // The file gives mesh uvs as fractions of the picture, so they go through the same mapping as
    // region corners.
    for (size_t i = 0; i < uvs.size(); i += 2)
      pageUV(a.region, uvs[i], uvs[i + 1], a.uvs[i], a.uvs[i + 1]);

    // The format carries no flag for weights, so the length decides. Unweighted vertices take two
    // numbers each, exactly as the uvs do, while a weighted vertex takes at least five: a count
    // and one bone's four.
    if (vertices.size() == uvs.size()) {
      a.weighted = false;
      a.vertices = vertices;
      for (float& value : a.vertices) value *= scale_;
      return true;
    }
    // Weighted: per vertex a bone count, then (bone, x, y, weight) per bone.
    a.weighted = true;
    size_t i = 0;
    for (size_t vertex = 0; vertex < a.vertexCount; ++vertex) {
      if (i >= vertices.size()) return false;
      const float count = vertices[i];
      // Counts and bone indices travel as floats among the coordinates, so fractions are refused
      // and the range is checked before any conversion to int.
      if (count < 1 || count > float(data_.bones.size()) || count != std::floor(count))
        return false;
      a.vertices.push_back(count);
      ++i;
      // A vertex on two bones, such as 2, 0, 10, 5, 0.7, 3, -4, 5, 0.3, takes nine numbers: one
      // step for the count, then four for each bone.
      for (int b = 0; b < int(count); ++b, i += 4) {
        if (i + 4 > vertices.size()) return false;
        const float bone = vertices[i];
        // Checked here so that posing can index the bones directly.
        if (bone < 0 || bone >= float(data_.bones.size()) || bone != std::floor(bone)) return false;
        // Only x and y are lengths and take the scale; the bone index and the weight must stay as
        // they are.
        a.vertices.insert(a.vertices.end(), {bone, vertices[i + 1] * scale_,
                                             vertices[i + 2] * scale_, vertices[i + 3]});
      }
    }
    // Numbers left over mean that the counts did not match the data, so the mesh is refused.
    return i == vertices.size();
  }

  // --- animations -------------------------------------------------------

  // One animated number read from each key of a timeline.
  struct Channel {
    TimelineProperty property;
    std::function<float(const Json& key)> read;
    // Applied by addTimelines once the curves are read, not by the read function.
    float scale = 1;
  };

  void readAnimations(const Json& animations) {
    if (!animations.is_object()) return;
    for (auto it = animations.begin(); it != animations.end(); ++it) {
      SkeletalAnimation animation;
      animation.name = it.key();
      // Measured on the raw JSON, before any timeline is skipped. An animation with nothing
      // playable is still added and keeps its length.
      animation.duration = latestTime(*it);
      readBoneTimelines(animation, member(*it, "bones"));
      readSlotTimelines(animation, member(*it, "slots"));
      data_.animations.push_back(std::move(animation));
    }
  }

  // The lambda keeps the key pointer, not a copy of the text, so pass string literals.
  static Channel value(TimelineProperty property, const char* key, float fallback,
                       float scale = 1) {
    return {property, [key, fallback](const Json& k) { return number(k, key, fallback); }, scale};
  }

  void readBoneTimelines(SkeletalAnimation& animation, const Json& bones) {
    if (!bones.is_object()) return;
    using P = TimelineProperty;
    for (auto bone = bones.begin(); bone != bones.end(); ++bone) {
      const int target = data_.findBone(bone.key());
      if (target < 0 || !bone->is_object()) {
        log::warning(kTag, "%s: animation %s keys unknown bone %s", source_.c_str(),
                     animation.name.c_str(), bone.key().c_str());
        continue;
      }
      for (auto timeline = bone->begin(); timeline != bone->end(); ++timeline) {
        const std::string& kind = timeline.key();
        const Json& keys = *timeline;
        // If a key has both, "angle" wins; with neither, the rotation is 0.
        if (kind == "rotate") {
          // Older files write "angle", newer ones "value".
          const Channel angle{
              P::Rotate, [](const Json& k) { return number(k, "angle", number(k, "value", 0)); }};
          addTimelines(animation, target, keys, {angle});
        } else if (kind == "translate") {
          // Each number gets a timeline of its own. The order of the list matters, because
          // readCurve takes the channel's position to pick its four curve numbers: x first, then
          // y.
          addTimelines(animation, target, keys,
                       {value(P::X, "x", 0, scale_), value(P::Y, "y", 0, scale_)});
        } else if (kind == "translatex" || kind == "translatey") {
          addTimelines(animation, target, keys,
                       {value(kind == "translatex" ? P::X : P::Y, "value", 0, scale_)});
        } else if (kind == "scale") {
          // The default is 1, so a key that leaves out an axis leaves the bone's size on that axis
          // unchanged.
          addTimelines(animation, target, keys,
                       {value(P::ScaleX, "x", 1), value(P::ScaleY, "y", 1)});
        } else if (kind == "scalex" || kind == "scaley") {
          addTimelines(animation, target, keys,
                       {value(kind == "scalex" ? P::ScaleX : P::ScaleY, "value", 1)});
        } else if (kind == "shear") {
          addTimelines(animation, target, keys,
                       {value(P::ShearX, "x", 0), value(P::ShearY, "y", 0)});
        } else {
          log::debug(kTag, "%s: %s timeline of %s is not played", source_.c_str(), kind.c_str(),
                     animation.name.c_str());
        }
      }
    }
  }

  void readSlotTimelines(SkeletalAnimation& animation, const Json& slots) {
    if (!slots.is_object()) return;
    using P = TimelineProperty;
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
      const int target = data_.findSlot(slot.key());
      if (target < 0 || !slot->is_object()) {
        log::warning(kTag, "%s: animation %s keys unknown slot %s", source_.c_str(),
                     animation.name.c_str(), slot.key().c_str());
        continue;
      }
      for (auto timeline = slot->begin(); timeline != slot->end(); ++timeline) {
        const std::string& kind = timeline.key();
        if (kind == "attachment") {
          addAttachmentTimeline(animation, target, *timeline);
        } else if (kind == "color" || kind == "rgba" || kind == "rgb") {
          // "rgb" makes no alpha timeline, which leaves alpha to a separate "alpha" timeline if
          // the animation has one.
          const size_t channels = kind == "rgb" ? 3 : 4;
          std::vector<Channel> colour;
          const P properties[] = {P::Red, P::Green, P::Blue, P::Alpha};
          for (size_t c = 0; c < channels; ++c) {
            // c is captured by value because the functions run after the loop has moved on. Each
            // parses the colour text again and picks one channel, in the same order as the curve
            // numbers.
            colour.push_back({properties[c], [c](const Json& k) {
                                const Color4F color = parseColor(text(k, "color"), Color4F{});
                                const float channel[4] = {color.r, color.g, color.b, color.a};
                                return channel[c];
                              }});
          }
          addTimelines(animation, target, *timeline, colour);
        } else if (kind == "alpha") {
          addTimelines(animation, target, *timeline, {value(P::Alpha, "value", 1)});
        } else {
          log::debug(kTag, "%s: %s timeline of %s is not played", source_.c_str(), kind.c_str(),
                     animation.name.c_str());
        }
      }
    }
  }

  // Keys sorted by time (a stable sort keeps keys at the same time in order).
  static std::vector<const Json*> sortedKeys(const Json& keys) {
    std::vector<const Json*> sorted;
    if (!keys.is_array()) return sorted;
    // The pointers lead into the parsed document, which has to stay alive while they are used.
    // Entries that are not objects are dropped.
    for (const Json& key : keys)
      if (key.is_object()) sorted.push_back(&key);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Json* a, const Json* b) {
      // A key without a time counts as 0 and so sorts to the front, matching the time stored for
      // it later.
      return number(*a, "time", 0) < number(*b, "time", 0);
    });
    return sorted;
  }

  void addTimelines(SkeletalAnimation& animation, int target, const Json& keys,
                    const std::vector<Channel>& channels) {
    const std::vector<const Json*> sorted = sortedKeys(keys);
    // No timeline is stored without keys, so those that are stored have at least one time and
    // value.
    if (sorted.empty()) return;
    for (size_t c = 0; c < channels.size(); ++c) {
      NumberTimeline timeline;
      timeline.property = channels[c].property;
      timeline.target = target;
      timeline.shortestRotation =
          channels[c].property == TimelineProperty::Rotate && majorVersion_ < 4;
      for (const Json* key : sorted) {
        timeline.times.push_back(number(*key, "time", 0));
        timeline.values.push_back(channels[c].read(*key));
      }
      // A second pass, because a curve needs the time and value of the key after it.
      for (size_t k = 0; k < sorted.size(); ++k) {
        const bool last = k + 1 == sorted.size();
        // The last key has no successor, and readCurve would read past the end of times. It gets a
        // default curve so that times, values and curves keep the same length.
        timeline.curves.push_back(last ? Curve{} : readCurve(*sorted[k], c, timeline, k));
      }
      // Must follow the curves, whose control points are in the file's units. For values 0 to 10 a
      // control value of 5 is 0.5; had the values been doubled first, it would come out as 0.25.
      for (float& v : timeline.values) v *= channels[c].scale;
      animation.numbers.push_back(std::move(timeline));
    }
  }

  // The curve from key k to key k + 1 for one channel.
  Curve readCurve(const Json& key, size_t channel, const NumberTimeline& timeline, size_t k) const {
    const Json& curve = member(key, "curve");
    if (curve == "stepped") return {Curve::Kind::Stepped};
    if (majorVersion_ >= 4) {
      // Newer files: four numbers per channel, control points in (time, value).
      const std::vector<float> c = numbers(curve);
      // Green is channel 1, so it needs at least eight numbers and uses the second four. A missing
      // curve gives an empty list and ends here with the default curve.
      if (c.size() < 4 * (channel + 1)) return {};
      const float t0 = timeline.times[k], t1 = timeline.times[k + 1];
      const float v0 = timeline.values[k], v1 = timeline.values[k + 1];
      // Either difference being 0 would divide by zero below, and keys at the same time are
      // allowed.
      if (t1 <= t0 || v1 == v0) return {};
      const float* p = &c[4 * channel];
      // Control points become fractions of the span between the keys. From time 1 to 3 and value
      // 10 to 20, the points (1.5, 10) and (2.5, 20) give 0.25, 0, 0.75, 1. Times are clamped to
      // 0..1 so that a control point stays between its keys; values are not, which lets a curve
      // overshoot.
      return {Curve::Kind::Bezier, std::clamp((p[0] - t0) / (t1 - t0), 0.0f, 1.0f),
              (p[1] - v0) / (v1 - v0), std::clamp((p[2] - t0) / (t1 - t0), 0.0f, 1.0f),
              (p[3] - v0) / (v1 - v0)};
    }
    // Older files: normalised controls, as [cx1, cy1, cx2, cy2] or as
    // "curve": cx1 with "c2", "c3", "c4".
    std::vector<float> c = numbers(curve);
    // numbers() gives nothing for a plain number, so this form is built here. A curve of 0.25 with
    // only "c3": 0.75 becomes 0.25, 0, 0.75, 1. All channels of the key share it.
    if (curve.is_number())
      c = {curve.get<float>(), number(key, "c2", 0), number(key, "c3", 1), number(key, "c4", 1)};
    // The single-number form reads "curve" without the finite check that number() makes, so it is
    // tested here. A missing curve leaves the list empty and gets the default.
    if (c.size() < 4 || !std::all_of(c.begin(), c.end(), [](float x) { return std::isfinite(x); }))
      return {};
    return {Curve::Kind::Bezier, std::clamp(c[0], 0.0f, 1.0f), c[1], std::clamp(c[2], 0.0f, 1.0f),
            c[3]};
  }

  void addAttachmentTimeline(SkeletalAnimation& animation, int slot, const Json& keys) {
    AttachmentTimeline timeline;
    timeline.slot = slot;
    for (const Json* key : sortedKeys(keys)) {
      timeline.times.push_back(number(*key, "time", 0));
      const Json& name = member(*key, "name");
      // A null or missing name is kept as nullopt, so names and times stay the same length and the
      // key still counts at its time.
      timeline.names.push_back(name.is_string() ? std::optional(name.get<std::string>())
                                                : std::nullopt);
    }
    if (!timeline.times.empty()) animation.attachments.push_back(std::move(timeline));
  }

  SkeletonData& data_;
  TextureAtlas* atlas_;
  float scale_;
  // A reference, so the string must outlive the reader; createWithJson uses both within one call.
  const std::string& source_;
  int majorVersion_ = 0;
  std::string error_;
};

}  // namespace

SkeletonData* SkeletonData::createWithJson(const std::string& jsonText, TextureAtlas* atlas,
                                           float scale, const std::string& sourceName) {
  // createWithFiles has tested the file's size already, but text can also be passed in directly.
  // The test comes before parsing, which is the slow part.
  if (!isWithinSizeCap(jsonText.size(), sourceName)) return nullptr;
  auto* data = new SkeletonData();
  // Attachments point at regions inside the atlas, so the data holds a reference to it for as long
  // as they may be used.
  data->atlas = atlas;
  data->sourceName = sourceName;
  // A zero, negative or non-finite scale is replaced by 1, as it would flatten, mirror or spoil
  // every position.
  SkeletonJsonReader reader(*data, atlas, std::isfinite(scale) && scale > 0 ? scale : 1,
                            sourceName);
  if (!reader.read(jsonText)) {
    log::error(kTag, "%s: %s; not a skeleton we can read", sourceName.c_str(),
               reader.error().c_str());
    // Gives up the reference from new, which frees the half-filled data. On success autorelease
    // takes that reference over, so a caller that keeps the data must retain it.
    data->release();
    return nullptr;
  }
  data->autorelease();
  return data;
}

}  // namespace engine
