// One level on a level-selection page: its number (hidden while locked), a lock, its best star
// grade (earned stars bright, the rest grey), a button look by lock and completion, and a focus
// mark on the level the player is up to. A click starts the level only when it is unlocked. A
// level out of reach (LevelAccess) is shown locked, with no stars or focus, whatever the progress.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/ui/ButtonBase.h"

namespace rq {
class Image;
class Text;
}  // namespace rq

namespace Game {

class ButtonLevel : public PFramework::ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonLevel>& t);
    void Construct(int levelIndex);
    [[nodiscard]] int LevelIndex() const { return _levelIndex; }
    [[nodiscard]] const std::vector<rq::Ref<rq::Image>>& StarImages() const { return _imgStars; }

    rq::Ref<rq::Text> _txtLevel;
    rq::Ref<rq::GameObject> _objLocked;
    rq::Ref<rq::Image> _imgButton;
    rq::Ref<rq::GameObject> _objStar;
    rq::Ref<rq::GameObject> _objFocused;
    rq::SpriteRef _sprBtnLocked;
    rq::SpriteRef _sprBtnUnlocked;
    rq::SpriteRef _sprBtnCompleted;

protected:
    void Awake() override;
    void Button_OnClicked() override;

private:
    void CollectStars();

    int _levelIndex = 0;
    bool _starsCollected = false;
    std::vector<rq::Ref<rq::Image>> _imgStars;
};

}  // namespace Game
