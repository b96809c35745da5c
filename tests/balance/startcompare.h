#pragma once

#include "balance/balancereport.h"

namespace tarnwick::test {

// A start's figures with its player, its place and the places of what it
// reaches set aside: equal for starts that are mirror images of each other.
inline balance::StartBalance WithoutPlaces(balance::StartBalance start) {
    start.player = 0;
    start.x = start.y = 0;
    if (start.startMine) start.startMine->x = start.startMine->y = 0;
    if (start.nearestEnemy) start.nearestEnemy->player = 0;
    return start;
}

}  // namespace tarnwick::test
