#pragma once

// Walking (or sailing) distances over a WalkGrid: the fewest steps between
// neighbouring tiles, a diagonal step counting as one.
#include <cstdint>
#include <span>
#include <vector>

#include "balance/walkgrid.h"

namespace tarnwick::balance {

inline constexpr int32_t kUnreached = -1;

class DistanceField {
public:
    explicit DistanceField(const WalkGrid& grid) : grid_(&grid) {}

    // Steps from the nearest of `seeds` to every cell that carries one of the
    // `passable` flags and can be reached through such cells. Seeds count 0
    // steps whatever they hold, so a start inside a building walks out of it.
    void Spread(std::span<const uint32_t> seeds, uint8_t passable);

    int32_t At(uint32_t cell) const { return distance_[cell]; }
    // The cells reached, nearest first.
    std::span<const uint32_t> Reached() const { return order_; }

    // Steps until a unit stands on `cell`, or beside it when the cell itself
    // cannot be entered; kUnreached when no neighbour is reached either.
    int32_t Arrival(uint32_t cell) const;
    // The fewest steps to a reached tile beside `footprint` (the ring of
    // tiles around it); kUnreached when none is.
    int32_t ToSideOf(const Footprint& footprint) const;

private:
    const WalkGrid* grid_;
    std::vector<int32_t> distance_;
    std::vector<uint32_t> order_;
};

}  // namespace tarnwick::balance
