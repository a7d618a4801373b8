// The audio manager's players: a player is busy while its source plays (muted or not) and free
// once silent, so players are never deactivated.
#pragma once

#include "framework/core/audio/AudioScript.h"
#include "framework/core/audio/BasePool.h"

namespace PFramework {

class AudioScriptPool : public BasePool<AudioScript> {
public:
    AudioScriptPool(const rq::GameObject* templateObject, rq::GameObject* root, int initAtStart);

protected:
    [[nodiscard]] bool IsActive(AudioScript* item) override;
    void SetActive(AudioScript* item, bool enabled) override;
};

}  // namespace PFramework
