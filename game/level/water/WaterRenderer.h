// The look of a water volume: two endlessly scrolling wave strips (front and back) over a tinted
// body of water, with bubbles rising from a configured depth. The water lays it out for its
// rectangle through Construct; every frame the strips scroll.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/mesh/HOffsetMesh.h"

namespace Game {

class WaterConfig;

class WaterRenderer : public rq::Component {
public:
    // `rect` in this object's frame (x, y its bottom-left corner).
    void Construct(rq::Rect rect);
    void UpdateRender(rq::Rect rect);
    void SetBubble(rq::Rect rect);

    [[nodiscard]] HOffsetMesh* FrontWave() const { return _frontWave.get(); }
    [[nodiscard]] HOffsetMesh* BackWave() const { return _backWave.get(); }
    [[nodiscard]] rq::SpriteRenderer* Under() const { return _under.get(); }
    [[nodiscard]] rq::ParticleSystem* Bubbles() const { return _bubblePS.get(); }

    static void Reflect(rq::TypeBuilder<WaterRenderer>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    rq::Ref<rq::SpriteRenderer> _under;
    rq::Ref<HOffsetMesh> _frontWave;
    rq::Ref<HOffsetMesh> _backWave;
    rq::Ref<rq::ParticleSystem> _bubblePS;
    WaterConfig* _config = nullptr;

    // The bubble source's authored shape height and depth, which each layout starts from.
    rq::Vector3 bubbleShapeScale_{1, 1, 1};
};

}  // namespace Game
