// The three music loops. Each returns the raw stereo mix of exactly one loop.
#pragma once

#include "Buffer.h"

namespace rq::audiogen::music {

Buffer Menu();  // relaxed and cheerful
Buffer Game();  // upbeat
Buffer Boss();  // tense

}  // namespace rq::audiogen::music
