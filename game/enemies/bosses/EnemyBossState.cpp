#include "game/enemies/bosses/EnemyBossState.h"

RQ_COMPONENT(Game::EnemyBossState, PFramework::CacheComponent)
