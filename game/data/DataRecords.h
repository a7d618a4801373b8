// The small records of the progress block: one per level, per skin and per gift offer.
#pragma once

#include "engine/core/Reflection.h"

namespace Game {

class DataLevel {
public:
    [[nodiscard]] bool IsUnlocked() const { return _isUnlocked; }
    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    [[nodiscard]] int StarGrade() const { return _starGrade; }
    [[nodiscard]] int PlayCount() const { return _playCount; }
    void Unlock() { _isUnlocked = true; }
    void Complete() { _isCompleted = true; }
    // Keeps the best grade.
    void SetStarGrade(int grade) {
        if (grade > _starGrade) _starGrade = grade;
    }
    void Play() { ++_playCount; }

    bool _isUnlocked = false;
    bool _isCompleted = false;
    int _starGrade = 0;
    int _playCount = 0;

    static void Reflect(rq::TypeBuilder<DataLevel>& t) {
        t.Field("_isUnlocked", &DataLevel::_isUnlocked)
            .Field("_isCompleted", &DataLevel::_isCompleted)
            .Field("_starGrade", &DataLevel::_starGrade)
            .Field("_playCount", &DataLevel::_playCount);
    }
};

// An unlocked skin is owned.
class DataSkin {
public:
    [[nodiscard]] bool IsUnlocked() const { return _isUnlocked; }
    void Unlock() { _isUnlocked = true; }

    bool _isUnlocked = false;

    static void Reflect(rq::TypeBuilder<DataSkin>& t) { t.Field("_isUnlocked", &DataSkin::_isUnlocked); }
};

// Rewarded videos watched toward one gift.
class DataGift {
public:
    [[nodiscard]] int Count() const { return _count; }
    void AddCount(int n) { _count += n; }

    int _count = 0;

    static void Reflect(rq::TypeBuilder<DataGift>& t) { t.Field("_count", &DataGift::_count); }
};

}  // namespace Game
