#include "game/ui/hud/NotificationText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/audio/BasePool.h"
#include "game/data/TemplateFactory.h"

namespace Game {

namespace {
// Coins picked up in a row show several texts at once; made up front so that none is built mid-run.
constexpr int kPrewarm = 8;
}

void NotificationText::Reflect(rq::TypeBuilder<NotificationText>& t) {
    t.Field("_txtMain", &NotificationText::_txtMain)
        .Field("_floatHeight", &NotificationText::_floatHeight)
        .Field("_floatDuration", &NotificationText::_floatDuration)
        .Field("_floatEase", &NotificationText::_floatEase)
        .Field("_fadeInDelay", &NotificationText::_fadeInDelay)
        .Field("_fadeInDuration", &NotificationText::_fadeInDuration)
        .Field("_fadeOutDelay", &NotificationText::_fadeOutDelay)
        .Field("_fadeOutDuration", &NotificationText::_fadeOutDuration)
        .Field("_scaleOutValue", &NotificationText::_scaleOutValue);
}

PFramework::BasePool<NotificationText>& NotificationText::Pool() {
    // The texts live in the scene: once a scene change has taken them all, start over prewarmed
    // rather than growing again one text at a time.
    if (_pool && _pool->Count() > 0 &&
        std::none_of(_pool->Items().begin(), _pool->Items().end(), [](const auto& item) { return bool(item); }))
        _pool.reset();
    if (!_pool) {
        _pool = std::make_unique<PFramework::BasePool<NotificationText>>(TemplateFactory::ObjNotificationText(),
                                                                         nullptr, kPrewarm);
        for (const auto& item : _pool->Items())
            if (NotificationText* text = item.get()) text->Prepare();
    }
    return *_pool;
}

void NotificationText::Prepare() {
    if (_sequence.IsActive()) return;
    BuildSequence();
    // Run through once, unseen: its tweens learn their start values, so the first showing replays
    // it from the start exactly as every later one does.
    _sequence.Complete();
}

NotificationText* NotificationText::Create(rq::Vector3 pos, const std::string& msg, rq::Color color) {
    NotificationText* item = Pool().GetItem();
    if (!item) return nullptr;
    item->SetPosition(pos);
    item->Construct(msg, color);
    return item;
}

void NotificationText::Construct(const std::string& msg, rq::Color color) {
    CacheObject()->SetActive(true);
    _color = color;
    if (_txtMain) {
        _txtMain->SetText(msg);
        _txtMain->SetColor(color);
    }
    if (_sequence.IsActive()) {
        _sequence.Restart();
        return;
    }
    BuildSequence();
}

float NotificationText::Alpha() const { return _txtMain ? _txtMain->GetColor().a : 0.0f; }

void NotificationText::SetAlpha(float a) {
    // The caller's colour stays; only its alpha animates.
    if (_txtMain) _txtMain->SetColor({_color.r, _color.g, _color.b, a});
}

void NotificationText::BuildSequence() {
    if (!_txtMain) return;
    rq::Transform* text = _txtMain->transform();
    rq::Vector3 p = text->localPosition();
    text->SetLocalPosition({p.x, -_floatHeight, p.z});
    text->SetLocalScale({1, 1, 1});
    SetAlpha(0);
    auto alpha = [this](float to, float duration) {
        return rq::Tween::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, to, duration)
            .SetTarget(_txtMain.get());
    };
    _sequence = rq::Sequence::Create();
    _sequence.Append(rq::Tweens::LocalMoveY(text, 0, _floatDuration).SetEase(_floatEase))
        .Insert(_fadeInDelay, alpha(1, _fadeInDuration))
        .AppendInterval(_fadeOutDelay)
        .Append(alpha(0, _fadeOutDuration))
        .Join(rq::Tweens::Scale(text, _scaleOutValue, _fadeOutDuration))
        .AppendCallback([this] { CacheObject()->SetActive(false); })
        .SetAutoKill(false)
        .SetLink(this);
}

void NotificationText::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::NotificationText, PFramework::CacheComponent)
