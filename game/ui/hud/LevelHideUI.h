// The game scene's intro overlay: when the level is built, the title text stays a moment and fades
// out, then the image (hidden meanwhile) fades back to its authored alpha. A boss level shows
// neither.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class LevelScript;

class LevelHideUI : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<LevelHideUI>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void GameEvent_LevelConstruct(LevelScript* level);

    rq::Ref<rq::Image> _imgMain;
    rq::Ref<rq::Text> _txtMain;
    float _textFadeDelay = 2;
    float _textFadeDuration = 0.5f;
    float _imageFadeDuration = 0.5f;
    rq::Sequence _sequence;
    // The image's authored alpha, noted before anything faded it.
    float imageAlpha_ = 1;
};

}  // namespace Game
