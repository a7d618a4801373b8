// The entrance of a result panel: its elements wait at scale 0 and pop in together when the
// panel's own animation data calls Play.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class UILevelResultElements : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UILevelResultElements>& t);
    // Replaces any running entrance: after `_delay`, every element scales from 0 to 1 at once.
    rq::Sequence Play();

    std::vector<rq::Ref<rq::GameObject>> _tfElements;
    float _delay = 0;
    float _scaleDuration = 0.3f;
    rq::Ease _scaleEase = rq::Ease::OutBack;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayFromContent() { (void)Play(); }
    void HideElements();

    rq::Sequence _sequence;
};

}  // namespace Game
