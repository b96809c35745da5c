#pragma once

// Maps seen in a mirror or turned half round, for tests that the balance
// analysis does not care which way a map faces.
#include <cstdint>

#include "pud/pudmap.h"

namespace tarnwick::test {

enum class Turn { MirrorLeftRight, MirrorTopBottom, HalfTurn };

// The code of `tile` seen turned. A boundary tile (0x01YZ to 0x07YZ) names the
// corners of its first kind in the mask Y + 1 (1 upper left, 2 upper right,
// 4 lower left, 8 lower right); the corners move, so the mask does. Every
// other code stays as it is.
uint16_t TurnTile(uint16_t tile, Turn turn);

// Where something `size` tiles wide whose upper-left tile is (x, y) on a
// `width` x `height` map lands when the map is turned.
void TurnPlace(int32_t width, int32_t height, int32_t size, Turn turn, int32_t& x, int32_t& y);

// True when every mine, patch, unit and start lies wholly on the map, so that
// turning it keeps each in place.
bool EverythingOnTheMap(const PudMap& map);

// The whole map turned: tiles, mines, patches, units and start locations, in
// the same order as before.
PudMap TurnMap(const PudMap& map, Turn turn);

}  // namespace tarnwick::test
