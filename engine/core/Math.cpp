/*
 * Converts hex text to colours and moves rotations between Euler degrees, axis and angle, and
 * quaternions. Sines and cosines take half the angle because a quaternion acts on a vector from
 * both sides. Inputs are taken to be unit quaternions; Slerp alone rescales its result.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace rq {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(const char* s, Color& out) {
    if (!s || s[0] != '#') return false;
    size_t n = std::strlen(s + 1);
    if (n != 6 && n != 8) return false;
    // Alpha stays 1 when only six digits are given: "#FF8000" becomes 1, 128/255, 0, 1. out is
    // written only after every digit has passed.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

// Rotation order Z, then X, then Y: q = qy * qx * qz.
Quaternion Quaternion::Euler(Vector3 deg) {
    float hx = deg.x * Mathf::Deg2Rad * 0.5f, hy = deg.y * Mathf::Deg2Rad * 0.5f, hz = deg.z * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 a = axis.normalized();
    float h = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler() above (Y * X * Z).
    float sinX = 2.0f * (w * x - y * z);
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, the Y and Z turns share one axis and can't be told apart, so
    // z is set to 0 and y carries the whole turn.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg * -1.0f;
        ez = 0;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    // fmod keeps the sign, so -90 becomes 270. A rounding error such as -0.0001 would land just
    // under 360 and is snapped to 0.
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        if (a < 0) a += 360.0f;
        if (a >= 359.9995f) a = 0;
        return a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosT = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping b makes the blend take the shorter arc.
    if (cosT < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosT = -cosT;
    }
    float k0, k1;
    // sin(th) nears 0 for close rotations, so linear weights avoid dividing by it.
    if (cosT > 0.9995f) {
        k0 = 1 - t;
        k1 = t;
    } else {
        float th = std::acos(cosT), s = std::sin(th);
        k0 = std::sin((1 - t) * th) / s;
        k1 = std::sin(t * th) / s;
    }
    Quaternion r{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1};
    float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / n, r.y / n, r.z / n, r.w / n};
}

}  // namespace rq
