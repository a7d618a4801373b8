/*
 * Computes eased progress from closed formulas and converts curves to and from their names.
 * Evaluate picks the formula by enum value and hands the power, exponential, elastic and bounce
 * families to helpers. InOut curves split at t = 0.5 and squeeze an In shape and an Out shape into
 * half the height each. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace rq::Easing {

namespace {
constexpr float kBack = 1.70158f;
// About 2.595. InOutBack halves its result, so it takes a larger overshoot constant than kBack.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

// Four parabolas that meet at height 1. At t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the
// second starts there at 0.25 + 0.75 = 1. Changing one offset without its added constant makes the
// curve jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, Out and InOut of the power curves t^n.
float PowIn(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// PowIn mirrored in time and value: t = 0.25 with n = 2 gives 1 - 0.75^2 = 0.4375.
float PowOut(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes the halves meet: for n = 3 at t = 0.5 the first tends to 4 * 0.125 =
// 0.5 and the second gives 1 - 0.5 = 0.5.
float PowInOut(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) * 0.5f;
}

float Elastic(Ease e, float t) {
    // The formulas miss the ends slightly, OutElastic giving about 1.0005 at t = 1, so both ends
    // are returned exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (e) {
        case Ease::InElastic: return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic: return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        default:
            return t < 0.5f
                       ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) * 0.5f
                       : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut) * 0.5f +
                             1.0f;
    }
}

float Expo(Ease e, float t) {
    // Without these exits InExpo would start at 2^-10, about 0.001, and OutExpo would end at about
    // 0.999.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (e) {
        case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        default:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    }
}
}  // namespace

float Evaluate(Ease e, float t) {
    using std::cos;
    using std::sin;
    using std::sqrt;
    constexpr float PI = Mathf::PI;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - cos(t * PI * 0.5f);
        case Ease::OutSine: return sin(t * PI * 0.5f);
        case Ease::InOutSine: return -(cos(PI * t) - 1.0f) * 0.5f;
        case Ease::InQuad: return PowIn(t, 2);
        case Ease::Unset:
        case Ease::OutQuad: return PowOut(t, 2);
        case Ease::InOutQuad: return PowInOut(t, 2);
        case Ease::InCubic: return PowIn(t, 3);
        case Ease::OutCubic: return PowOut(t, 3);
        case Ease::InOutCubic: return PowInOut(t, 3);
        case Ease::InQuart: return PowIn(t, 4);
        case Ease::OutQuart: return PowOut(t, 4);
        case Ease::InOutQuart: return PowInOut(t, 4);
        case Ease::InQuint: return PowIn(t, 5);
        case Ease::OutQuint: return PowOut(t, 5);
        case Ease::InOutQuint: return PowInOut(t, 5);
        case Ease::InExpo:
        case Ease::OutExpo:
        case Ease::InOutExpo: return Expo(e, t);
        // The max keeps the root real if t goes past 1: t = 1.1 would give sqrt(-0.21), which is
        // NaN.
        case Ease::InCirc: return 1.0f - sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc: return sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) * 0.5f
                            : (sqrt(std::max(0.0f, 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f))) + 1.0f) * 0.5f;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Elastic(e, t);
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        // With u running from -1 to 0 the result goes from 0 to 1 and passes 1 on the way: t = 0.5
        // gives about 1.088.
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4.0f * t * t * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) * 0.5f
                            : ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) +
                               2.0f) *
                                  0.5f;
        // The bounce is reflected in both time and value, so the small bounces come first.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; it
    // behaves as Linear.
    return t;
}

// The pointer refers to the string held in the name table and is not the caller's to free. A value
// not in the table reads as "Unset".
const char* Name(Ease e) {
    for (auto& [n, v] : *EnumNames<Ease>::Get())
        if (v == e) return n.c_str();
    return "Unset";
}

bool Parse(const std::string& name, Ease& out) {
    // The comparison is exact, so "outback" does not match "OutBack".
    for (auto& [n, v] : *EnumNames<Ease>::Get())
        if (n == name) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace rq::Easing
