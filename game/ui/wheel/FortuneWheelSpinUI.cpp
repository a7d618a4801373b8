/*
 * Lays the prizes out on a circle, turns the wheel to a drawn sector and pays the prize at the
 * pointer. BuildSectors must have filled the angles before SpinTo, which fixes the final angle and
 * starts the turn. Update eases towards that angle, and on the last frame stores the resting angle
 * and calls GiveAwardByAngle, which works the sector back out of it.
 */
#include "game/ui/wheel/FortuneWheelSpinUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/utils/PRandom.h"
#include "game/ui/result/UIObtained.h"
#include "game/ui/wheel/FortuneWheelItemUI.h"

namespace Game {

namespace {

constexpr float DegToRad = 3.14159265358979f / 180.0f;

// Runs from 0 to 1 with no speed at either end, and gives 0.5 at x = 0.5, so the wheel starts and
// stops gently.
float Smootherstep(float x) { return x * x * x * (x * (6 * x - 15) + 10); }

}  // namespace

void FortuneWheelSpinUI::Reflect(rq::TypeBuilder<FortuneWheelSpinUI>& t) {
    t.Field("_tfWheel", &FortuneWheelSpinUI::_tfWheel)
        .Field("_tfCircleContent", &FortuneWheelSpinUI::_tfCircleContent)
        .Field("_objItemTemplate", &FortuneWheelSpinUI::_objItemTemplate)
        .Field("_rewards", &FortuneWheelSpinUI::_rewards)
        .Field("_itemPadding", &FortuneWheelSpinUI::_itemPadding);
}

float FortuneWheelSpinUI::PointerAngle() const {
    const int n = SectorCount();
    return n > 0 ? 2.0f * 360.0f / static_cast<float>(n) : 0.0f;
}

int FortuneWheelSpinUI::PrizeIndex(int k, int n) {
    if (n <= 0) return 0;
    // With eight sectors, k = 3 pays prize 5 and k = 7 wraps from 9 to 1. The clamp matters for a
    // single sector, where 0 + 2 - 1 = 1 is still out of range.
    int prize = k + 2;
    if (prize >= n) prize -= n;
    return std::clamp(prize, 0, n - 1);
}

void FortuneWheelSpinUI::Awake() { BuildSectors(); }

void FortuneWheelSpinUI::BuildSectors() {
    const int n = SectorCount();
    // The angles are filled even when there is no content or template to show, because SpinTo
    // needs them.
    _sectorsAngles.assign(static_cast<size_t>(n), 0.0f);
    rq::GameObject* content = _tfCircleContent.get();
    const rq::GameObject* itemTemplate = _objItemTemplate.get();
    for (int i = 0; i < n; ++i) {
        const float a = 360.0f / static_cast<float>(n) * static_cast<float>(i);
        _sectorsAngles[static_cast<size_t>(i)] = a;
        if (!content || !itemTemplate) continue;
        rq::GameObject* item = rq::Instantiate(itemTemplate, content->transform());
        // With eight prizes and a padding of 200, item 2 sits at 90 degrees, so at (0, 200), and
        // gets no tilt; item 0 sits at (200, 0), turned by -90.
        const rq::Vector2 spot{std::cos(a * DegToRad) * _itemPadding, std::sin(a * DegToRad) * _itemPadding};
        if (auto* rt = item->GetComponent<rq::RectTransform>()) rt->SetAnchoredPosition(spot);
        // Each prize reads outwards from the hub.
        item->transform()->SetLocalEulerAngles({0, 0, a - 90.0f});
        item->SetActive(true);
        if (auto* ui = item->GetComponent<FortuneWheelItemUI>()) ui->Construct(_rewards[static_cast<size_t>(i)]);
    }
}

void FortuneWheelSpinUI::Spin() {
    if (_isStarted || SectorCount() == 0) return;
    SpinTo(PFramework::PRandom::Range(0, SectorCount()));
}

void FortuneWheelSpinUI::SpinTo(int j) {
    if (_isStarted || j < 0 || j >= SectorCount()) return;
    _currentLerpRotationTime = 0;
    _isStarted = true;
    // Negative angles turn clockwise. For sector 3 of eight this is -(135 + 1800) = -1935.
    _finalAngle = -(_sectorsAngles[static_cast<size_t>(j)] + FullTurns);
}

void FortuneWheelSpinUI::Update() {
    if (!_isStarted) return;
    _currentLerpRotationTime += rq::Time::deltaTime();
    if (_currentLerpRotationTime >= SpinDuration) {
        _currentLerpRotationTime = SpinDuration;
        // Cleared before the award, so a listener to OnSpinEnd can start another spin.
        _isStarted = false;
        // Drops the full turns: -1935 becomes -135, the same position on screen. The next spin
        // starts from here, so one to sector 0 then travels 1665 degrees.
        _startAngle = std::fmod(_finalAngle, 360.0f);
        // Exactly the final angle, so the sector paid is the one the player sees at the pointer.
        SetWheelAngle(_finalAngle);
        GiveAwardByAngle();
        return;
    }
    const float s = Smootherstep(_currentLerpRotationTime / SpinDuration);
    SetWheelAngle(_startAngle + (_finalAngle - _startAngle) * s);
}

void FortuneWheelSpinUI::SetWheelAngle(float degrees) {
    if (rq::GameObject* wheel = _tfWheel.get()) wheel->transform()->SetLocalEulerAngles({0, 0, degrees});
}

void FortuneWheelSpinUI::GiveAwardByAngle() {
    const int n = SectorCount();
    if (n == 0) return;
    // Reads the resting angle, so Update must have stored it first. A rest of -135 with 45-degree
    // sectors gives 3; rounding absorbs small float errors that truncation could turn into the
    // sector before.
    const int k = static_cast<int>(std::lround(std::fabs(_startAngle) / (360.0f / static_cast<float>(n))));
    // A reference, so what AddSelf and SetSkinID change stays in _rewards. The skin id is cleared
    // only after UIObtained::Create has been given the prize.
    ResourceValue& prize = _rewards[static_cast<size_t>(PrizeIndex(k, n))];
    prize.AddSelf();
    UIObtained::Create(prize);
    // The next skin prize draws again.
    if (prize.Type() == ResourceType::Skin) prize.SetSkinID(-1);
    OnSpinEnd.Invoke();
}

}  // namespace Game

RQ_COMPONENT(Game::FortuneWheelSpinUI, PFramework::CacheComponent)
