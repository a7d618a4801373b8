/*
 * Simulates and draws particles held in a fixed pool, of which the first count_ are alive. Awake
 * sizes the pool and may call Play; after that Update passes the frame's time to Simulate, which
 * ages and moves the live particles, then emits new ones from bursts and the steady rate. Both go
 * through Emit to Spawn, which takes the next pool slot and fills it from the shape and the start
 * ranges. Draw turns each live particle into one tinted quad and changes no particle.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

RQ_COMPONENT(rq::ParticleSystem, rq::Renderer)

namespace rq {

namespace {
constexpr float kGravity = 9.81f;
uint64_t g_seedCounter = 0x9E3779B97F4A7C15ull;
}  // namespace

void ParticleSystem::Shape::Reflect(TypeBuilder<Shape>& t) {
    t.Field("_shapeType", &Shape::_shapeType)
        .Field("_radius", &Shape::_radius)
        .Field("_scale", &Shape::_scale)
        .Field("_angle", &Shape::_angle)
        .Field("_emitFromEdge", &Shape::_emitFromEdge);
}

void ParticleSystem::Burst::Reflect(TypeBuilder<Burst>& t) {
    t.Field("_time", &Burst::_time).Field("_count", &Burst::_count);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("_sprite", &ParticleSystem::_sprite)
        .Field("_duration", &ParticleSystem::_duration)
        .Field("_looping", &ParticleSystem::_looping)
        .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("_useUnscaledTime", &ParticleSystem::_useUnscaledTime)
        .Field("_startLifetime", &ParticleSystem::_startLifetime)
        .Field("_startSpeed", &ParticleSystem::_startSpeed)
        .Field("_startSize", &ParticleSystem::_startSize)
        .Field("_startRotation", &ParticleSystem::_startRotation)
        .Field("_angularVelocity", &ParticleSystem::_angularVelocity)
        .Field("_startColor", &ParticleSystem::_startColor)
        .Field("_endColor", &ParticleSystem::_endColor)
        .Field("_colorOverLifetime", &ParticleSystem::_colorOverLifetime)
        .Field("_endSizeFactor", &ParticleSystem::_endSizeFactor)
        .Field("_gravityModifier", &ParticleSystem::_gravityModifier)
        .Field("_maxParticles", &ParticleSystem::_maxParticles)
        .Field("_rateOverTime", &ParticleSystem::_rateOverTime)
        .Field("_rateOverTimeMultiplier", &ParticleSystem::_rateOverTimeMultiplier)
        .Field("_bursts", &ParticleSystem::_bursts)
        .Field("_shape", &ParticleSystem::_shape)
        .Field("_simulationSpace", &ParticleSystem::_simulationSpace);
}

float ParticleSystem::Random01() {
    if (!rng_) rng_ = (g_seedCounter += 0x9E3779B97F4A7C15ull) | 1;  // deterministic per creation order
    // Xorshift never leaves zero, which is why the seed above has its lowest bit set.
    rng_ ^= rng_ << 13, rng_ ^= rng_ >> 7, rng_ ^= rng_ << 17;
    // The top 24 bits over 2^24 fit a float exactly, so the result can be 0 but never reaches 1.
    return float(rng_ >> 40) / float(1 << 24);
}

void ParticleSystem::SetMaxParticles(int n) {
    _maxParticles = std::max(0, n);
    pool_.resize(size_t(_maxParticles));
    // Particles beyond the new limit are dropped at once, so count_ never points past the pool.
    count_ = std::min(count_, _maxParticles);
}

void ParticleSystem::Awake() {
    pool_.resize(size_t(std::max(0, _maxParticles)));
    if (_playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (pool_.size() != size_t(std::max(0, _maxParticles))) SetMaxParticles(_maxParticles);
    // Calling Play while already playing restarts nothing; the clock and the carried fraction are
    // reset only after a stop.
    if (!playing_) {
        time_ = 0;
        emitCarry_ = 0;
        // Bursts at time 0 fire at once.
        for (const Burst& b : _bursts)
            if (b._time <= 0) Emit(b._count);
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { count_ = 0; }

// Once the pool is full, the rest of the request is dropped, not queued.
void ParticleSystem::Emit(int n) {
    for (int i = 0; i < n && count_ < int(pool_.size()); ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Particle& p = pool_[size_t(count_++)];
    // Up is the default direction, and a box keeps it: its particles start anywhere inside but all
    // head the same way.
    Vector2 pos, dir{0, 1};
    float ang = Random01() * 2 * Mathf::PI;
    switch (_shape._shapeType) {
        case ShapeType::Circle: {
            // The square root spreads particles evenly over the area; without it they would crowd
            // the centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the
            // disc.
            float r = _shape._radius * (_shape._emitFromEdge ? 1.0f : std::sqrt(Random01()));
            dir = {std::cos(ang), std::sin(ang)};
            pos = dir * r;
            break;
        }
        case ShapeType::Box:
            pos = {Random01() - 0.5f, Random01() - 0.5f};
            break;
        case ShapeType::Cone: {
            // A draw of 0.75 with an angle of 25 gives 0.5 * 25 = 12.5 degrees to the left of up.
            float spread = (Random01() * 2 - 1) * _shape._angle * Mathf::Deg2Rad;
            dir = {-std::sin(spread), std::cos(spread)};
            pos = {(Random01() * 2 - 1) * _shape._radius, 0};
            break;
        }
    }
    // The scale stretches only the starting position; direction and speed stay as drawn.
    pos = {pos.x * _shape._scale.x, pos.y * _shape._scale.y};
    Vector2 vel = dir * Range(_startSpeed);
    // World particles are converted once, at birth, so moving the object later leaves them where
    // they are. The velocity goes through the linear part only, as the object's position must not
    // add to it.
    if (_simulationSpace == SimulationSpace::World) {
        Affine2D w = Affine2D::World(*transform());
        pos = w * pos;
        vel = w.Linear(vel);
    }
    p.position = pos;
    p.velocity = vel;
    p.age = 0;
    // The lower bound keeps Draw's age / lifetime from dividing by zero.
    p.lifetime = std::max(1e-3f, Range(_startLifetime));
    p.size = Range(_startSize);
    p.rotation = Range(_startRotation);
    p.angularVelocity = Range(_angularVelocity);
}

void ParticleSystem::Update() { Simulate(_useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move; dead particles are replaced by the last live one (order does not matter).
    Vector2 g{0, -kGravity * _gravityModifier * dt};
    for (int i = 0; i < count_;) {
        Particle& p = pool_[size_t(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // i stays put, because the particle just moved into this slot has not been aged yet.
            p = pool_[size_t(--count_)];
            continue;
        }
        p.velocity += g;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
    // Emission comes after the movement loop, so new particles are first drawn at age 0 in their
    // starting place. A stopped system gets only as far as this, letting live particles finish.
    if (!playing_) return;
    // A burst fires when its time lies after before and up to time_, so neighbouring steps never
    // fire it twice, and those at time 0 are left to Play.
    float before = time_;
    time_ += dt;
    for (const Burst& b : _bursts)
        if (b._time > before && b._time <= time_) Emit(b._count);
    // At 10 per second and steps of 0.016 s, each step adds 0.16: the seventh reaches 1.12, emits
    // one particle and carries 0.12 on.
    emitCarry_ += _rateOverTime * _rateOverTimeMultiplier * dt;
    int n = int(emitCarry_);
    emitCarry_ -= float(n);
    Emit(n);
    if (time_ >= _duration) {
        if (_looping) {
            // The overshoot is kept so cycles do not drift: with a duration of 5, a time of 5.02
            // becomes 0.02, and bursts due in those first 0.02 s fire now.
            time_ = std::fmod(time_, std::max(_duration, 1e-3f));
            for (const Burst& b : _bursts)
                if (b._time <= time_) Emit(b._count);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Draw(RenderContext& ctx) {
    const Sprite* s = _sprite.get();
    if (!s) s = SpriteAtlas::White();
    if (count_ == 0 || !s->texture) return;
    BeginDraw(ctx);
    // These positions are already in world units, so applying the object's transform would count
    // it twice.
    if (_simulationSpace == SimulationSpace::World) ctx.list.SetTransform(ctx.worldToPixels);
    Affine2D base = ctx.list.transform();
    Rect uvr = s->uvRect();
    // Listed in the same corner order as pos below; v runs down, so the bottom corners take yMax.
    const Vector2 uv[4] = {{uvr.xMin(), uvr.yMax()}, {uvr.xMin(), uvr.yMin()}, {uvr.xMax(), uvr.yMax()}, {uvr.xMax(), uvr.yMin()}};
    Color tint = MaterialTint();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[size_t(i)];
        float t = p.age / p.lifetime;
        Color c = (_colorOverLifetime ? Color::Lerp(_startColor, _endColor, t) : _startColor) * tint;
        // A size of 0.2 with an end factor of 0.5 is 0.15 across at half its life, so half is
        // 0.075.
        float half = p.size * Mathf::LerpUnclamped(1.0f, _endSizeFactor, t) * 0.5f;
        float r = p.rotation * Mathf::Deg2Rad, cs = std::cos(r) * half, sn = std::sin(r) * half;
        // Corners of a rotated square: bl, tl, br, tr.
        Vector2 ex{cs, sn}, ey{-sn, cs};
        const Vector2 pos[4] = {p.position - ex - ey, p.position - ex + ey, p.position + ex - ey, p.position + ex + ey};
        ctx.list.Quad(s->texture, pos, uv, c);
    }
    ctx.list.SetTransform(base);
}

}  // namespace rq
