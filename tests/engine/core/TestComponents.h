// Small components that record what the engine does to them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace Fx {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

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
        if (updates++ == 0) Journal().push_back(_label + ":update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Journal().push_back(_label + ":disable"); }
    void OnDestroy() override { Journal().push_back(_label + ":destroy"); }
};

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

}  // namespace Fx
