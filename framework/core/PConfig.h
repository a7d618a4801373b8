// The framework's own configuration asset.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/SingletonAsset.h"
#include "framework/core/audio/AudioConfig.h"

namespace PFramework {

// Gives static read access to one shared configuration record: each getter goes through Get() and
// hands back a single field. Get() returns a const reference, so the getters cannot change the
// public fields. The three transition durations start at 0.2, 0.5 and 0.2.
class PConfig : public SingletonAsset<PConfig> {
public:
    static void Reflect(rq::TypeBuilder<PConfig>& t);

    static std::string AppID() { return Get()._appID; }
    static float SceneTransitionFadeInDuration() { return Get()._sceneTransitionFadeInDuration; }
    static float SceneTransitionLoadDuration() { return Get()._sceneTransitionLoadDuration; }
    static float SceneTransitionFadeOutDuration() { return Get()._sceneTransitionFadeOutDuration; }
    // Null while the handle refers to no object, so test the result before use.
    static rq::GameObject* ObjSceneTransition() { return Get()._objSceneTransition.get(); }
    // The click of pressed buttons.
    static const AudioConfig& SfxButtonClick() { return Get()._sfxButtonClick; }

    std::string _appID;
    float _sceneTransitionFadeInDuration = 0.2f;
    float _sceneTransitionLoadDuration = 0.5f;
    float _sceneTransitionFadeOutDuration = 0.2f;
    rq::Ref<rq::GameObject> _objSceneTransition;
    AudioConfig _sfxButtonClick;

private:
    static const PConfig& Get();
};

}  // namespace PFramework
