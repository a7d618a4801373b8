// The tweening steps. Each reads its start from the object's state at its point of the building
// and leaves the object at its target, so that a following relative step continues from there;
// the AutoSequence puts the object back once every step is built.
#pragma once

#include "engine/core/Math.h"
#include "framework/ui/AutoStep.h"

namespace PFramework {

// Local position, rotation (Euler degrees) or scale of the object's own transform.
class AutoStepTransform : public AutoStepTween {
public:
    enum class Type { Position = 0, Rotation = 1, Scale = 2 };

    static void Reflect(rq::TypeBuilder<AutoStepTransform>& t);
    [[nodiscard]] rq::Tween ConstructTween(AutoSequence& autoSequence, rq::Sequence& sequence) override;
    [[nodiscard]] rq::Vector3 GetDeltaPosition() const override {
        return _type == Type::Position ? _end : rq::Vector3{};
    }

    Type _type = Type::Position;
    rq::Vector3 _end;
    bool _persist = false;  // true: `_end` is the target; false: an offset from the current value
};

// Anchored position (x, y) and local z of the object's UI rect.
class AutoStepUIRect : public AutoStepTween {
public:
    static void Reflect(rq::TypeBuilder<AutoStepUIRect>& t);
    [[nodiscard]] rq::Tween ConstructTween(AutoSequence& autoSequence, rq::Sequence& sequence) override;

    rq::Vector3 _end;
    bool _persist = false;
};

// Colour of the object's graphic, from whatever it is when the step starts playing.
class AutoStepGraphicColor : public AutoStepTween {
public:
    static void Reflect(rq::TypeBuilder<AutoStepGraphicColor>& t);
    [[nodiscard]] rq::Tween ConstructTween(AutoSequence& autoSequence, rq::Sequence& sequence) override;

    rq::Color _color = rq::Color::White();
};

// Kinematic moves of the object's rigid body by an offset of its local pose, stepped with physics.
class AutoStepPhysicsBody : public AutoStepTween {
public:
    enum class Type { Position = 0, Rotation = 1 };

    static void Reflect(rq::TypeBuilder<AutoStepPhysicsBody>& t);
    [[nodiscard]] rq::Tween ConstructTween(AutoSequence& autoSequence, rq::Sequence& sequence) override;
    [[nodiscard]] rq::Vector3 GetDeltaPosition() const override {
        return _type == Type::Position ? _end : rq::Vector3{};
    }

    Type _type = Type::Position;
    rq::Vector3 _end;
};

}  // namespace PFramework

RQ_ENUM_NAMES(PFramework::AutoStepTransform::Type, {"Position", PFramework::AutoStepTransform::Type::Position},
              {"Rotation", PFramework::AutoStepTransform::Type::Rotation},
              {"Scale", PFramework::AutoStepTransform::Type::Scale})
RQ_ENUM_NAMES(PFramework::AutoStepPhysicsBody::Type, {"Position", PFramework::AutoStepPhysicsBody::Type::Position},
              {"Rotation", PFramework::AutoStepPhysicsBody::Type::Rotation})
