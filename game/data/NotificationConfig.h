// One reminder: its texts and when it fires (days and hours after the local date of the first start).
#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace Game {

struct NotificationConfig {
    [[nodiscard]] const std::string& StrTitle() const { return _strTitle; }
    [[nodiscard]] const std::string& StrBody() const { return _strBody; }
    [[nodiscard]] int Day() const { return _day; }
    [[nodiscard]] int Hour() const { return _hour; }

    std::string _strTitle;
    std::string _strBody;
    int _day = 0;
    int _hour = 0;

    static void Reflect(rq::TypeBuilder<NotificationConfig>& t) {
        t.Field("_strTitle", &NotificationConfig::_strTitle)
            .Field("_strBody", &NotificationConfig::_strBody)
            .Field("_day", &NotificationConfig::_day)
            .Field("_hour", &NotificationConfig::_hour);
    }
};

}  // namespace Game
