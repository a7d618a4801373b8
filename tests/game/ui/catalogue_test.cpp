// The interface entries of the template catalogue: each builds a real template, with every
// component it names known to the game. A missing one would make its screen silently never open.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "game/data/TemplateFactory.h"

namespace {

using Game::TemplateFactory;

TEST(TemplateCatalogue, EveryInterfaceEntryBuildsARealTemplate) {
    rq::Assets::SetRoots({RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
    rq::ContentLoader::ClearCaches();
    rq::Failures::Reset();
    auto engine = std::make_unique<rq::Engine>();
    const struct {
        const char* field;
        rq::GameObject* (*get)();
    } entries[] = {{"_objNotificationText", &TemplateFactory::ObjNotificationText},
                   {"_objNotificationTextUI", &TemplateFactory::ObjNotificationTextUI},
                   {"_popupObtained", &TemplateFactory::PopupObtained},
                   {"_popupDailyReward", &TemplateFactory::PopupDailyReward},
                   {"_popupRateGame", &TemplateFactory::PopupRateGame},
                   {"_popupRevive", &TemplateFactory::PopupRevive},
                   {"_popupShop", &TemplateFactory::PopupShop},
                   {"_popupFreeSkin", &TemplateFactory::PopupFreeSkin}};
    for (const auto& e : entries) EXPECT_NE(e.get(), nullptr) << e.field;
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), 0);
    engine.reset();
    rq::ContentLoader::ClearCaches();
}

}  // namespace
