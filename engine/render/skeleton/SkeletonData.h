// Rig data, loaded from Rigs/<name>.json and shared by every instance:
//   {"bones": [{"name": "root"}, {"name": "face", "parent": "root", "x": 0, "y": 0.1, "rotation": 0,
//               "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "eyes", "bone": "face", "attachment": "eyes_open", "color": "#ffffff"}],
//    "skins": {"default": {"eyes": {"eyes_open": {"sprite": "ball_eye_open", "x": 0, "y": 0,
//                                                "rotation": 0, "scaleX": 1, "scaleY": 1}}},
//              "ocean": {"body": {"body": {"sprite": "ball_skin_ocean"}}}},
//    "animations": {"idle": {"duration": 2,
//        "bones": {"face": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 5, "curve": "smooth"}],
//                           "translate": [{"time": 0, "x": 0, "y": 0}], "scale": [{"time": 0, "x": 1, "y": 1}]}},
//        "slots": {"eyes": {"attachment": [{"time": 1.8, "name": "eyes_closed"}],
//                           "color": [{"time": 0, "color": "#ffffffff"}]}}}}}
// Units are world units and degrees; slots draw in list order. A skin names attachments per slot;
// attachments missing from the active skin come from "default". Curves: linear (default), stepped, smooth.
// An animation's duration is its "duration", else its last key.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace rq {

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct AttachmentData {
    std::string name;
    SpriteRef sprite;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;  // world size; 0 = the sprite's own
    Color color = Color::White();
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // setup pose attachment (may be empty)
    Color color = Color::White();
};

struct SkinData {
    std::string name;
    // Per slot index: attachment name -> attachment.
    std::vector<std::unordered_map<std::string, AttachmentData>> slots;
    [[nodiscard]] const AttachmentData* Find(int slot, const std::string& name) const;
};

enum class CurveType { Linear, Stepped, Smooth };

struct BoneKey {
    float time = 0;
    float a = 0, b = 0;  // value (rotate) or x, y (translate, scale)
    CurveType curve = CurveType::Linear;
};
struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale } kind;
    int bone = 0;
    std::vector<BoneKey> keys;
};
struct AttachmentKey {
    float time = 0;
    std::string name;  // empty hides the slot
};
struct ColorKey {
    float time = 0;
    Color color;
    CurveType curve = CurveType::Linear;
};
struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachments;
    std::vector<ColorKey> colors;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

class SkeletonData {
public:
    // Cached by name; throws ContentError (file and JSON path) for a missing or bad rig.
    [[nodiscard]] static std::shared_ptr<const SkeletonData> Load(const std::string& name);
    // Like Load, but a missing or bad rig is logged as a content error (once per name) and gives null.
    [[nodiscard]] static std::shared_ptr<const SkeletonData> TryLoad(const std::string& name);
    [[nodiscard]] static std::shared_ptr<const SkeletonData> Parse(const std::string& name, const std::string& jsonText);
    static void ClearCache();

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;  // "default" first when present
    std::vector<AnimationData> animations;

    [[nodiscard]] int FindBone(const std::string& n) const;
    [[nodiscard]] int FindSlot(const std::string& n) const;
    [[nodiscard]] const SkinData* FindSkin(const std::string& n) const;
    [[nodiscard]] const SkinData* defaultSkin() const { return FindSkin("default"); }
    [[nodiscard]] const AnimationData* FindAnimation(const std::string& n) const;
};

}  // namespace rq
