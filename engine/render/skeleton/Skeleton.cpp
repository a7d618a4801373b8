/*
 * Poses a rig, plays animations on it and draws it. Bones and slots run parallel to the arrays in
 * the shared rig data, so one index serves both. Per frame, AnimationState::Update advances the
 * track times, Apply resets the bones and samples the tracks onto them, UpdateWorldTransform turns
 * local poses into matrices, and Draw reads those matrices. A bone changed after
 * UpdateWorldTransform is still drawn with its old matrix.
 */
#include "engine/render/skeleton/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace rq {

// skin_ and the slots' attachments point into the rig data, which data_ keeps alive. World
// matrices are not computed here.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones.resize(data_->bones.size());
    slots.resize(data_->slots.size());
    skin_ = data_->skins.empty() ? nullptr : &data_->skins.front();
    SetToSetupPose();
}

bool Skeleton::SetSkin(const std::string& name) {
    const SkinData* s = data_->FindSkin(name);
    if (!s) {
        Log::Warning("rig \"" + data_->name + "\" has no skin \"" + name + "\"");
        return false;
    }
    skin_ = s;
    // The old pointers lead into the previous skin. A name found nowhere becomes null but is kept,
    // so a later skin can show it again.
    for (size_t i = 0; i < slots.size(); ++i) slots[i].attachment = Resolve(int(i), slots[i].attachmentName);
    return true;
}

const AttachmentData* Skeleton::Resolve(int slot, const std::string& name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (auto* a = skin_->Find(slot, name)) return a;
    if (auto* d = data_->defaultSkin()) return d->Find(slot, name);
    return nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones[i].x = b.x, bones[i].y = b.y, bones[i].rotation = b.rotation;
        bones[i].scaleX = b.scaleX, bones[i].scaleY = b.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = data_->slots[i].color;
        SetAttachment(int(i), data_->slots[i].attachment);
    }
}

void Skeleton::SetAttachment(int slot, const std::string& name) {
    if (slot < 0 || size_t(slot) >= slots.size()) return;
    Slot& s = slots[size_t(slot)];
    // Animations set the same name frame after frame, so a slot already showing it skips the
    // lookup; an unresolved one is tried again.
    if (s.attachmentName != name || !s.attachment) {
        s.attachmentName = name;
        s.attachment = Resolve(slot, name);
    }
}

void Skeleton::UpdateWorldTransform() {
    // ReadBones accepts only earlier bones as parents, so a parent's matrix is already up to date
    // when its child needs it.
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone& b = bones[i];
        Affine2D local = Affine2D::Translate({b.x, b.y}) * Affine2D::Rotate(b.rotation) *
                         Affine2D::Scale({b.scaleX, b.scaleY});
        int p = data_->bones[i].parent;
        b.world = p >= 0 ? bones[size_t(p)].world * local : local;
    }
}

void Skeleton::Draw(DrawList& list, Color tint) const {
    Affine2D base = list.transform();
    Color skeletonTint = color_ * tint;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        const AttachmentData* a = s.attachment;
        if (!a) continue;
        const Sprite* sp = a->sprite.get();
        if (!sp || !sp->texture) continue;
        Color c = skeletonTint * s.color * a->color;
        if (c.a <= 0) continue;
        const Bone& b = bones[size_t(data_->slots[i].bone)];
        Affine2D m = base * b.world * Affine2D::Translate({a->x, a->y}) * Affine2D::Rotate(a->rotation) *
                     Affine2D::Scale({a->scaleX, a->scaleY});
        Vector2 size = sp->worldSize();
        // Width and height override the sprite's own size separately; 0 keeps it.
        if (a->width > 0) size.x = a->width;
        if (a->height > 0) size.y = a->height;
        list.SetTransform(m);
        // Puts the sprite's pivot on the attachment's origin: pivot (0.5, 0.5) and size 2 x 4 give
        // a rect starting at (-1, -2).
        list.Sprite(*sp, Rect{-sp->pivot.x * size.x, -sp->pivot.y * size.y, size.x, size.y}, c);
    }
    list.SetTransform(base);
}

// --- animation -------------------------------------------------------------------------------

namespace {

float Ease(CurveType c, float f) {
    switch (c) {
        case CurveType::Stepped: return 0;
        case CurveType::Smooth: return f * f * (3 - 2 * f);
        default: return f;
    }
}

// Index of the last key at or before t (keys sorted); -1 when t is before the first.
template <class K>
int KeyAt(const std::vector<K>& keys, float t) {
    int lo = -1;
    // Of keys with equal times the last wins. With keys at 0, 0.5 and 1, t = 0.7 gives index 1.
    for (size_t i = 0; i < keys.size() && keys[i].time <= t; ++i) lo = int(i);
    return lo;
}

void Sample(const std::vector<BoneKey>& keys, float t, float& a, float& b) {
    int i = KeyAt(keys, t);
    // Before the first key its value is held, as is the last key's after the end. keys must not be
    // empty.
    if (i < 0) i = 0;
    const BoneKey& k0 = keys[size_t(i)];
    if (size_t(i) + 1 >= keys.size() || t <= k0.time) {
        a = k0.a, b = k0.b;
        return;
    }
    const BoneKey& k1 = keys[size_t(i) + 1];
    // A key's curve shapes the way to the next key.
    float f = Ease(k0.curve, (t - k0.time) / std::max(k1.time - k0.time, 1e-6f));
    // With a = 0 at 1 s and 90 at 3 s, t = 1.5 gives f = 0.25 and a = 22.5 when linear; Smooth
    // makes f 0.15625 and a about 14.06.
    a = k0.a + (k1.a - k0.a) * f;
    b = k0.b + (k1.b - k0.b) * f;
}

}  // namespace

// Values start from the setup pose, not the current one, so when two tracks rotate the same bone
// the later replaces the earlier. anim must belong to sk's rig, as its indices are used directly.
void ApplyAnimation(const AnimationData& anim, float t, Skeleton& sk) {
    for (const BoneTimeline& tl : anim.bones) {
        if (tl.keys.empty()) continue;
        Skeleton::Bone& bone = sk.bones[size_t(tl.bone)];
        const BoneData& setup = sk.data().bones[size_t(tl.bone)];
        float a = 0, b = 0;
        Sample(tl.keys, t, a, b);
        // Keys are offsets from the setup pose (rotation and translation) or factors of it (scale).
        switch (tl.kind) {
            case BoneTimeline::Kind::Rotate: bone.rotation = setup.rotation + a; break;
            case BoneTimeline::Kind::Translate: bone.x = setup.x + a, bone.y = setup.y + b; break;
            case BoneTimeline::Kind::Scale: bone.scaleX = setup.scaleX * a, bone.scaleY = setup.scaleY * b; break;
        }
    }
    for (const SlotTimeline& tl : anim.slots) {
        if (!tl.attachments.empty()) {
            // Before the first key (also after a loop wraps) the slot shows its setup attachment.
            int i = KeyAt(tl.attachments, t);
            sk.SetAttachment(tl.slot, i >= 0 ? tl.attachments[size_t(i)].name : sk.data().slots[size_t(tl.slot)].attachment);
        }
        if (tl.colors.empty()) continue;
        // Unlike attachments, colours hold the first key's value before its time.
        int i = std::max(0, KeyAt(tl.colors, t));
        const ColorKey& k0 = tl.colors[size_t(i)];
        Color c = k0.color;
        if (size_t(i) + 1 < tl.colors.size() && t > k0.time) {
            const ColorKey& k1 = tl.colors[size_t(i) + 1];
            c = Color::Lerp(k0.color, k1.color, Ease(k0.curve, (t - k0.time) / std::max(k1.time - k0.time, 1e-6f)));
        }
        sk.slots[size_t(tl.slot)].color = c;
    }
}

AnimationState::TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop,
                                                         Skeleton* skeleton) {
    const AnimationData* a = data_->FindAnimation(name);
    if (!a) {
        Log::Warning("rig \"" + data_->name + "\" has no animation \"" + name + "\"");
        return nullptr;
    }
    if (track < 0) return nullptr;
    if (size_t(track) >= tracks_.size()) {
        // Growing may move the entries, so TrackEntry pointers handed out earlier must not be kept
        // across this call.
        tracks_.resize(size_t(track) + 1);
        completed_.resize(size_t(track) + 1, false);
    }
    tracks_[size_t(track)] = TrackEntry{a, loop, 0.0f, 1.0f};
    completed_[size_t(track)] = false;
    // Apply resets only bones; without this, attachments and colours left by the last animation
    // would stay.
    if (skeleton) skeleton->SetSlotsToSetupPose();
    return &tracks_[size_t(track)];
}

AnimationState::TrackEntry* AnimationState::GetCurrent(int track) {
    if (track < 0 || size_t(track) >= tracks_.size() || !tracks_[size_t(track)].animation) return nullptr;
    return &tracks_[size_t(track)];
}

void AnimationState::ClearTrack(int track) {
    // Blanked rather than erased, so the other tracks keep their indices.
    if (track >= 0 && size_t(track) < tracks_.size()) tracks_[size_t(track)] = TrackEntry{};
}

void AnimationState::Update(float dt) {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry& e = tracks_[i];
        if (!e.animation) continue;
        e.time += dt * timeScale * e.timeScale;
        if (e.isComplete() && !completed_[i]) {
            // Set before the callback: if a handler starts a new animation on this track, the flag
            // it resets stays false. e is not used after Invoke, as the handler may have grown
            // tracks_.
            completed_[i] = true;
            onComplete.Invoke(int(i));
        }
    }
}

void AnimationState::Apply(Skeleton& sk) const {
    sk.SetBonesToSetupPose();
    for (const TrackEntry& e : tracks_) {
        if (!e.animation) continue;
        float d = e.animation->duration;
        float t = e.time;
        // At 2.5 s a looping 1 s animation samples 0.5, a non-looping one 1. Duration 0 skips
        // this, since fmod by 0 gives NaN.
        if (d > 0) t = e.loop ? std::fmod(t, d) : std::min(t, d);
        ApplyAnimation(*e.animation, t, sk);
    }
}

}  // namespace rq
