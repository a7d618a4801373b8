// A row of health pips made from one pip template under a container: the first `health` pips in
// colour, the rest grey (the grey look locked stars use).
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Image;
class RectTransform;
}  // namespace rq

namespace Game {

class UIHealth : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIHealth>& t);

    // Replaces the pips with `health` new ones, all in colour or all grey.
    void Construct(int health, bool isFull);
    // Pip i is in colour while i < health.
    void UpdateHealth(int health);

    [[nodiscard]] const std::vector<rq::Ref<rq::Image>>& Healths() const { return _imgHealths; }

protected:
    rq::Ref<rq::GameObject> _objHealthTemplate;
    rq::Ref<rq::RectTransform> _tfRoot;
    std::vector<rq::Ref<rq::Image>> _imgHealths;
};

}  // namespace Game
