// Small components that record what the engine does to them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace Fx {

// One list for the whole program, as the static of an inline function is shared by each source
// file that includes this header. Entries pile up until a test clears them.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes "label:event" to the journal, so a test can check the order of callbacks across several
// objects by giving them different labels.
class Recorder : public rq::Component {
public:
    std::string _label = "recorder";
    int updates = 0, fixedUpdates = 0;
    static void Reflect(rq::TypeBuilder<Recorder>& t) { t.Field("_label", &Recorder::_label); }

protected:
    void Awake() override { Journal().push_back(_label + ":awake"); }
    void OnEnable() override { Journal().push_back(_label + ":enable"); }
    void Start() override { Journal().push_back(_label + ":start"); }
    void Update() override {
        // The old count is compared, so the first call logs and sets 1; later calls just count,
        // which keeps the journal independent of how many frames run.
        if (updates++ == 0) Journal().push_back(_label + ":update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Journal().push_back(_label + ":disable"); }
    void OnDestroy() override { Journal().push_back(_label + ":destroy"); }
};

// Holds a reference to its own type, one to an object and a list of references, so content can
// link to both kinds of target.
class Linker : public rq::Component {
public:
    int _value = 0;
    rq::Ref<Linker> _other;
    rq::Ref<rq::GameObject> _otherObject;
    std::vector<rq::Ref<Linker>> _list;
    static void Reflect(rq::TypeBuilder<Linker>& t) {
        t.Field("_value", &Linker::_value)
            .Field("_other", &Linker::_other)
            .Field("_otherObject", &Linker::_otherObject)
            .Field("_list", &Linker::_list)
            .Method("SetValue", &Linker::SetValue);
    }
    void SetValue(int v) { _value = v; }
};

// One field of each kind content range-checks.
class Numbers : public rq::Component {
public:
    // Content numbers are checked against uint8_t, 0..255, not against the enumerators; 300 is
    // refused.
    enum class Kind : uint8_t { A, B };
    int8_t _small = 0;
    uint32_t _mask = 0;
    float _speed = 0;
    Kind _kind = Kind::A;
    rq::Vector2 _offset;
    rq::Rect _area;
    rq::EventList _events;
    // Not registered as fields: event lists reach count and scale through SetCount, with an int
    // argument, and SetScale, with a float.
    int count = 0;
    float scale = 0;
    static void Reflect(rq::TypeBuilder<Numbers>& t) {
        t.Field("_small", &Numbers::_small)
            .Field("_mask", &Numbers::_mask)
            .Field("_speed", &Numbers::_speed)
            .Field("_kind", &Numbers::_kind)
            .Field("_offset", &Numbers::_offset)
            .Field("_area", &Numbers::_area)
            .Field("_events", &Numbers::_events)
            .Method("SetCount", &Numbers::SetCount)
            .Method("SetScale", &Numbers::SetScale);
    }
    void SetCount(int v) { count = v; }
    void SetScale(float v) { scale = v; }
};

// A configuration asset.
class Settings : public rq::Asset {
public:
    // These defaults are what a field keeps when its value in the file is refused.
    int _lives = 3;
    float _speed = 1;
    std::string _title = "untitled";
    std::vector<int> _levels{1, 2};
    static void Reflect(rq::TypeBuilder<Settings>& t) {
        t.Field("_lives", &Settings::_lives)
            .Field("_speed", &Settings::_speed)
            .Field("_title", &Settings::_title)
            .Field("_levels", &Settings::_levels);
    }
};

}  // namespace Fx
