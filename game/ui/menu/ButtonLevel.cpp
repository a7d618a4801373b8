#include "game/ui/menu/ButtonLevel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/level/LevelAccess.h"

namespace Game {

void ButtonLevel::Reflect(rq::TypeBuilder<ButtonLevel>& t) {
    t.Field("_txtLevel", &ButtonLevel::_txtLevel)
        .Field("_objLocked", &ButtonLevel::_objLocked)
        .Field("_imgButton", &ButtonLevel::_imgButton)
        .Field("_objStar", &ButtonLevel::_objStar)
        .Field("_objFocused", &ButtonLevel::_objFocused)
        .Field("_sprBtnLocked", &ButtonLevel::_sprBtnLocked)
        .Field("_sprBtnUnlocked", &ButtonLevel::_sprBtnUnlocked)
        .Field("_sprBtnCompleted", &ButtonLevel::_sprBtnCompleted);
}

void ButtonLevel::Awake() {
    ButtonBase::Awake();
    CollectStars();
}

// Construct may come first: a button made inside a tree that is still being made is created after it.
void ButtonLevel::CollectStars() {
    if (_starsCollected) return;
    _starsCollected = true;
    if (rq::GameObject* stars = _objStar.get()) {
        for (rq::Transform* child : stars->transform()->children())
            if (auto* img = child->gameObject()->GetComponent<rq::Image>()) _imgStars.emplace_back(img);
    }
}

void ButtonLevel::Construct(int levelIndex) {
    CollectStars();
    _levelIndex = levelIndex;
    const DataLevel& data = DataMain::GetLevelData(levelIndex);
    // Out of reach (a placeholder, or behind one) reads as locked whatever the progress says.
    const bool unlocked = data.IsUnlocked() && LevelAccess::IsReachable(levelIndex);
    if (rq::Text* txt = _txtLevel.get()) {
        txt->SetText(std::to_string(levelIndex + 1));
        txt->gameObject()->SetActive(unlocked);
    }
    if (rq::GameObject* lock = _objLocked.get()) lock->SetActive(!unlocked);

    // A locked level shows its lock and nothing else: no stars a headless run may have left.
    const int grade = unlocked ? data.StarGrade() : 0;
    if (rq::GameObject* stars = _objStar.get()) stars->SetActive(grade > 0);
    for (size_t i = 0; i < _imgStars.size(); ++i)
        if (rq::Image* img = _imgStars[i].get()) img->SetGrayscale(static_cast<int>(i) >= grade);

    if (rq::Image* img = _imgButton.get())
        img->SetSprite(!unlocked ? _sprBtnLocked : data.IsCompleted() ? _sprBtnCompleted : _sprBtnUnlocked);
    if (rq::GameObject* focus = _objFocused.get()) focus->SetActive(unlocked && levelIndex == DataMain::GetLevelCompletedCount());
}

void ButtonLevel::Button_OnClicked() {
    if (LevelAccess::IsPlayable(_levelIndex)) GameHelper::LoadLevel(_levelIndex);
}

}  // namespace Game

RQ_COMPONENT(Game::ButtonLevel, PFramework::ButtonBase)
