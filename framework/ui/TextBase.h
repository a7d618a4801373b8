// Base of text widgets that compute their own content (countdowns, counters).
#pragma once

#include "engine/ui/Text.h"
#include "framework/core/CacheComponent.h"

namespace PFramework {

class TextBase : public CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<TextBase>&) {}
    [[nodiscard]] rq::Text* Text() const { return _text.get(); }

protected:
    void Awake() override { _text = GetComponent<rq::Text>(); }
    rq::Ref<rq::Text> _text;
};

}  // namespace PFramework
