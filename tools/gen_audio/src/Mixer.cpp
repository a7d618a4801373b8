/*
 * Sums notes into three buffers of equal length and runs the effects only when the mix is asked
 * for. Adding a note writes it to the dry bus and, scaled by its sends, to the effect buses.
 * Mixing works on copies, so it can be repeated with other settings without disturbing the
 * timeline.
 */
#include "Mixer.h"

#include "Dsp.h"

namespace rq::audiogen {

Mixer::Mixer(int channels, double seconds, bool loop)
    : loop_(loop),
      dry_(channels, Frames(seconds)),
      reverb_(channels, Frames(seconds)),
      echo_(channels, Frames(seconds)) {}

void Mixer::AddTo(Buffer& bus, const Mono& src, size_t start, float gl, float gr) const {
    size_t n = bus.frames();
    for (size_t i = 0; i < src.size(); ++i) {
        size_t at = start + i;
        if (at >= n) {
            if (!loop_) break;
            // The modulo lets a note longer than the loop wrap as often as it needs: with 100
            // frames, position 250 lands on 50.
            at %= n;
        }
        bus.ch[0][at] += gl * src[i];
        if (bus.channels > 1) bus.ch[1][at] += gr * src[i];
    }
}

void Mixer::Add(const Mono& src, double atSeconds, float gain, float pan, Send send) {
    if (atSeconds < 0) atSeconds = 0;
    size_t start = Frames(atSeconds);
    if (loop_) start %= frames();
    float l = 1, r = 1;
    // A mono mix skips the pan law, which would lower a centred note to about 0.707.
    if (dry_.channels > 1) Pan(pan, l, r);
    AddTo(dry_, src, start, gain * l, gain * r);
    if (send.reverb > 0) {
        AddTo(reverb_, src, start, gain * send.reverb * l, gain * send.reverb * r);
        usedReverb_ = true;
    }
    if (send.echo > 0) {
        AddTo(echo_, src, start, gain * send.echo * l, gain * send.echo * r);
        usedEcho_ = true;
    }
}

Buffer Mixer::Mix(const EffectSettings& fx) const {
    Buffer out = dry_;
    Buffer reverbIn = reverb_;
    if (usedEcho_) {
        Echo echo(fx);
        Buffer wet = RunEffect(echo, echo_, loop_);
        AddInto(out, wet, 1.0f);
        AddInto(reverbIn, wet, fx.echoToReverb);
    }
    // Echo alone also brings in the reverb, because its repeats have just been added to the
    // reverb's input.
    if (usedReverb_ || usedEcho_) {
        Reverb reverb(fx);
        AddInto(out, RunEffect(reverb, reverbIn, loop_), fx.reverbReturn);
    }
    return out;
}

}  // namespace rq::audiogen
