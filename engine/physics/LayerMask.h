// A set of the 32 physics layers. Content writes a number, a layer name or a list of names:
//   "_layerMaskGround": ["Ground", "Platform", "Object"]
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Reflection.h"

namespace rq {

// Bit n stands for layer n, so layers 3 and 5 together are 8 + 32 = 40. The default is the empty
// set, which contains no layer.
struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}
    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    // The range test must come first, since shifting a 32-bit value by a negative count or by 32
    // and more is undefined. Layers outside 0 to 31 are in no mask, not even All().
    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value >> static_cast<unsigned>(layer)) & 1u;
    }
    constexpr bool operator==(const LayerMask&) const = default;

    // Unknown names are skipped (they name no layer).
    [[nodiscard]] static LayerMask GetMask(std::initializer_list<const char*> names) {
        LayerMask m;
        for (const char* n : names) {
            int l = Layers::NameToLayer(n);
            if (l >= 0) m.value |= 1u << static_cast<unsigned>(l);
        }
        return m;
    }
};

template <>
struct FieldTraits<LayerMask> {
    static void Read(const Json& j, LayerMask& v, LoadContext& c) {
        if (j.is_number()) {
            // A mask is 32 bits: -1 (every layer) and the unsigned spelling both fit; nothing wider does.
            int64_t bits = 0;
            // Read as 64 bits so both spellings can be range-checked before the cast wraps them:
            // -1 and 4294967295 both become 0xFFFFFFFF, while 4294967296 is refused and v keeps
            // its earlier value.
            if (detail::ToInteger(j, bits) && bits >= std::numeric_limits<int32_t>::min() &&
                bits <= std::numeric_limits<uint32_t>::max()) {
                v.value = static_cast<uint32_t>(bits);
                return;
            }
            detail::IntegerProblem(c, j, std::to_string(std::numeric_limits<int32_t>::min()),
                                   std::to_string(std::numeric_limits<uint32_t>::max()));
            return;
        }
        if (j.is_string()) {
            // Cleared first, so the name replaces the earlier mask instead of adding to it. An
            // unknown name thus leaves the mask empty.
            v.value = 0;
            AddName(j.get<std::string>(), v, c);
            return;
        }
        if (j.is_array()) {
            // An empty list is valid and gives the empty mask; repeated names set the same bit
            // again.
            v.value = 0;
            for (size_t i = 0; i < j.size(); ++i) {
                LoadContext::Scope s(c, "[" + std::to_string(i) + "]");
                if (j[i].is_string()) AddName(j[i].get<std::string>(), v, c);
                else c.Problem("expected a layer name");
            }
            return;
        }
        c.Problem("expected a layer mask (number, layer name or list of names)");
    }
    // Saves the number whichever form was read, so layer names do not survive a load and save.
    static void Write(const LayerMask& v, Json& j, SaveContext&) { j = v.value; }
    static void Copy(LayerMask& d, const LayerMask& s, CopyContext&) { d = s; }

private:
    static void AddName(const std::string& name, LayerMask& v, LoadContext& c) {
        int l = Layers::NameToLayer(name);
        if (l < 0) c.Problem("unknown layer \"" + name + "\"");
        else v.value |= 1u << static_cast<unsigned>(l);
    }
};

}  // namespace rq
