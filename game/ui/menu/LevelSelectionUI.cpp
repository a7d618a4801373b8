/*
 * Cuts the level range into pages and builds the widgets for them once, in Awake. Build fills
 * `_pages` and `_knobs` and then moves the ScrollSnap to its opening page; after that, page
 * changes raised by the snap go to OnPageChanged, which refreshes knobs, arrows and title.
 * `_pages` is what ties these together: its index is the snap's page number, and the map stored in
 * each entry decides the title. The prefab references and `_levelPerPage` have to be set before
 * Awake, since nothing here rebuilds the pages later.
 */
#include "game/ui/menu/LevelSelectionUI.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/ui/menu/ButtonLevel.h"

namespace Game {

void LevelSelectionUI::Reflect(rq::TypeBuilder<LevelSelectionUI>& t) {
    t.Field("_objPage", &LevelSelectionUI::_objPage)
        .Field("_objPagination", &LevelSelectionUI::_objPagination)
        .Field("_objButtonLevel", &LevelSelectionUI::_objButtonLevel)
        .Field("_levelPerPage", &LevelSelectionUI::_levelPerPage)
        .Field("_txtTitle", &LevelSelectionUI::_txtTitle)
        .Field("_tfPagination", &LevelSelectionUI::_tfPagination)
        .Field("_objPrevious", &LevelSelectionUI::_objPrevious)
        .Field("_objNext", &LevelSelectionUI::_objNext);
}

// Walks up from level 0 and ends each page at whichever comes first: the page size, the end of the
// map or the total. With 40 levels, 20 a map and 15 a page, the pages start at 0, 15, 20 and 35
// and hold 15, 5, 15 and 5 levels, the first two for map 0 and the others for map 1.
std::vector<LevelSelectionUI::Page> LevelSelectionUI::Paginate(int total, int perMap, int perPage) {
    // These clamps keep the division below off zero and make each page hold at least one level;
    // with a count of 0 the loop would never advance.
    perMap = std::max(1, perMap);
    perPage = std::max(1, perPage);
    std::vector<Page> pages;
    for (int level = 0; level < total;) {
        const int map = level / perMap;
        const int mapEnd = std::min(total, (map + 1) * perMap);
        const int count = std::min(perPage, mapEnd - level);
        pages.push_back({map, level, count});
        level += count;
    }
    return pages;
}

std::string LevelSelectionUI::TitleFor(int map) {
    const auto& maps = GameConfig::MapConfigs();
    const int shown = std::max(0, map);
    if (maps.empty()) return std::to_string(shown + 1) + ".";
    // Only the lookup is clamped to the list, not the number shown: with three maps configured,
    // map 4 gives "5. " followed by the third map's title.
    const auto& config = maps[static_cast<size_t>(std::min(shown, static_cast<int>(maps.size()) - 1))];
    return std::to_string(shown + 1) + ". " + config.StrTitle();
}

void LevelSelectionUI::Awake() {
    _scroll = GetComponent<rq::ScrollSnap>();
    if (rq::ScrollSnap* snap = _scroll.get()) snap->onPageChanged.Add(this, &LevelSelectionUI::OnPageChanged);
    Build();
    // Build returns early when the scroll view has no content, so the title is set here for that
    // case too.
    UpdateTitle();
}

void LevelSelectionUI::OnDestroy() {
    // Takes back the subscription made in Awake, so the snap can't call into a destroyed
    // component.
    if (rq::ScrollSnap* snap = _scroll.get()) snap->onPageChanged.Remove(this, &LevelSelectionUI::OnPageChanged);
}

void LevelSelectionUI::Build() {
    rq::ScrollSnap* snap = _scroll.get();
    rq::ScrollRect* scroll = snap ? snap->GetComponent<rq::ScrollRect>() : nullptr;
    rq::RectTransform* content = scroll ? scroll->content() : nullptr;
    // Past this point `snap` is known to be set as well, because the content was reached through
    // it; the end of the method relies on that.
    if (!content) return;

    _pages = Paginate(GameHelper::TotalLevel(), GameConfig::MapLevelCount(), _levelPerPage);
    // With no pages n is 1, which leaves the content one viewport wide rather than zero.
    const float n = static_cast<float>(std::max<size_t>(1, _pages.size()));
    // The content is as wide as n viewports and page i takes the i-th share of it, so the pages
    // fit the screen at any aspect without a layout pass.
    content->SetAnchors({0, 0}, {n, 1});
    content->SetPivot({0, 0.5f});
    // A zero size delta makes the size exactly the span between the anchors; any other value would
    // add to the n viewports.
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});

    for (size_t p = 0; p < _pages.size(); ++p) {
        const Page& page = _pages[p];
        // Knobs are added in page order because OnPageChanged matches them to pages by index.
        if (rq::GameObject* knob = rq::Instantiate(_objPagination.get(), _tfPagination ? _tfPagination->transform() : nullptr)) _knobs.emplace_back(knob);
        rq::GameObject* pageObj = rq::Instantiate(_objPage.get(), content->transform());
        if (!pageObj) continue;
        if (auto* rt = pageObj->GetComponent<rq::RectTransform>()) {
            // With four pages, page 1 spans 0.25 to 0.5 of the content, which is one viewport
            // wide.
            rt->SetAnchors({static_cast<float>(p) / n, 0}, {static_cast<float>(p + 1) / n, 1});
            rt->SetSizeDelta({0, 0});
            rt->SetAnchoredPosition({0, 0});
        }
        for (int i = 0; i < page.count; ++i) {
            rq::GameObject* made = rq::Instantiate(_objButtonLevel.get(), pageObj->transform());
            // The button gets the level's index in the whole game, not its place on the page: the
            // third button of a page starting at 15 gets 17.
            if (auto* button = made ? made->GetComponent<ButtonLevel>() : nullptr) button->Construct(page.firstLevel + i);
        }
    }

    // The page holding the level the player is on.
    const int level = DataMain::LevelIndex();
    // First levels rise from page to page, so the last match wins: with pages starting at 0, 15,
    // 20 and 35, level 17 opens page 1. A level past the end opens the last page.
    int open = 0;
    for (size_t p = 0; p < _pages.size(); ++p)
        if (level >= _pages[p].firstLevel) open = static_cast<int>(p);
    snap->_pageCount = static_cast<int>(_pages.size());
    snap->GoToPage(open, false);
    // Called directly so that knobs, arrows and title are right even if the jump raises no page
    // change.
    OnPageChanged(snap->currentPage());
}

void LevelSelectionUI::OnPageChanged(int page) {
    for (size_t k = 0; k < _knobs.size(); ++k) {
        rq::GameObject* knob = _knobs[k].get();
        // GetChild(0) needs a child to return, so a knob without one is left alone.
        if (knob && knob->transform()->childCount() > 0)
            knob->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(k) == page);
    }
    if (rq::GameObject* previous = _objPrevious.get()) previous->SetActive(page > 0);
    // With four pages the next arrow shows on pages 0 to 2. An empty page list hides it.
    if (rq::GameObject* next = _objNext.get()) next->SetActive(page + 1 < static_cast<int>(_pages.size()));
    UpdateTitle();
}

void LevelSelectionUI::UpdateTitle() {
    rq::Text* title = _txtTitle.get();
    if (!title) return;
    const int page = _scroll ? _scroll->currentPage() : 0;
    // The map is recorded per page while building: right for any level counts, and the same as
    // "two pages per map" where the counts make each map fill two pages.
    int map = page / 2;
    // The recorded map replaces the estimate whenever the page has an entry; the estimate remains
    // only when nothing was built or the page is out of range.
    if (page >= 0 && page < static_cast<int>(_pages.size())) map = _pages[static_cast<size_t>(page)].map;
    title->SetText(TitleFor(map));
}

}  // namespace Game

RQ_COMPONENT(Game::LevelSelectionUI, PFramework::CacheComponent)
