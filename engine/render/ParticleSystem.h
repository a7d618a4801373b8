// A particle emitter: continuous emission (`_rateOverTime` x `_rateOverTimeMultiplier` per second)
// and bursts, from a circle or box shape, with start lifetime/speed/size/rotation ranges, a start
// colour fading to an end colour, size over life, and gravity. Particles live in a buffer sized
// once to `_maxParticles`, so emitting never allocates.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace rq {

class ParticleSystem : public Renderer {
public:
    enum class ShapeType { Circle, Box, Cone };
    enum class SimulationSpace { Local, World };
    struct Shape {
        ShapeType _shapeType = ShapeType::Circle;
        float _radius = 0.5f;                 // circle and cone
        Vector3 _scale{1, 1, 1};              // stretches the shape (a box is 1 x 1 scaled)
        float _angle = 25;                    // cone: spread around up, degrees
        bool _emitFromEdge = false;           // circle: on the rim only
        static void Reflect(TypeBuilder<Shape>& t);
    };
    struct Burst {
        float _time = 0;
        int _count = 10;
        static void Reflect(TypeBuilder<Burst>& t);
    };
    struct Particle {
        Vector2 position, velocity;
        float age, lifetime, size, rotation, angularVelocity;
    };

    void Play();
    // Stops emitting; live particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isAlive() const { return playing_ || count_ > 0; }
    [[nodiscard]] int particleCount() const { return count_; }
    [[nodiscard]] const Particle* particles() const { return pool_.data(); }

    [[nodiscard]] float rateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float r) { _rateOverTime = r; }
    [[nodiscard]] float rateOverTimeMultiplier() const { return _rateOverTimeMultiplier; }
    void SetRateOverTimeMultiplier(float m) { _rateOverTimeMultiplier = m; }
    [[nodiscard]] int maxParticles() const { return _maxParticles; }
    void SetMaxParticles(int n);
    [[nodiscard]] Color startColor() const { return _startColor; }
    void SetStartColor(Color c) { _startColor = c; }
    [[nodiscard]] Shape& shape() { return _shape; }
    void SetSprite(const std::string& name) { _sprite = SpriteRef(name); }
    void SetGravityModifier(float g) { _gravityModifier = g; }
    void SetLifetime(float lo, float hi) { _startLifetime = {lo, hi}; }
    void SetSpeed(float lo, float hi) { _startSpeed = {lo, hi}; }
    void SetSize(float lo, float hi) { _startSize = {lo, hi}; }
    void SetLooping(bool l) { _looping = l; }

    // Advances by dt seconds (Update calls it with the frame's time).
    void Simulate(float dt);
    void Draw(RenderContext& ctx) override;
    static void Reflect(TypeBuilder<ParticleSystem>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void Spawn();
    float Random01();
    float Range(Vector2 r) { return r.x + (r.y - r.x) * Random01(); }

    SpriteRef _sprite;
    float _duration = 5;
    bool _looping = true;
    bool _playOnAwake = true;
    bool _useUnscaledTime = false;
    Vector2 _startLifetime{1, 1};
    Vector2 _startSpeed{1, 1};
    Vector2 _startSize{0.2f, 0.2f};
    Vector2 _startRotation{0, 0};
    Vector2 _angularVelocity{0, 0};
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    bool _colorOverLifetime = false;
    float _endSizeFactor = 1;
    float _gravityModifier = 0;
    int _maxParticles = 1000;
    float _rateOverTime = 10;
    float _rateOverTimeMultiplier = 1;
    std::vector<Burst> _bursts;
    Shape _shape;
    SimulationSpace _simulationSpace = SimulationSpace::Local;

    std::vector<Particle> pool_;
    int count_ = 0;
    bool playing_ = false;
    float time_ = 0;        // since Play, within the current cycle
    float emitCarry_ = 0;   // fractional particles owed
    uint64_t rng_ = 0;
};

}  // namespace rq

RQ_ENUM_NAMES(rq::ParticleSystem::ShapeType, {"Circle", rq::ParticleSystem::ShapeType::Circle},
              {"Box", rq::ParticleSystem::ShapeType::Box}, {"Cone", rq::ParticleSystem::ShapeType::Cone})
RQ_ENUM_NAMES(rq::ParticleSystem::SimulationSpace, {"Local", rq::ParticleSystem::SimulationSpace::Local},
              {"World", rq::ParticleSystem::SimulationSpace::World})
