// Countdown texts for timed rewards: run down on real time (so they keep going while the game is
// paused), show the time left rounded up to the next whole second, and raise OnTimeOut once.
#pragma once

#include <string>

#include "framework/core/Callback.h"
#include "framework/ui/TextBase.h"

namespace Game {

class TextTimeCountdown : public PFramework::TextBase {
public:
    static void Reflect(rq::TypeBuilder<TextTimeCountdown>& t);

    // Runs only for a positive time; anything else leaves it stopped.
    void Construct(float timeRemain);
    [[nodiscard]] float TimeRemain() const { return _timeRemain; }

    PFramework::Callback<> OnTimeOut;

protected:
    void Update() override;
    // −1 once the time is out.
    virtual void UpdateTimeDisplay(float) {}
    void Show(const std::string& s);

    float _timeRemain = 0;
};

// "HH:MM:SS"; hours grow past two digits.
class TextTimeCountdownHMS : public TextTimeCountdown {
public:
    static void Reflect(rq::TypeBuilder<TextTimeCountdownHMS>&) {}
    [[nodiscard]] static std::string Format(float timeToDisplay);

protected:
    void UpdateTimeDisplay(float timeToDisplay) override { Show(Format(timeToDisplay)); }
};

// "MM:SS"; minutes grow past two digits.
class TextTimeCountdownMS : public TextTimeCountdown {
public:
    static void Reflect(rq::TypeBuilder<TextTimeCountdownMS>&) {}
    [[nodiscard]] static std::string Format(float timeToDisplay);

protected:
    void UpdateTimeDisplay(float timeToDisplay) override { Show(Format(timeToDisplay)); }
};

}  // namespace Game
