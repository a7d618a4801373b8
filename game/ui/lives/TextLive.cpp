/*
 * Writes the current lives value into its text in Awake; later changes to the value are not
 * followed.
 */
#include "game/ui/lives/TextLive.h"

#include <string>

#include "framework/core/data/PResourceExtensions.h"

namespace Game {

void TextLive::Awake() {
    TextBase::Awake();
    if (rq::Text* text = Text())
        text->SetText(std::to_string(PFramework::PResourceExtensions::GetValue(PFramework::PResourceType::Live)));
}

}  // namespace Game

RQ_COMPONENT(Game::TextLive, PFramework::TextBase)
