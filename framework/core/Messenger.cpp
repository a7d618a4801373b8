/*
 * Keeps the bus's table, one slot per event, which the header's templates reach through SlotOf.
 * RuntimeInit hooks Cleanup to scene loading, so a load drops the listeners of events not marked
 * permanent. The observer and the permanent list sit outside the table and survive that.
 */
#include "framework/core/Messenger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"

namespace PFramework {

namespace {
// A function-local static is built on first use, so startup hooks can call in whatever their
// order.
std::array<Messenger::BroadcastObserver, 1>& ObserverSlot() {
    static std::array<Messenger::BroadcastObserver, 1> o;
    return o;
}
std::vector<GameEvent>& Permanent() {
    static std::vector<GameEvent> p;
    return p;
}
}  // namespace

const char* GameEventName(GameEvent e) {
    // Indexed by the enum's number, so the names must keep its order.
    static const char* names[kGameEventCount] = {
        "Game_End",      "Level_Construct", "Level_Checkpoint", "Level_Finish", "Control_Horizontal",
        "Control_Jump",  "Player_Health",   "Player_Die",       "Player_Revive", "Boss_Health",
        "Boss_Start",    "Star_Collected",  "Star_Count",       "Coin_Collected", "UI_FocusSkin",
        "UI_SelectSkin", "16",              "Camera_Shake",     "Camera_Zoom",  "Enemy_Die",
        "Coin_change"};
    int i = static_cast<int>(e);
    return i >= 0 && i < kGameEventCount ? names[i] : "?";
}

Messenger::Slot& Messenger::SlotOf(GameEvent e) {
    static std::array<Slot, kGameEventCount> table;
    int i = static_cast<int>(e);
    // Checked before indexing: valid numbers are 0 to 20.
    if (i < 0 || i >= kGameEventCount) throw std::out_of_range("no such game event");
    return table[static_cast<size_t>(i)];
}

InvalidCastError Messenger::Mismatch(GameEvent e, const char* op) {
    return InvalidCastError(std::string(op) + ": payload type does not match the listeners of " + GameEventName(e));
}

// Marking an event twice is harmless, as Cleanup only searches the list.
void Messenger::MarkAsPermanent(GameEvent e) { Permanent().push_back(e); }

void Messenger::Cleanup() {
    for (int i = 0; i < kGameEventCount; ++i) {
        auto e = static_cast<GameEvent>(i);
        if (std::find(Permanent().begin(), Permanent().end(), e) != Permanent().end()) continue;
        // A fresh slot also forgets the payload type, so the next listener sets it anew. A
        // broadcast under way goes on with its own copy.
        SlotOf(e) = Slot{};
    }
}

void Messenger::RuntimeInit() {
    auto& loaded = rq::SceneManager::Get().sceneLoaded;
    // The scene and mode are ignored: every load empties the table.
    static const char tag = 0;
    // Removing the hook with the same owner and tag first keeps a repeated call from adding it
    // twice.
    loaded.Remove(rq::Delegate<rq::Scene*, rq::LoadSceneMode>::Lambda(&ObserverSlot(), &tag, nullptr));
    loaded.Add(rq::Delegate<rq::Scene*, rq::LoadSceneMode>::Lambda(
        &ObserverSlot(), &tag, [](rq::Scene*, rq::LoadSceneMode) { Cleanup(); }));
}

void Messenger::PrintEventTable() {
    for (int i = 0; i < kGameEventCount; ++i)
        rq::Log::Info(std::string(GameEventName(static_cast<GameEvent>(i))) + ": " +
                      std::to_string(ListenerCount(static_cast<GameEvent>(i))));
}

size_t Messenger::ListenerCount(GameEvent e) {
    Slot& s = SlotOf(e);
    if (!s.callback) return 0;
    // The slot stores its callback as void; the function saved by AddListener knows the real type.
    return s.count ? s.count(s.callback.get()) : 0;
}

void Messenger::SetBroadcastObserver(BroadcastObserver observer) { ObserverSlot()[0] = std::move(observer); }
// Lets Payload skip building Json for an argument when nobody observes.
bool Messenger::Observed() { return static_cast<bool>(ObserverSlot()[0]); }
// Broadcast calls this before its listeners run, and also when the event has none.
void Messenger::ObserveBroadcast(GameEvent e, const rq::Json& payload) {
    if (ObserverSlot()[0]) ObserverSlot()[0](e, payload);
}

}  // namespace PFramework

// The message bus is reset before any hook subscribes to it.
RQ_STARTUP(MessengerRuntimeInit, rq::StartupPhase::CodeLoaded, 0, [] { PFramework::Messenger::RuntimeInit(); });
