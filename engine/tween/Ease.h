// Easing curves by name, as authored in content ("_ease": "OutBack"). Integer values follow the
// usual numbering of tween libraries (Linear 1, InSine 2, ... InOutBounce 31).
#pragma once

#include "engine/core/Reflection.h"

namespace rq {

enum class Ease : int {
    Unset = 0,  // the tween's default: OutQuad for value tweens, Linear for sequences and shakes
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

namespace Easing {
// Maps t in [0, 1] to the eased progress; 0 -> 0 and 1 -> 1 for every curve (Back and Elastic
// overshoot in between). Unset evaluates as OutQuad.
[[nodiscard]] float Evaluate(Ease ease, float t);
// Content name of a curve ("InOutSine"); "Unset" for Unset.
[[nodiscard]] const char* Name(Ease ease);
// False for an unknown name (out is left alone).
[[nodiscard]] bool Parse(const std::string& name, Ease& out);
}  // namespace Easing

}  // namespace rq

RQ_ENUM_NAMES(rq::Ease, {"Unset", rq::Ease::Unset}, {"Linear", rq::Ease::Linear}, {"InSine", rq::Ease::InSine},
              {"OutSine", rq::Ease::OutSine}, {"InOutSine", rq::Ease::InOutSine}, {"InQuad", rq::Ease::InQuad},
              {"OutQuad", rq::Ease::OutQuad}, {"InOutQuad", rq::Ease::InOutQuad}, {"InCubic", rq::Ease::InCubic},
              {"OutCubic", rq::Ease::OutCubic}, {"InOutCubic", rq::Ease::InOutCubic},
              {"InQuart", rq::Ease::InQuart}, {"OutQuart", rq::Ease::OutQuart},
              {"InOutQuart", rq::Ease::InOutQuart}, {"InQuint", rq::Ease::InQuint},
              {"OutQuint", rq::Ease::OutQuint}, {"InOutQuint", rq::Ease::InOutQuint},
              {"InExpo", rq::Ease::InExpo}, {"OutExpo", rq::Ease::OutExpo}, {"InOutExpo", rq::Ease::InOutExpo},
              {"InCirc", rq::Ease::InCirc}, {"OutCirc", rq::Ease::OutCirc}, {"InOutCirc", rq::Ease::InOutCirc},
              {"InElastic", rq::Ease::InElastic}, {"OutElastic", rq::Ease::OutElastic},
              {"InOutElastic", rq::Ease::InOutElastic}, {"InBack", rq::Ease::InBack},
              {"OutBack", rq::Ease::OutBack}, {"InOutBack", rq::Ease::InOutBack},
              {"InBounce", rq::Ease::InBounce}, {"OutBounce", rq::Ease::OutBounce},
              {"InOutBounce", rq::Ease::InOutBounce})
