// Checks of the engine's contracts with its callers: a handle dereferenced after its target went,
// a body changed while the physics step runs. A broken contract is a bug in the calling code, so
// it stops the process at the call with the file, line and what was expected, instead of failing
// later somewhere unrelated. On in Debug and RelWithDebInfo builds (the build defines
// RQ_ASSERTS=1 there), compiled out in Release. Content errors are not contracts: they are
// reported and survived (Failure.h).
#pragma once

namespace rq::detail {
[[noreturn]] void AssertFailed(const char* expression, const char* message, const char* file, int line);
}  // namespace rq::detail

#if defined(RQ_ASSERTS) && RQ_ASSERTS
#define RQ_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::rq::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#else
#define RQ_ASSERT(condition, message) static_cast<void>(0)
#endif
