// The in-level player panel: one pip per point of the ball's health, greyed once lost, and the
// lives, shown as the unlimited marker.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Image;
class Text;
}  // namespace rq

namespace Game {

class UIPlayerInfo : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIPlayerInfo>& t);

    // Pip i keeps its look while i < health and is greyed otherwise.
    void UpdateHealth(int health);
    void UpdateLive();

    std::vector<rq::Ref<rq::Image>> _imgHealths;
    rq::Ref<rq::GameObject> _objLiveInfinity;
    rq::Ref<rq::Text> _txtLive;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLiveChanged(int) { UpdateLive(); }
    bool listening_ = false;
};

}  // namespace Game
