// Places rendered notes on a timeline with a dry bus and two send buses (reverb, echo).
// In a looping mix, anything that runs past the end wraps round to the start.
#pragma once

#include "Buffer.h"
#include "Effects.h"

namespace rq::audiogen {

struct Send {
    float reverb = 0;
    float echo = 0;
};

class Mixer {
public:
    Mixer(int channels, double seconds, bool loop);

    void Add(const Mono& src, double atSeconds, float gain, float pan = 0, Send send = {});
    [[nodiscard]] Buffer Mix(const EffectSettings& fx) const;
    [[nodiscard]] bool loop() const { return loop_; }
    [[nodiscard]] size_t frames() const { return dry_.frames(); }

private:
    void AddTo(Buffer& bus, const Mono& src, size_t start, float gl, float gr) const;

    bool loop_;
    Buffer dry_, reverb_, echo_;
    bool usedReverb_ = false, usedEcho_ = false;
};

}  // namespace rq::audiogen
