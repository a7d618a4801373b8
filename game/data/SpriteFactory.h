// Pictures by role, from SingletonAssets/Game.SpriteFactory (atlas sprite names).
#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/SingletonAsset.h"
#include "framework/core/data/PResourceType.h"

namespace Game {

class SpriteFactory : public PFramework::SingletonAsset<SpriteFactory> {
public:
    static void Reflect(rq::TypeBuilder<SpriteFactory>& t);

    [[nodiscard]] static rq::SpriteRef SprSkinRandom();
    // The live thumbnail for Live, the coin thumbnail for Coin, none for anything else.
    [[nodiscard]] static rq::SpriteRef GetResourceThumbnail(PFramework::PResourceType type);

    rq::SpriteRef _sprSkinRandom;
    rq::SpriteRef _resourceLiveThumbnail;
    rq::SpriteRef _resourceCoinThumbnail;
};

}  // namespace Game
