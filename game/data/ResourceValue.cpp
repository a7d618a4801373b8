/*
 * Grants a reward by its type, through DataMain for a skin and through the shared amount object
 * for currency.
 */
#include "game/data/ResourceValue.h"

#include "framework/core/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/PlayerSkinConfig.h"

namespace Game {

void ResourceValue::AddSelf() {
    switch (_type) {
        case ResourceType::Skin: {
            // The drawn id is stored, so the broadcast below and later SkinID calls name the real
            // skin, and a second AddSelf draws no new one.
            if (_skinID < 0) _skinID = PlayerSkinConfig::GetRandomSkin();
            DataMain::GetSkinData(_skinID).Unlock();
            if (_skinID > 0) DataMain::SetSkinID(_skinID);
            PFramework::Messenger::Broadcast(PFramework::GameEvent::UI_SelectSkin, _skinID);
            break;
        }
        case ResourceType::Currency:
            if (_value) _value->AddSelf();
            break;
        case ResourceType::None: break;
    }
}

void ResourceValue::DoubleUp() {
    if (_value) _value->AddValue(_value->Count());
}

}  // namespace Game
