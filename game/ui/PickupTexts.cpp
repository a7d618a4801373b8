// Gives the pick-ups their texts: the floating "+N" and "Magnet Power!" and the video toast.
#include "engine/core/Startup.h"
#include "engine/render/TextRenderer.h"
#include "framework/core/audio/BasePool.h"
#include "game/objects/ItemFeedback.h"
#include "game/ui/hud/NotificationText.h"
#include "game/ui/hud/UINotificationText.h"

RQ_STARTUP(PickupTexts, rq::StartupPhase::CodeLoaded, 100, [] {
    Game::ItemFeedback::SetFloatingText(
        [](rq::Vector3 pos, const std::string& msg, rq::Color color) { Game::NotificationText::Create(pos, msg, color); });
    Game::ItemFeedback::SetToast([](const std::string& msg) { Game::UINotificationText::Push(msg); });
});
