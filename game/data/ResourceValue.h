// A reward: a ball skin (by id; negative = a random skin not yet owned) or an amount of a wallet
// resource. The amount is shared: copies of a ResourceValue hold the same PResourceValue, so
// doubling one doubles what every copy grants (a win screen doubles the reward it shows).
#pragma once

#include <memory>

#include "framework/core/data/FieldTraitsExtra.h"
#include "framework/core/data/PResourceValue.h"
#include "game/data/ResourceType.h"

namespace Game {

class ResourceValue {
public:
    ResourceValue() = default;
    explicit ResourceValue(int skinID) : _type(ResourceType::Skin), _skinID(skinID) {}
    explicit ResourceValue(std::shared_ptr<PFramework::PResourceValue> value)
        : _type(ResourceType::Currency), _value(std::move(value)) {}
    explicit ResourceValue(ResourceType type) : _type(type) {}
    // Copies share the amount object.
    ResourceValue(const ResourceValue&) = default;
    ResourceValue& operator=(const ResourceValue&) = default;

    [[nodiscard]] ResourceType Type() const { return _type; }
    void SetType(ResourceType t) { _type = t; }
    [[nodiscard]] PFramework::PResourceValue* Value() const { return _value.get(); }
    [[nodiscard]] const std::shared_ptr<PFramework::PResourceValue>& SharedValue() const { return _value; }
    void SetValue(std::shared_ptr<PFramework::PResourceValue> v) { _value = std::move(v); }
    [[nodiscard]] int SkinID() const { return _skinID; }
    void SetSkinID(int id) { _skinID = id; }

    // Grants the reward. A skin is unlocked, selected when above 0, and announced with
    // UI_SelectSkin (also for 0); a currency goes into the wallet.
    void AddSelf();
    // Doubles the shared amount in place.
    void DoubleUp();

    ResourceType _type = ResourceType::None;
    std::shared_ptr<PFramework::PResourceValue> _value;
    int _skinID = 0;

    static void Reflect(rq::TypeBuilder<ResourceValue>& t) {
        t.Field("_type", &ResourceValue::_type).Field("_value", &ResourceValue::_value).Field("_skinID", &ResourceValue::_skinID);
    }
};

}  // namespace Game
