// Base of most components: caches the component's transform and object on first use.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace PFramework {

class CacheComponent : public rq::Component {
public:
    [[nodiscard]] rq::Transform* CacheTransform() {
        if (!cacheTransform_) cacheTransform_ = transform();
        return cacheTransform_;
    }
    [[nodiscard]] rq::GameObject* CacheObject() {
        if (!cacheObject_) cacheObject_ = gameObject();
        return cacheObject_;
    }
    [[nodiscard]] rq::Vector3 Position() { return CacheTransform()->position(); }
    void SetPosition(rq::Vector3 p) { CacheTransform()->SetPosition(p); }
    [[nodiscard]] rq::Vector3 EulerAngles() { return CacheTransform()->eulerAngles(); }
    void SetEulerAngles(rq::Vector3 e) { CacheTransform()->SetEulerAngles(e); }

private:
    // A component never changes object, so these stay valid for its whole life.
    rq::Transform* cacheTransform_ = nullptr;
    rq::GameObject* cacheObject_ = nullptr;
};

}  // namespace PFramework
