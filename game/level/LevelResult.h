// The outcome of one level run, kept for the menu's result screens.
#pragma once

namespace Game {

class LevelResult {
public:
    LevelResult(bool isWin, int starCount, int coinCount)
        : _isWin(isWin), _starCount(starCount), _coinCount(coinCount) {}

    [[nodiscard]] bool IsWin() const { return _isWin; }
    [[nodiscard]] int StarCount() const { return _starCount; }
    // Every coin of the run: finish and star rewards plus the coins picked up.
    [[nodiscard]] int CoinCount() const { return _coinCount; }

    bool operator==(const LevelResult&) const = default;

private:
    bool _isWin;
    int _starCount;
    int _coinCount;
};

}  // namespace Game
