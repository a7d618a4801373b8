// Position, rotation and scale of a scene object relative to its parent. World values are cached
// and recomputed lazily after any change up the hierarchy.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace rq {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject* gameObject() const { return owner_; }

    [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    [[nodiscard]] Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 p);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(Quaternion q);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the hierarchy (exact without rotation, approximate with it).
    [[nodiscard]] Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }

    [[nodiscard]] Vector3 TransformPoint(Vector3 p) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 p) const;
    [[nodiscard]] Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 d) const { return rotation().inverse() * d; }
    [[nodiscard]] Vector3 TransformVector(Vector3 v) const;

    [[nodiscard]] Transform* parent() const { return parent_; }
    // Keeps the world pose by default, like re-parenting in an editor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* root() const;
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Finds a descendant by a slash-separated path of names ("Body/Eyes").
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform* other) const;

    // Incremented whenever this transform's world pose may have changed (including through a
    // parent). Lets the physics layer notice transforms moved by game code.
    [[nodiscard]] uint32_t worldVersion() const { return worldVersion_; }

private:
    friend class GameObject;
    friend class ContentLoader;
    friend class Engine;
    void MarkDirty();
    void UpdateWorld() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_{1, 1, 1};
    uint32_t worldVersion_ = 0;
};

}  // namespace rq
