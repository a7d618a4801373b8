// Turns the three touch areas into the bus events Control_Horizontal (-1, 0, +1, sent only when
// it changes, checked every frame) and Control_Jump (true on press, false on release).
//
// Each area remembers which pointers hold it, so two fingers (or a finger and a key) on one area
// release it only when the last one lets go. A pointer entering an area counts only while it is
// pressed: a hovering mouse steers nothing.
#pragma once

#include <vector>

#include "engine/ui/PointerEvents.h"
#include "framework/core/CacheComponent.h"
#include "game/ui/controls/ControlPanel.h"

namespace Game {

class LevelScript;

class ControlManager : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<ControlManager>& t);

    [[nodiscard]] bool IsLeft() const { return _isLeft; }
    [[nodiscard]] bool IsRight() const { return _isRight; }
    [[nodiscard]] float CacheControl() const { return _cacheControl; }

    rq::Ref<ControlPanel> _cpLeft;
    rq::Ref<ControlPanel> _cpRight;
    rq::Ref<ControlPanel> _cpJump;
    bool _isRight = false;
    bool _isLeft = false;
    float _cacheControl = 0.0f;

    void GameEvent_LevelConstruct(LevelScript* levelScript);
    void GameEvent_BossStart();
    void GameEvent_GameEnd(bool isWin);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Holders {
        std::vector<int> ids;
        void Add(int id);
        void Remove(int id);
        [[nodiscard]] bool any() const { return !ids.empty(); }
    };
    void LeftDown(rq::PointerEventData& e);
    void LeftUp(rq::PointerEventData& e);
    void LeftEnter(rq::PointerEventData& e);
    void RightDown(rq::PointerEventData& e);
    void RightUp(rq::PointerEventData& e);
    void RightEnter(rq::PointerEventData& e);
    void JumpDown(rq::PointerEventData& e);
    void JumpUp(rq::PointerEventData& e);
    void Subscribe(ControlPanel* p, bool add);
    void Sync();

    Holders left_, right_, jump_;
};

}  // namespace Game
