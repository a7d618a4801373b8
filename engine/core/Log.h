// The few warnings and errors the game prints; tests can capture them.
#pragma once

#include <functional>
#include <string>

namespace rq {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);
// Replaces the sink (stderr by default); pass an empty function to restore it.
void SetSink(std::function<void(LogLevel, const std::string&)> sink);
}  // namespace Log

}  // namespace rq
