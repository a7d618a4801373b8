/*
 * Runs a remaining time down frame by frame and leaves its format to the subclasses. Construct
 * sets the time and enables the component, Update subtracts and calls UpdateTimeDisplay, and the
 * subclasses pass their Format result to Show. Running out takes two updates: one brings the time
 * to zero or below, the next sets −1, disables the component and invokes OnTimeOut.
 */
#include "game/ui/lives/TextTimeCountdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace Game {

namespace {

// The shown time is the time left plus one second, floored: 0.3 s left reads as one second and
// the timeout (−1) as zero.
double ShownSeconds(float t) { return std::max(0.0, double(t) + 1.0); }

std::string TwoDigits(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}

}  // namespace

void TextTimeCountdown::Reflect(rq::TypeBuilder<TextTimeCountdown>& t) {
    t.Field("_timeRemain", &TextTimeCountdown::_timeRemain);
}

void TextTimeCountdown::Construct(float timeRemain) {
    _timeRemain = timeRemain;
    SetEnabled(timeRemain > 0);
}

void TextTimeCountdown::Update() {
    if (_timeRemain > 0) {
        _timeRemain -= rq::Time::unscaledDeltaTime();
        UpdateTimeDisplay(_timeRemain);
        return;
    }
    _timeRemain = -1;
    UpdateTimeDisplay(-1);
    // Disabled before the callback, so a listener that calls Construct with a new time is not
    // switched off afterwards.
    SetEnabled(false);
    OnTimeOut.Invoke();
}

void TextTimeCountdown::Show(const std::string& s) {
    if (rq::Text* text = Text()) text->SetText(s);
}

std::string TextTimeCountdownHMS::Format(float t) {
    // For 3661.5 s left, u is 3662.5, which gives 1 hour, 1 minute and 2 seconds: "01:01:02".
    double u = ShownSeconds(t);
    auto hours = static_cast<long long>(std::floor(u / 3600));
    auto minutes = static_cast<long long>(std::floor((u - double(hours) * 3600) / 60));
    auto seconds = static_cast<long long>(std::floor(std::fmod(u, 60.0)));
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string TextTimeCountdownMS::Format(float t) {
    // For 75.2 s left, u is 76.2, shown as "01:16".
    double u = ShownSeconds(t);
    auto minutes = static_cast<long long>(std::floor(u / 60));
    auto seconds = static_cast<long long>(std::floor(std::fmod(u, 60.0)));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace Game

RQ_COMPONENT(Game::TextTimeCountdown, PFramework::TextBase)
RQ_COMPONENT(Game::TextTimeCountdownHMS, Game::TextTimeCountdown)
RQ_COMPONENT(Game::TextTimeCountdownMS, Game::TextTimeCountdown)
