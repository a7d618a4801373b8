/*
 * Turns a rig's JSON text into a SkeletonData and caches the result by name. Load checks the cache
 * and the remembered failures before it reads a file, then hands the text to Parse. Parse fills
 * bones, slots, skins and animations in that order, because later sections turn names into indices
 * of earlier ones. The section readers share one Reader, whose context carries the file and JSON
 * path for errors. TryLoad wraps Load for callers that want null instead of an exception.
 */
#include "engine/render/skeleton/SkeletonData.h"

#include <cmath>
#include <map>

#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Reflection.h"

namespace rq {

namespace {

// Positions, angles, scales and times a rig may hold; past this a pose is nonsense.
constexpr double kMaxValue = 1e6;

// Reads with the file and the JSON path in every error.
struct Reader {
    // Parse sets the file once; the Scope objects in the readers follow the nesting of the JSON,
    // so an error is raised with the path of the value being read.
    LoadContext ctx;

    // A missing key gives the fallback, but an explicit null fails as a non-number; Str, in
    // contrast, treats null as missing.
    float Num(const Json& j, const char* key, float fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        LoadContext::Scope s(ctx, key);
        if (!it->is_number()) ctx.Fail("expected a number");
        // Checked as a double: a value past float range would not convert.
        const double v = it->get<double>();
        // Written as a negated <= so that NaN, which fails every comparison, is refused too.
        // 1000000 passes and 1000001 fails.
        if (!(std::fabs(v) <= kMaxValue)) ctx.Fail(it->dump() + " is not a finite number within 1e6");
        return float(v);
    }
    std::string Str(const Json& j, const char* key, const std::string& fallback = {}) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return fallback;
        LoadContext::Scope s(ctx, key);
        if (!it->is_string()) ctx.Fail("expected a string");
        return it->get<std::string>();
    }
    Color Col(const Json& j, const char* key) {
        // White leaves the other colours unchanged when Draw multiplies them, so a missing key
        // means no tint.
        Color c = Color::White();
        if (auto it = j.find(key); it != j.end()) {
            LoadContext::Scope s(ctx, key);
            FieldTraits<Color>::Read(*it, c, ctx);
        }
        return c;
    }
    CurveType Curve(const Json& j) {
        std::string c = Str(j, "curve", "linear");
        if (c == "linear") return CurveType::Linear;
        if (c == "stepped") return CurveType::Stepped;
        if (c == "smooth") return CurveType::Smooth;
        // Str has already closed its own scope for this key, so it is opened again to put "curve"
        // in the error's path.
        LoadContext::Scope s(ctx, "curve");
        ctx.Fail("unknown curve \"" + c + "\"");
    }
    const Json& Array(const Json& j, const char* key) {
        // Callers keep a reference, so a missing key needs an empty array that outlives the call;
        // their loops then run zero times. Object does the same with an empty object.
        static const Json empty = Json::array();
        auto it = j.find(key);
        if (it == j.end()) return empty;
        if (!it->is_array()) {
            LoadContext::Scope s(ctx, key);
            ctx.Fail("expected an array");
        }
        return *it;
    }
    const Json& Object(const Json& j, const char* key) {
        static const Json empty = Json::object();
        auto it = j.find(key);
        if (it == j.end()) return empty;
        if (!it->is_object()) {
            LoadContext::Scope s(ctx, key);
            ctx.Fail("expected an object");
        }
        return *it;
    }
};

void ReadBones(Reader& r, const Json& doc, SkeletonData& d) {
    const Json& bones = r.Array(doc, "bones");
    // Opened only after Array has returned, because Array adds the key to the path itself when it
    // fails.
    LoadContext::Scope s(r.ctx, "bones");
    for (size_t i = 0; i < bones.size(); ++i) {
        LoadContext::Scope e(r.ctx, "[" + std::to_string(i) + "]");
        const Json& b = bones[i];
        BoneData bd;
        bd.name = r.Str(b, "name");
        if (bd.name.empty()) r.ctx.Fail("a bone needs a name");
        std::string parent = r.Str(b, "parent");
        if (!parent.empty()) {
            // The current bone is not in d.bones until the end of this pass, so naming itself or a
            // later bone as parent fails, and no cycle can form.
            bd.parent = d.FindBone(parent);
            // Parents come first, so world transforms compute in one pass.
            if (bd.parent < 0) r.ctx.Fail("parent \"" + parent + "\" is not an earlier bone");
        }
        bd.x = r.Num(b, "x", 0), bd.y = r.Num(b, "y", 0), bd.rotation = r.Num(b, "rotation", 0);
        bd.scaleX = r.Num(b, "scaleX", 1), bd.scaleY = r.Num(b, "scaleY", 1);
        d.bones.push_back(std::move(bd));
    }
    // A rig without bones still gets one, which ReadSlots relies on when it takes bones[0] as the
    // default.
    if (d.bones.empty()) d.bones.push_back(BoneData{"root"});
}

void ReadSlots(Reader& r, const Json& doc, SkeletonData& d) {
    const Json& slots = r.Array(doc, "slots");
    LoadContext::Scope s(r.ctx, "slots");
    // The order here is the drawing order: Skeleton::Draw walks the slots from first to last, so
    // later ones cover earlier ones.
    for (size_t i = 0; i < slots.size(); ++i) {
        LoadContext::Scope e(r.ctx, "[" + std::to_string(i) + "]");
        SlotData sd;
        sd.name = r.Str(slots[i], "name");
        std::string bone = r.Str(slots[i], "bone", d.bones[0].name);
        sd.bone = d.FindBone(bone);
        if (sd.bone < 0) r.ctx.Fail("unknown bone \"" + bone + "\"");
        // Not checked against the skins, which are read afterwards. A name that no skin in use has
        // shows nothing.
        sd.attachment = r.Str(slots[i], "attachment");
        sd.color = r.Col(slots[i], "color");
        d.slots.push_back(std::move(sd));
    }
}

void ReadSkins(Reader& r, const Json& doc, SkeletonData& d) {
    const Json& skins = r.Object(doc, "skins");
    LoadContext::Scope s(r.ctx, "skins");
    for (auto& [skinName, slots] : skins.items()) {
        LoadContext::Scope e(r.ctx, skinName);
        if (!slots.is_object()) r.ctx.Fail("expected an object of slots");
        SkinData skin;
        skin.name = skinName;
        // One entry per slot of the rig, even for slots this skin does not mention, so a slot
        // index can be used directly.
        skin.slots.resize(d.slots.size());
        for (auto& [slotName, atts] : slots.items()) {
            LoadContext::Scope se(r.ctx, slotName);
            int slot = d.FindSlot(slotName);
            if (slot < 0) r.ctx.Fail("unknown slot");
            if (!atts.is_object()) r.ctx.Fail("expected an object of attachments");
            for (auto& [attName, a] : atts.items()) {
                LoadContext::Scope ae(r.ctx, attName);
                AttachmentData ad;
                ad.name = attName;
                // Without a "sprite" key the attachment's own name is taken as the sprite's.
                ad.sprite = SpriteRef(r.Str(a, "sprite", attName));
                ad.x = r.Num(a, "x", 0), ad.y = r.Num(a, "y", 0), ad.rotation = r.Num(a, "rotation", 0);
                ad.scaleX = r.Num(a, "scaleX", 1), ad.scaleY = r.Num(a, "scaleY", 1);
                // 0 tells Skeleton::Draw to use the sprite's own size on that axis.
                ad.width = r.Num(a, "width", 0), ad.height = r.Num(a, "height", 0);
                ad.color = r.Col(a, "color");
                skin.slots[size_t(slot)][attName] = std::move(ad);
            }
        }
        // The default skin goes to the front wherever it stands in the file, since the Skeleton
        // constructor starts with the first skin. The others keep the order they were read in.
        if (skinName == "default") d.skins.insert(d.skins.begin(), std::move(skin));
        else d.skins.push_back(std::move(skin));
    }
}

// last is both input and output: it carries the latest key time over all timelines of the
// animation, so it is only ever raised here.
std::vector<BoneKey> ReadBoneKeys(Reader& r, const Json& keys, bool isRotate, float& last) {
    if (!keys.is_array()) r.ctx.Fail("expected an array of keys");
    std::vector<BoneKey> out;
    float def = isRotate ? 0.0f : 0.0f;
    for (size_t i = 0; i < keys.size(); ++i) {
        LoadContext::Scope e(r.ctx, "[" + std::to_string(i) + "]");
        BoneKey k;
        k.time = r.Num(keys[i], "time", 0);
        // KeyAt stops at the first key later than t, so an out-of-order key would hide those after
        // it. Equal times are allowed and make a jump, as KeyAt picks the last of them.
        if (!out.empty() && k.time < out.back().time) r.ctx.Fail("keys must be in time order");
        // A rotation has one value, kept in a; the other kinds use a for x and b for y.
        if (isRotate) k.a = r.Num(keys[i], "value", def);
        else k.a = r.Num(keys[i], "x", def), k.b = r.Num(keys[i], "y", def);
        k.curve = r.Curve(keys[i]);
        last = std::max(last, k.time);
        out.push_back(k);
    }
    return out;
}

void ReadBoneTimelines(Reader& r, const Json& bones, const SkeletonData& d, AnimationData& a, float& last) {
    LoadContext::Scope s(r.ctx, "bones");
    for (auto& [boneName, tls] : bones.items()) {
        LoadContext::Scope b(r.ctx, boneName);
        int bone = d.FindBone(boneName);
        if (bone < 0) r.ctx.Fail("unknown bone");
        for (auto& [kind, keys] : tls.items()) {
            LoadContext::Scope k(r.ctx, kind);
            BoneTimeline tl;
            tl.bone = bone;
            if (kind == "rotate") tl.kind = BoneTimeline::Kind::Rotate;
            else if (kind == "translate") tl.kind = BoneTimeline::Kind::Translate;
            else if (kind == "scale") tl.kind = BoneTimeline::Kind::Scale;
            else r.ctx.Fail("unknown timeline (rotate, translate or scale)");
            tl.keys = ReadBoneKeys(r, keys, tl.kind == BoneTimeline::Kind::Rotate, last);
            // Scale keys default to 1 on an axis that was not given.
            if (tl.kind == BoneTimeline::Kind::Scale)
                for (size_t i = 0; i < keys.size(); ++i) {
                    // ReadBoneKeys makes one key per JSON entry, so i matches in both lists. Its
                    // fallback of 0 suits offsets, but as a scale factor it would flatten the
                    // bone: {"x": 2} must become 2 and 1, not 2 and 0.
                    if (!keys[i].contains("x")) tl.keys[i].a = 1;
                    if (!keys[i].contains("y")) tl.keys[i].b = 1;
                }
            a.bones.push_back(std::move(tl));
        }
    }
}

void ReadSlotTimelines(Reader& r, const Json& slots, const SkeletonData& d, AnimationData& a, float& last) {
    LoadContext::Scope s(r.ctx, "slots");
    for (auto& [slotName, tls] : slots.items()) {
        LoadContext::Scope b(r.ctx, slotName);
        SlotTimeline tl;
        tl.slot = d.FindSlot(slotName);
        if (tl.slot < 0) r.ctx.Fail("unknown slot");
        const Json& atts = r.Array(tls, "attachment");
        for (size_t i = 0; i < atts.size(); ++i) {
            LoadContext::Scope e(r.ctx, "attachment[" + std::to_string(i) + "]");
            // A key without a name gets the empty one, which hides the slot from that time on.
            AttachmentKey k{r.Num(atts[i], "time", 0), r.Str(atts[i], "name")};
            last = std::max(last, k.time);
            tl.attachments.push_back(std::move(k));
        }
        const Json& cols = r.Array(tls, "color");
        for (size_t i = 0; i < cols.size(); ++i) {
            LoadContext::Scope e(r.ctx, "color[" + std::to_string(i) + "]");
            ColorKey k{r.Num(cols[i], "time", 0), r.Col(cols[i], "color"), r.Curve(cols[i])};
            last = std::max(last, k.time);
            tl.colors.push_back(k);
        }
        // Attachment and colour keys of a slot share one timeline; either list may be empty, and
        // ApplyAnimation skips an empty one.
        a.slots.push_back(std::move(tl));
    }
}

void ReadAnimations(Reader& r, const Json& doc, SkeletonData& d) {
    const Json& anims = r.Object(doc, "animations");
    LoadContext::Scope s(r.ctx, "animations");
    for (auto& [animName, aj] : anims.items()) {
        LoadContext::Scope e(r.ctx, animName);
        if (!aj.is_object()) r.ctx.Fail("expected an object");
        AnimationData a;
        a.name = animName;
        float last = 0;
        ReadBoneTimelines(r, r.Object(aj, "bones"), d, a, last);
        ReadSlotTimelines(r, r.Object(aj, "slots"), d, a, last);
        // Without a "duration" the animation ends at its latest key: bone keys up to 0.8 and
        // colour keys up to 1.2 give 1.2. A longer duration holds the final pose until the end or
        // the loop; a shorter one cuts off later keys.
        a.duration = r.Num(aj, "duration", last);
        if (a.duration < 0) r.ctx.Fail("negative duration");
        d.animations.push_back(std::move(a));
    }
}

std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
    // Built on first use. The entries are shared pointers, so a rig still in use survives
    // ClearCache.
    static std::map<std::string, std::shared_ptr<const SkeletonData>> c;
    return c;
}
// Rigs that failed to load, with why: reported once, refused again without reading the file.
std::map<std::string, std::string>& Failed() {
    static std::map<std::string, std::string> f;
    return f;
}

}  // namespace

const AttachmentData* SkinData::Find(int slot, const std::string& n) const {
    // A bad slot gives null just as an unknown name does, so Skeleton::Resolve can go on to the
    // default skin.
    if (slot < 0 || size_t(slot) >= slots.size()) return nullptr;
    auto it = slots[size_t(slot)].find(n);
    return it == slots[size_t(slot)].end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& name, const std::string& text) {
    Reader r;
    r.ctx.file = "Rigs/" + name + ".json";
    ParsedJson parsed = JsonReader::ParseText(text);
    if (!parsed.ok()) r.ctx.Fail("malformed JSON: " + parsed.error);
    const Json& doc = parsed.value;
    if (!doc.is_object()) r.ctx.Fail("not a JSON object");
    auto d = std::make_shared<SkeletonData>();
    d->name = name;
    // This order is required: slots look up bones, skins are sized by the slots, and animations
    // look up both.
    ReadBones(r, doc, *d);
    ReadSlots(r, doc, *d);
    ReadSkins(r, doc, *d);
    ReadAnimations(r, doc, *d);
    return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    auto& c = Cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    if (auto it = Failed().find(name); it != Failed().end()) throw ContentError(it->second);
    try {
        std::string rel = "Rigs/" + name + ".json";
        std::string full = Assets::Resolve(rel);
        auto text = full.empty() ? std::nullopt : Files::ReadText(full);
        if (!text) throw ContentError(rel + ": no such rig");
        auto d = Parse(name, *text);
        // Stored only once Parse has succeeded, so a half-read rig never enters the cache.
        c[name] = d;
        return d;
    } catch (const ContentError& e) {
        // The message is kept before rethrowing, so later calls throw the same text until
        // ClearCache, even if the file has been corrected since.
        Failed()[name] = e.what();
        throw;
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::TryLoad(const std::string& name) {
    // Must be read before Load, which records the failure itself; checked afterwards it would be
    // true for every failed rig and nothing would be logged.
    const bool knownBad = Failed().count(name) > 0;
    try {
        return Load(name);
    } catch (const ContentError& e) {
        if (!knownBad) Log::ContentError(std::string(e.what()) + "; what uses the rig draws nothing");
        return nullptr;
    }
}

void SkeletonData::ClearCache() {
    Cache().clear();
    // Forgetting failures as well lets a rig that was refused be read again.
    Failed().clear();
}

int SkeletonData::FindBone(const std::string& n) const {
    // The first match wins, so a later bone with the same name cannot be reached by name.
    // ReadBones calls this on the half-filled list.
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return int(i);
    return -1;
}
int SkeletonData::FindSlot(const std::string& n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return int(i);
    return -1;
}
const SkinData* SkeletonData::FindSkin(const std::string& n) const {
    // The pointer leads into this rig's own list, so its user must keep the rig alive, as Skeleton
    // does through data_.
    for (auto& s : skins)
        if (s.name == n) return &s;
    return nullptr;
}
const AnimationData* SkeletonData::FindAnimation(const std::string& n) const {
    for (auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

}  // namespace rq
