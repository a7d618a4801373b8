/*
 * Hands out sprites from the singleton asset by role; both getters return an empty SpriteRef when
 * there is no asset.
 */
#include "game/data/SpriteFactory.h"

namespace Game {

void SpriteFactory::Reflect(rq::TypeBuilder<SpriteFactory>& t) {
    t.Field("_sprSkinRandom", &SpriteFactory::_sprSkinRandom)
        .Field("_resourceLiveThumbnail", &SpriteFactory::_resourceLiveThumbnail)
        .Field("_resourceCoinThumbnail", &SpriteFactory::_resourceCoinThumbnail);
}

rq::SpriteRef SpriteFactory::SprSkinRandom() { return Instance() ? Instance()->_sprSkinRandom : rq::SpriteRef(); }

rq::SpriteRef SpriteFactory::GetResourceThumbnail(PFramework::PResourceType type) {
    const SpriteFactory* f = Instance();
    if (!f) return {};
    switch (type) {
        case PFramework::PResourceType::Live: return f->_resourceLiveThumbnail;
        case PFramework::PResourceType::Coin: return f->_resourceCoinThumbnail;
        // A type without a thumbnail field ends here; giving it a picture takes a field, a Field
        // call in Reflect and a case above.
        default: return {};
    }
}

}  // namespace Game

RQ_RECORD(Game::SpriteFactory, rq::Asset)
