// One object per state (the bosses' style): set up once, then entered, updated and left.
#pragma once

namespace PFramework {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

}  // namespace PFramework
