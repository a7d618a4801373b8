// The one material the game refers to by role, from SingletonAssets/Game.MaterialFactory.
#pragma once

#include "engine/render/Renderer.h"
#include "framework/core/SingletonAsset.h"

namespace Game {

class MaterialFactory : public PFramework::SingletonAsset<MaterialFactory> {
public:
    static void Reflect(rq::TypeBuilder<MaterialFactory>& t);

    // Greys a picture out (locked levels, missing stars, lost health pips). Falls back to the
    // engine's shared grayscale material when none is authored.
    [[nodiscard]] static rq::Material* MatGrayscale();

    rq::Material* _matGrayscale = nullptr;
};

}  // namespace Game
