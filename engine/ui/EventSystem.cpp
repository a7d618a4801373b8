/*
 * Turns queued input events into handler calls on interface objects. Post only appends; BeginFrame
 * clears last frame's key-down bits, runs the beforeInput hook, then drains the queue through
 * Process into Down, Move, Up, Key or ReleaseAll. Each pointer's press, drag and hover state lives
 * in its pointers_ entry from one event to the next. A key press becomes virtual pointers at the
 * centres of the controls bound to it, so it takes the same Down and Up path as a finger.
 */
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include "engine/core/Plugins.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyPointer.h"

namespace rq {

namespace {
EventSystem* g_current = nullptr;
using Source = PointerEventData::Source;
}  // namespace

EventSystem::EventSystem(bool platformEvents) : platformEvents_(platformEvents) {
    g_current = this;
    if (platformEvents_) Platform::onEvent().Add(this, &EventSystem::OnPlatformEvent);
}

EventSystem::~EventSystem() {
    // The subscription holds this object's address, so it has to end before the object does.
    if (platformEvents_) Platform::onEvent().Remove(this, &EventSystem::OnPlatformEvent);
    // Destroying an older system must not clear a newer one that has since become current.
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::Current() { return g_current; }

// Drops waiting events and pointer entries without sending any release or exit notifications.
void EventSystem::Shutdown() {
    queue_.clear();
    processing_.clear();
    pointers_.clear();
    spareNodes_.clear();
}

void EventSystem::Post(const InputEvent& e) { queue_.push_back(e); }

// Finds the entry for an id or makes one, preferring a spare map node over a new allocation. The
// reference stays valid while other entries come and go, until this id is erased.
PointerEventData& EventSystem::PointerFor(int id) {
    if (auto it = pointers_.find(id); it != pointers_.end()) return it->second;
    if (spareNodes_.empty()) return pointers_[id];
    auto node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    // A map key can only be changed while its node is outside the map, which is why released
    // entries are kept as extracted nodes.
    node.key() = id;
    node.mapped() = PointerEventData{};
    return pointers_.insert(std::move(node)).position->second;
}

void EventSystem::ErasePointer(int id) {
    auto node = pointers_.extract(id);
    if (!node) return;
    node.mapped() = PointerEventData{};  // holds no handles while it waits
    spareNodes_.push_back(std::move(node));
}

void EventSystem::BeginFrame() {
    // Only the went-down bits expire here; held_ lasts until the key's release. This runs before
    // the hook and the queue so that presses handled below stay visible for the whole frame.
    down_.reset();
    // Events posted by the hook are still handled in this frame, because the queue is drained
    // after it.
    if (beforeInput) beforeInput();
    ProcessQueue();
}

void EventSystem::ProcessQueue() {
    // Handlers may post more (a tap's release); those wait for the next frame.
    processing_.swap(queue_);
    for (size_t i = 0; i < processing_.size(); ++i) {
        // A copy, so the event survives a handler that empties processing_, as Shutdown does.
        InputEvent e = processing_[i];
        Process(e);
    }
    // Must be empty before the next swap, or events already handled would return to queue_ and run
    // again.
    processing_.clear();
}

// Scancode 0 is SDL's unknown key, and indexing the 512-bit set beyond its end would be undefined.
bool EventSystem::GetKey(int s) const { return s > 0 && s < 512 && held_[size_t(s)]; }
bool EventSystem::GetKeyDown(int s) const { return s > 0 && s < 512 && down_[size_t(s)]; }
bool EventSystem::backKeyDown() const { return GetKeyDown(SDL_SCANCODE_ESCAPE) || GetKeyDown(SDL_SCANCODE_AC_BACK); }
bool EventSystem::BackKeyDown() { return g_current && g_current->backKeyDown(); }

const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

// The first active canvas decides the size; the platform's is used when no canvas is active.
Vector2 EventSystem::ScreenSize() const {
    for (Canvas* c : Canvas::Active()) return c->screenSize();
    auto [w, h] = Platform::screenSize();
    return {float(w), float(h)};
}

GameObject* EventSystem::Raycast(Vector2 p) {
    // Rebuilt for every pointer event: a handler may have opened or moved something.
    pass_.Build(ScreenSize());
    return pass_.Raycast(p);
}

void EventSystem::Process(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown: Down(e); break;
        case InputEvent::Type::PointerMove: Move(e.pointerId, e.position, e.source); break;
        case InputEvent::Type::PointerUp: Up(e.pointerId, e.position); break;
        case InputEvent::Type::KeyDown: Key(e.scancode, true); break;
        case InputEvent::Type::KeyUp: Key(e.scancode, false); break;
        case InputEvent::Type::ReleaseAll: ReleaseAll(); break;
    }
}

// Hover covers the hit object and all its ancestors. Moving from one button to its sibling exits
// the first and enters the second, while their shared panel hears nothing. A null hit exits the
// whole old chain.
void EventSystem::UpdateHover(PointerEventData& p, GameObject* hit) {
    GameObject* old = p.hovered.get();
    p.pointerEnter = hit;
    if (old == hit) return;
    // Exit the old chain and enter the new one, below their common ancestor only.
    Transform* common = nullptr;
    // Climbing from the old object finds the deepest shared ancestor first. If the new hit is a
    // child of the old one, that ancestor is the old object itself and nothing is exited.
    for (Transform* a = old ? old->transform() : nullptr; a && !common; a = a->parent())
        for (Transform* b = hit ? hit->transform() : nullptr; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    for (Transform* a = old ? old->transform() : nullptr; a && a != common; a = a->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(a->gameObject(), [&](auto& h) { h.OnPointerExit(p); });
    // Stored between the two walks: exit handlers still see the old object here, enter handlers
    // the new one.
    p.hovered = hit;
    for (Transform* b = hit ? hit->transform() : nullptr; b && b != common; b = b->parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(b->gameObject(), [&](auto& h) { h.OnPointerEnter(p); });
}

void EventSystem::Down(const InputEvent& e) {
    // A lost release: finish that press first. The release lets a finger's entry go, so the
    // press takes a fresh one.
    if (const PointerEventData* held = pointer(e.pointerId); held && held->pressed) Up(e.pointerId, held->position);
    PointerEventData& p = PointerFor(e.pointerId);
    p.pointerId = e.pointerId;
    p.source = e.source;
    p.delta = e.position - p.position;
    p.position = p.pressPosition = e.position;
    p.pressed = true;
    p.dragging = false;
    p.eligibleForClick = true;
    GameObject* hit = Raycast(e.position);
    UpdateHover(p, hit);
    p.rawPointerPress = hit;
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(p); });
    // An object that handles clicks but not presses still becomes the press target, otherwise Up
    // could never click it.
    if (!press) press = ExecuteEvents::GetHandler<IPointerClickHandler>(hit);
    p.pointerPress = press;
    p.pointerDrag = ExecuteEvents::GetHandler<IDragHandler>(hit);
}

void EventSystem::Move(int id, Vector2 pos, Source source) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) {
        if (source != Source::Mouse) return;  // only the mouse hovers without a press
        PointerEventData& made = PointerFor(id);
        made.pointerId = id;
        made.source = source;
        made.position = pos;
        it = pointers_.find(id);
    }
    PointerEventData& p = it->second;
    p.delta = pos - p.position;
    p.position = pos;
    // Hover is updated before the drag check, so enter and exit notifications precede drag ones,
    // and moves without a press still hover.
    UpdateHover(p, Raycast(pos));
    GameObject* drag = p.pointerDrag.get();
    if (!p.pressed || !drag) return;
    // Distance is measured from the press point, so slow movement adds up: a press at (100, 100)
    // moved to (106, 108) has travelled 10 and starts a drag at the default threshold. Moving back
    // does not end it.
    if (!p.dragging && Vector2::Distance(pos, p.pressPosition) >= dragThresholdPixels) {
        p.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(p); });
        // A drag taken by something else (a scroll view) cancels the press underneath.
        if (GameObject* press = p.pointerPress.get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p); });
            p.eligibleForClick = false;
            // With the press target cleared, Up does not send it a second OnPointerUp.
            p.pointerPress = nullptr;
        }
    }
    // The move that starts the drag sends OnBeginDrag and then OnDrag as well.
    if (p.dragging) ExecuteEvents::Execute<IDragHandler>(drag, [&](auto& h) { h.OnDrag(p); });
}

void EventSystem::Up(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.pressed) return;
    // A release at a new position is played as a move first, so hover and drag are current before
    // the release. Move erases nothing, so the iterator stays valid.
    if (pos != it->second.position) Move(id, pos, it->second.source);
    PointerEventData& p = it->second;
    GameObject* hit = Raycast(pos);
    p.pressed = false;
    GameObject* press = p.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p); });
    // A click needs the release to land on the same click handler that was pressed, with no drag
    // having cancelled it.
    if (press && p.eligibleForClick && press == ExecuteEvents::GetHandler<IPointerClickHandler>(hit)) {
        ++p.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(p); });
    }
    if (p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.eligibleForClick = false;
    // Cleared only after OnEndDrag, which still needs the drag target.
    p.pointerPress = p.pointerDrag = p.rawPointerPress = nullptr;
    // A released pointer holds nothing any more: fingers and keys leave what they were on; the
    // mouse leaves and comes back as a plain hover.
    UpdateHover(p, nullptr);
    // Raycast again instead of reusing hit, since the handlers above may have changed the
    // interface. For other sources the entry is recycled, so p must not be used after
    // ErasePointer.
    if (p.source == Source::Mouse) UpdateHover(p, Raycast(pos));
    else ErasePointer(id);
}

void EventSystem::Key(int s, bool down) {
    if (s <= 0 || s >= 512) return;
    if (down == held_[size_t(s)]) return;  // repeats and stray releases
    held_[size_t(s)] = down;
    if (!down) {
        auto it = keyPointers_.find(s);
        if (it == keyPointers_.end()) return;
        // The key's entry stays (empty) with its room for the next press.
        releasing_.clear();
        // The list is taken out of the map before any Up runs, leaving the key with no pointers of
        // its own.
        releasing_.swap(it->second);
        for (int id : releasing_)
            if (auto* p = pointer(id)) Up(id, p->position);
        return;
    }
    // Not cleared on release, so a key pressed and released within one frame still reports
    // GetKeyDown.
    down_[size_t(s)] = true;
    // Bound controls are collected before the first Down, because its handlers may change the
    // active list being walked.
    bound_.clear();
    for (KeyPointer* k : KeyPointer::Active())
        if (k->Binds(s)) bound_.push_back(k);
    std::vector<int>& ids = keyPointers_[s];
    for (size_t i = 0; i < bound_.size(); ++i) {
        // Each scancode owns eight ids: key 1 uses -1008 to -1015 and key 2 uses -1016 to -1023.
        // The remainder keeps a key from running into its neighbour's range.
        int id = kKeyPointerBase - s * 8 - int(i % 8);
        ids.push_back(id);
        Down(InputEvent{InputEvent::Type::PointerDown, id, bound_[i]->ScreenCenter(), 0, Source::Key});
    }
}

void EventSystem::ReleaseAll() {
    // Keys go first and through Key, which clears their held bits along with their virtual
    // pointers.
    for (size_t s = 1; s < 512; ++s)
        if (held_[s]) Key(int(s), false);
    // Ids are gathered first because Up erases entries, which would break a loop over the map.
    std::vector<int> ids;
    for (auto& [id, p] : pointers_)
        if (p.pressed) ids.push_back(id);
    for (int id : ids)
        if (auto* p = pointer(id)) Up(id, p->position);
    fingers_.clear();
}

}  // namespace rq
