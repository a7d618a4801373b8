// Pointer and key input for the interface. Every source — the mouse, each finger, each held
// control key, input scripts — ends up as InputEvents in one queue, processed at the start of the
// frame: pointers are raycast against what the interface draws and the notifications go to the
// top-most rect that takes them.
//
//   EventSystem events;                 // tests: headless, no platform events
//   engine.AddSystem(&events, EventSystem::kOrder);
//   events.Post({InputEvent::Type::PointerDown, 1, {640, 600}});
#pragma once

#include <bitset>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/PointerEvents.h"

namespace rq {

class KeyPointer;

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, ReleaseAll };
    Type type = Type::PointerMove;
    int pointerId = 0;
    Vector2 position;  // screen pixels, y down
    int scancode = 0;  // SDL scancode for key events
    PointerEventData::Source source = PointerEventData::Source::Touch;
};

class EventSystem : public EngineSystem {
public:
    static constexpr int kOrder = 0;
    static constexpr int kMousePointer = -1;
    // Pointer ids below this belong to held keys.
    static constexpr int kKeyPointerBase = -1000;

    // Listens to the platform's raw events when `platformEvents` is set.
    explicit EventSystem(bool platformEvents = false);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The most recently made event system still alive (there is one per engine).
    [[nodiscard]] static EventSystem* Current();

    // Queued until the start of the next frame (or the next ProcessQueue).
    void Post(const InputEvent& e);
    // Runs everything queued now (tests call it between frames).
    void ProcessQueue();
    void BeginFrame() override;
    void Shutdown() override;

    // Keys by SDL scancode: held now, went down during this frame's input.
    [[nodiscard]] bool GetKey(int scancode) const;
    [[nodiscard]] bool GetKeyDown(int scancode) const;
    // The device back key (Escape on desktop) went down this frame.
    [[nodiscard]] bool backKeyDown() const;
    [[nodiscard]] static bool BackKeyDown();

    [[nodiscard]] const PointerEventData* pointer(int id) const;
    [[nodiscard]] GameObject* Raycast(Vector2 screenPoint);
    // Screen distance a press must travel before it becomes a drag.
    float dragThresholdPixels = 10.0f;

    // Frame clock hook: called first in BeginFrame (input scripts post their due events there).
    std::function<void()> beforeInput;

private:
    void Process(const InputEvent& e);
    void Down(const InputEvent& e);
    void Move(int id, Vector2 pos, PointerEventData::Source source);
    void Up(int id, Vector2 pos);
    void Key(int scancode, bool down);
    void ReleaseAll();
    void UpdateHover(PointerEventData& p, GameObject* hit);
    void OnPlatformEvent(const void* sdlEvent);
    [[nodiscard]] Vector2 ScreenSize() const;

    PointerEventData& PointerFor(int id);
    void ErasePointer(int id);

    CanvasPass pass_;
    bool passValid_ = false;
    // Input is handled without allocating once warm: the queues swap and keep their room, a
    // released pointer's map node is kept for the next press, key presses reuse their lists.
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> processing_;
    std::map<int, PointerEventData> pointers_;
    std::vector<std::map<int, PointerEventData>::node_type> spareNodes_;
    std::bitset<512> held_, down_;
    std::map<int, std::vector<int>> keyPointers_;  // scancode -> virtual pointers it pressed
    std::vector<int> releasing_;
    std::vector<KeyPointer*> bound_;
    std::map<long long, int> fingers_;              // platform finger id -> pointer id
    int nextFinger_ = 1;
    bool platformEvents_ = false;
};

}  // namespace rq
