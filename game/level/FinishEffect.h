// Two celebratory bursts at the bottom corners of the screen, the right one mirrored.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class FinishEffect : public PFramework::CacheComponent {
public:
    void Play();

    static void Reflect(rq::TypeBuilder<FinishEffect>& t);

private:
    rq::Ref<rq::GameObject> _objFxTemplate;
};

}  // namespace Game
