// The colour of a locked door and its key: `_index` picks one of `_configs` (clamped to the list),
// whose images go to the key and the lock and whose colour tints the key's halo and glow.
//
// The key is placed on its own (Objects/DoorKey) and hands its sprites over when it is created
// (AttachKey), so a key and its door may stand anywhere in the level in either order.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

class DoorUnlock : public rq::Component {
public:
    struct Config {
        rq::SpriteRef _sprKey;
        rq::SpriteRef _sprLock;
        rq::Color _color = rq::Color::White();
        [[nodiscard]] const rq::SpriteRef& SprKey() const { return _sprKey; }
        [[nodiscard]] const rq::SpriteRef& SprLock() const { return _sprLock; }
        [[nodiscard]] rq::Color Color() const { return _color; }
        static void Reflect(rq::TypeBuilder<Config>& t);
    };

    [[nodiscard]] int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    [[nodiscard]] const std::vector<Config>& Configs() const { return _configs; }
    // The variant shown: `_index` clamped to the list.
    [[nodiscard]] int ShownIndex() const;

    void UpdateRenderer();
    // Picks a variant uniformly from all of them and shows it.
    void RandomColor();
    // The key's own sprites, coloured from now on with the door.
    void AttachKey(rq::SpriteRenderer* key, rq::SpriteRenderer* halo, rq::SpriteRenderer* glow);

    static void Reflect(rq::TypeBuilder<DoorUnlock>& t);

protected:
    void Awake() override { UpdateRenderer(); }

private:
    rq::Ref<rq::SpriteRenderer> _sprKey;
    rq::Ref<rq::SpriteRenderer> _sprKeyHalo;
    rq::Ref<rq::SpriteRenderer> _sprKeyGlow;
    rq::Ref<rq::SpriteRenderer> _sprLock;
    int _index = 0;
    std::vector<Config> _configs;
};

}  // namespace Game
