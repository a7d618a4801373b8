#include "game/services/AnalyticsManager.h"

namespace Game {

const char* AnalyticsManager::LocationName(Location l) {
    for (auto& [n, v] : *rq::EnumNames<Location>::Get())
        if (v == l) return n.c_str();
    return "";
}

const char* AnalyticsManager::ButtonNameName(ButtonName b) {
    for (auto& [n, v] : *rq::EnumNames<ButtonName>::Get())
        if (v == b) return n.c_str();
    return "";
}

// Until the analytics service reports ready, every call returns at once. Its adapter (events as
// JSON lines in the data folder on the desktop) arrives with the analytics work.
void AnalyticsManager::LevelStart(int, int) {
    if (!_enabled) return;
}
void AnalyticsManager::LevelEnd(int, const std::string&, float) {
    if (!_enabled) return;
}
void AnalyticsManager::LevelResult(int, bool) {
    if (!_enabled) return;
}
void AnalyticsManager::LevelDie(int, float, rq::Vector2) {
    if (!_enabled) return;
}
void AnalyticsManager::LevelCompleted(int) {
    if (!_enabled) return;
}
void AnalyticsManager::VideoWatched(int) {
    if (!_enabled) return;
}
void AnalyticsManager::LoginDayCount(int) {
    if (!_enabled) return;
}
void AnalyticsManager::LevelPlayCount(int) {
    if (!_enabled) return;
}
void AnalyticsManager::GameTestSegment(const std::string&, int) {
    if (!_enabled) return;
}
void AnalyticsManager::AdsRewardVideoClick(Location, ButtonName) {
    if (!_enabled) return;
}
void AnalyticsManager::AdsRewardVideoEnd(Location, ButtonName, bool) {
    if (!_enabled) return;
}

}  // namespace Game
