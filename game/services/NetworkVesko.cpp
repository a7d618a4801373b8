#include "game/services/NetworkVesko.h"

namespace Game {

// Deliberately empty: nothing is sent, queued or stored until the tracking client lands.
void NetworkVesko::PostLevel(float, bool) {}

}  // namespace Game
