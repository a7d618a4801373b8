// The lives count as a plain number, read once when created.
#pragma once

#include "framework/ui/TextBase.h"

namespace Game {

class TextLive : public PFramework::TextBase {
public:
    static void Reflect(rq::TypeBuilder<TextLive>&) {}

protected:
    void Awake() override;
};

}  // namespace Game
