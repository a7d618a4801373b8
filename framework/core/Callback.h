// The framework's delegate family: multicast callbacks without result, zero to four arguments.
#pragma once

#include "engine/core/Callback.h"

namespace PFramework {

template <class... Args>
using Callback = rq::Callback<Args...>;
template <class... Args>
using Listener = rq::Delegate<Args...>;

}  // namespace PFramework
