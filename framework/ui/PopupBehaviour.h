// A dialog: a template made under the popup root, animated in by its transition components on
// real time, interactive only once shown, animated out by playing the opening backwards, and
// destroyed when closed. A class-wide stack decides who hears the back key: the newest popup.
#pragma once

#include <vector>

#include "engine/core/EventList.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/Callback.h"

namespace PFramework {

class PopupBehaviour : public CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<PopupBehaviour>& t);

    // Closes unless closing is not allowed.
    void Close();
    // Closes whatever AllowClose says.
    void ForceClose();
    void SetEnabled(bool enabled);

    [[nodiscard]] float OpenDuration() const { return _openDuration; }
    [[nodiscard]] bool AllowClose() const { return _allowClose; }
    void SetAllowClose(bool allow) { _allowClose = allow; }
    [[nodiscard]] rq::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    [[nodiscard]] bool InputEnabled() const { return _inputEnabled; }
    [[nodiscard]] static int PopupCount();

    Callback<> OnShow;
    Callback<> OnClose;
    Callback<> OnClosed;

    float _openDuration = 0.4f;
    float _closeDuration = 0.2f;
    bool _allowClose = true;
    rq::EventList _eventOnShow;
    rq::EventList _eventOnClosed;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    virtual void HandleShow() {}
    virtual void HandleClose() {}
    virtual void HandleClosed() {}
    // Starts the closing animation (or closes at once); ignored while opening or closing.
    void InternalClose();

private:
    void ShowStep();
    void ClosedStep();

    static std::vector<rq::Ref<PopupBehaviour>>& Stack();

    rq::Sequence _transitionSequence;
    rq::Ref<rq::CanvasGroup> _canvasGroup;
    bool _inputEnabled = true;
    bool closing_ = false;
    bool closed_ = false;
};

}  // namespace PFramework
