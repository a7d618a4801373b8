// The desktop's rewarded video: while the scripted network plays a video, a full-screen "advert"
// covers everything with a countdown to the reward and a close button. Closing before the
// countdown ends declines the reward. Windowed runs only; headless runs have no screen to cover.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Button;
class ScriptedAdNetwork;
class Text;
}  // namespace rq

namespace Game {

class AdStandIn : public PFramework::CacheComponent {
public:
    static constexpr const char* TemplateName = "Services/AdStandIn";

    // "Reward in 3" while counting, then "Reward earned!".
    [[nodiscard]] static std::string CountdownText(float remaining);
    // The viewer's close button: ends the advert now.
    void Close();
    [[nodiscard]] bool Showing() const;

    static void Reflect(rq::TypeBuilder<AdStandIn>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static rq::ScriptedAdNetwork* Network();

    rq::Ref<rq::GameObject> _panel;
    rq::Ref<rq::Text> _txtCountdown;
    rq::Ref<rq::Button> _btnClose;
    int _shownSecond = -1;
};

}  // namespace Game
