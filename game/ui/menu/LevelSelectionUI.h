// The level pages of the level-selection popup, on the paged scroll view of the same object:
// levels in play order, up to `_levelPerPage` buttons a page, and a map always starts a new page,
// so no page mixes two maps. One pagination knob per page, the current one lit. The title names
// the map of the page shown ("1. Green Hills"); the view opens on the page of the current level.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class RectTransform;
class ScrollSnap;
class Text;
}  // namespace rq

namespace Game {

class LevelSelectionUI : public PFramework::CacheComponent {
public:
    // Levels on each page, in page order, for `total` levels, `perMap` levels a map and up to
    // `perPage` a page. Empty when there is nothing to show; a bad count is taken as 1.
    struct Page {
        int map = 0;
        int firstLevel = 0;
        int count = 0;
        bool operator==(const Page&) const = default;
    };
    [[nodiscard]] static std::vector<Page> Paginate(int total, int perMap, int perPage);
    // "{map + 1}. {title}" with the map clamped into the configured maps.
    [[nodiscard]] static std::string TitleFor(int map);

    static void Reflect(rq::TypeBuilder<LevelSelectionUI>& t);
    void UpdateTitle();

    [[nodiscard]] const std::vector<Page>& Pages() const { return _pages; }
    [[nodiscard]] rq::ScrollSnap* Scroll() const { return _scroll.get(); }

    rq::Ref<rq::GameObject> _objPage;
    rq::Ref<rq::GameObject> _objPagination;
    rq::Ref<rq::GameObject> _objButtonLevel;
    int _levelPerPage = 15;
    rq::Ref<rq::Text> _txtTitle;
    // Where the knobs go; a knob's first child is lit on the current page.
    rq::Ref<rq::RectTransform> _tfPagination;
    // The page arrows, shown only where there is a page to turn to (optional).
    rq::Ref<rq::GameObject> _objPrevious;
    rq::Ref<rq::GameObject> _objNext;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPageChanged(int page);
    void Build();

    rq::Ref<rq::ScrollSnap> _scroll;
    std::vector<Page> _pages;
    std::vector<rq::Ref<rq::GameObject>> _knobs;
};

}  // namespace Game
