/*
 * Reads the grayscale material from the singleton asset and uses the engine's own when the asset
 * or its field is null.
 */
#include "game/data/MaterialFactory.h"

namespace Game {

void MaterialFactory::Reflect(rq::TypeBuilder<MaterialFactory>& t) {
    t.Field("_matGrayscale", &MaterialFactory::_matGrayscale);
}

rq::Material* MaterialFactory::MatGrayscale() {
    const MaterialFactory* f = Instance();
    return f && f->_matGrayscale ? f->_matGrayscale : rq::Material::Grayscale();
}

}  // namespace Game

RQ_RECORD(Game::MaterialFactory, rq::Asset)
