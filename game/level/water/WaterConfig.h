// How one map's water looks: its two wave strips, the tint of the body of water and its bubbles.
// A configuration asset ("$type": "Game.WaterConfig") shared by the map's water look template.
#pragma once

#include "engine/core/Content.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"

namespace Game {

class WaterConfig : public rq::Asset {
public:
    struct Wave {
        [[nodiscard]] const rq::SpriteRef& Sprite() const { return _sprite; }
        [[nodiscard]] float DeltaY() const { return _deltaY; }
        [[nodiscard]] float Speed() const { return _speed; }

        rq::SpriteRef _sprite;
        float _deltaY = 0;  // the strip's offset from the top of the water
        float _speed = 0;   // world units a second; negative scrolls left
        static void Reflect(rq::TypeBuilder<Wave>& t) {
            t.Field("_sprite", &Wave::_sprite).Field("_deltaY", &Wave::_deltaY).Field("_speed", &Wave::_speed);
        }
    };

    [[nodiscard]] const Wave& FrontWave() const { return _frontWave; }
    [[nodiscard]] const Wave& BackWave() const { return _backWave; }
    [[nodiscard]] rq::Color WaterColor() const { return _waterColor; }
    // Local y of the bubbles' source below the top of the water (negative is below).
    [[nodiscard]] float BubbleDepth() const { return _bubbleDepth; }
    [[nodiscard]] rq::Color BubbleColor() const { return _bubbleColor; }
    // Bubbles a second per unit of water width.
    [[nodiscard]] int BubbleRate() const { return _bubbleRate; }

    static void Reflect(rq::TypeBuilder<WaterConfig>& t);

    Wave _frontWave;
    Wave _backWave;
    rq::Color _waterColor = rq::Color::White();
    float _bubbleDepth = 0;
    rq::Color _bubbleColor = rq::Color::White();
    int _bubbleRate = 0;
};

}  // namespace Game
