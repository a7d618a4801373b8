// The fortune wheel itself: n prize sectors on a disc that turns five full times plus a drawn
// sector, clockwise, with a smootherstep ease over four seconds of game time, and pays the prize
// that stops under the pointer. The pointer belongs at two sectors counter-clockwise from the
// right-hand direction (the top for eight sectors): the sector drawn comes to rest at the right,
// so the one two places after it is the one at the pointer.
//
//   spin->OnSpinEnd.Add(Listener<>::Bind(this, &FortuneWheelUI::OnSpinEnd));
//   spin->Spin();
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/Callback.h"
#include "game/data/ResourceValue.h"

namespace Game {

class FortuneWheelSpinUI : public PFramework::CacheComponent {
public:
    static constexpr float SpinDuration = 4.0f;
    static constexpr float FullTurns = 1800.0f;  // five turns before the drawn sector

    static void Reflect(rq::TypeBuilder<FortuneWheelSpinUI>& t);

    [[nodiscard]] bool IsPlaying() const { return _isStarted; }
    [[nodiscard]] int SectorCount() const { return static_cast<int>(_rewards.size()); }
    [[nodiscard]] const std::vector<float>& SectorsAngles() const { return _sectorsAngles; }
    [[nodiscard]] float FinalAngle() const { return _finalAngle; }
    [[nodiscard]] float StartAngle() const { return _startAngle; }
    // Where the pointer sits, in degrees counter-clockwise from the right-hand direction.
    [[nodiscard]] float PointerAngle() const;
    // The prize paid for drawn sector `k` of `n`: two places on, wrapped.
    [[nodiscard]] static int PrizeIndex(int k, int n);

    // Draws a sector and starts turning; ignored while turning.
    void Spin();
    // Starts turning towards drawn sector `j` (what Spin() draws).
    void SpinTo(int j);
    void GiveAwardByAngle();

    PFramework::Callback<> OnSpinEnd;

    rq::Ref<rq::GameObject> _tfWheel;
    rq::Ref<rq::GameObject> _tfCircleContent;
    rq::Ref<rq::GameObject> _objItemTemplate;
    std::vector<ResourceValue> _rewards;
    float _itemPadding = 200;

protected:
    void Awake() override;
    void Update() override;

private:
    void BuildSectors();
    void SetWheelAngle(float degrees);

    std::vector<float> _sectorsAngles;
    bool _isStarted = false;
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
};

}  // namespace Game
