/*
 * Keeps a tree of local poses and works out world poses on demand. Setters change the local values
 * and mark the whole subtree stale; the world getters and point conversions refresh the cache
 * first, parents before children. World setters work backwards through the parent to find the
 * local value. Parent and child links are raw pointers that must agree in both directions, so
 * SetParent changes the two together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace rq {

// Descends even when already dirty, because worldVersion_ must rise with every change, for the
// children too. A clean transform has clean ancestors, which lets UpdateWorld stop at the first
// clean one.
void Transform::MarkDirty() {
    dirty_ = true;
    ++worldVersion_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    if (parent_) {
        parent_->UpdateWorld();
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // The parent's scale applies before its rotation: scale 2 and a quarter turn about z carry
        // local (1, 0, 0) to (0, 2, 0) from the parent's position.
        worldPosition_ =
            parent_->worldPosition_ + parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
    } else {
        worldScale_ = localScale_;
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}
Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}
Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

void Transform::SetPosition(Vector3 p) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
    } else {
        localPosition_ = p;
    }
    MarkDirty();
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation_ = parent_ ? parent_->rotation().inverse() * q : q;
    MarkDirty();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetRotation(q);
    SetPosition(p);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, p);
}

Vector3 Transform::TransformVector(Vector3 v) const {
    UpdateWorld();
    return worldRotation_ * Vector3::Scale(worldScale_, v);
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    UpdateWorld();
    Vector3 local = worldRotation_.inverse() * (p - worldPosition_);
    // An axis with zero scale has no inverse; it yields 0 instead of infinity or NaN.
    auto div = [](float a, float s) { return s == 0.0f ? 0.0f : a / s; };
    return {div(local.x, worldScale_.x), div(local.y, worldScale_.y), div(local.z, worldScale_.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Refuse cycles: a transform cannot become a child of its own descendant.
    for (Transform* t = parent; t; t = t->parent_)
        if (t == this) return;
    // The world pose is read while the old parent is still linked; the new local values are
    // derived from it.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    Scene* oldScene = owner_->scene();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    Transform* old = parent_;
    GameObject::StructureChanged();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            localRotation_ = parent_->rotation().inverse() * wr;
            Vector3 ps = parent_->lossyScale();
            auto div = [](float a, float s) { return s == 0.0f ? 0.0f : a / s; };
            localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
            dirty_ = true;
            localPosition_ = parent_->InverseTransformPoint(wp);
        } else {
            localRotation_ = wr;
            localScale_ = ws;
            localPosition_ = wp;
        }
    }
    MarkDirty();
    (void)old;
    // A child that becomes a root stays in the scene it was in.
    if (!parent_) owner_->scene_ = oldScene;
    owner_->RefreshActive(owner_->ParentActive());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts the siblings without this one: in [A, B, C], moving A to 1 gives [B, A, C].
    // Clamping is what lets SetAsLastSibling pass 1 << 30.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Takes one name per step, and the first child of that name wins, with no backtracking. Null when
// a step finds nothing; an empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace rq
