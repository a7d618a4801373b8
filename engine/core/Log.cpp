/*
 * Each message goes to one process-wide sink, or to stderr with a prefix set by its level while
 * that sink is empty.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace rq::Log {

namespace {
// A function-local static is built on first use, so logging works even during static
// initialisation.
std::function<void(LogLevel, const std::string&)>& Sink() {
    static std::function<void(LogLevel, const std::string&)> sink;
    return sink;
}
void Emit(LogLevel level, const std::string& m) {
    if (Sink()) {
        Sink()(level, m);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, m.c_str());
}
}  // namespace

void Info(const std::string& m) { Emit(LogLevel::Info, m); }
void Warning(const std::string& m) { Emit(LogLevel::Warning, m); }
void Error(const std::string& m) { Emit(LogLevel::Error, m); }
void SetSink(std::function<void(LogLevel, const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace rq::Log
