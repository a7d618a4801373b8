/*
 * Registers both config fields under the JSON keys that catalogues use.
 */
#include "framework/core/audio/AudioConfig.h"

namespace PFramework {

void AudioConfig::Reflect(rq::TypeBuilder<AudioConfig>& t) {
    t.Field("_clip", &AudioConfig::_clip).Field("_type", &AudioConfig::_type);
}

}  // namespace PFramework
