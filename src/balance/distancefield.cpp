/*
 * Breadth-first step counts over a WalkGrid's flag array. Spread fills distance_ from the seeds
 * and records the order of visits. Arrival and ToSideOf then read that field for cells that may
 * themselves be blocked. Spread must run before either read; until then distance_ is empty and
 * both return kUnreached.
 */
#include "balance/distancefield.h"

#include <algorithm>

namespace tarnwick::balance {

namespace {

// Treats kUnreached (-1) as no value rather than the smallest one, so Nearer(-1, 7) is 7.
int32_t Nearer(int32_t a, int32_t b) {
    if (a == kUnreached) return b;
    if (b == kUnreached) return a;
    return std::min(a, b);
}

}  // namespace

void DistanceField::Spread(std::span<const uint32_t> seeds, uint8_t passable) {
    const std::vector<uint8_t>& flags = grid_->AllFlags();
    distance_.assign(flags.size(), kUnreached);
    order_.clear();
    order_.reserve(flags.size());
    for (const uint32_t seed : seeds) {
        // A seed listed twice is set and queued only once.
        if (distance_[seed] != kUnreached) continue;
        distance_[seed] = 0;
        order_.push_back(seed);
    }
    // Breadth first: the queue is the order itself, so cells are met nearest
    // first. The blocked border keeps every neighbour index on the grid.
    const auto& steps = grid_->NeighbourSteps();
    for (size_t head = 0; head < order_.size(); ++head) {
        const uint32_t cell = order_[head];
        // Every cell at distance d leaves the queue before any cell at d+1, so the first value a
        // neighbour gets is its fewest steps.
        const int32_t next = distance_[cell] + 1;
        for (const int32_t step : steps) {
            const auto neighbour = static_cast<uint32_t>(static_cast<int64_t>(cell) + step);
            // Seeds were set without checking `passable`, but a neighbour is entered only when it
            // carries one of those flags.
            if ((flags[neighbour] & passable) == 0 || distance_[neighbour] != kUnreached) continue;
            distance_[neighbour] = next;
            order_.push_back(neighbour);
        }
    }
}

int32_t DistanceField::Arrival(uint32_t cell) const {
    if (distance_.empty()) return kUnreached;
    if (distance_[cell] != kUnreached) return distance_[cell];
    int32_t nearest = kUnreached;
    for (const int32_t step : grid_->NeighbourSteps())
        nearest =
            Nearer(nearest, distance_[static_cast<uint32_t>(static_cast<int64_t>(cell) + step)]);
    // A blocked cell counts one step past its nearest reached neighbour; neighbours at 3 and 5
    // give 4.
    return nearest == kUnreached ? kUnreached : nearest + 1;
}

int32_t DistanceField::ToSideOf(const Footprint& footprint) const {
    if (distance_.empty()) return kUnreached;
    // Only the part of the ring that lies on the grid.
    const int32_t left = std::max(footprint.x - 1, 0);
    const int32_t top = std::max(footprint.y - 1, 0);
    // The ring runs from x-1 to x+size, clamped to the grid. A size-2 footprint at (0,0) checks
    // columns and rows 0 to 2 and skips the four tiles it covers.
    const int32_t right = std::min(footprint.x + footprint.size, grid_->Width() - 1);
    const int32_t bottom = std::min(footprint.y + footprint.size, grid_->Height() - 1);
    int32_t nearest = kUnreached;
    for (int32_t r = top; r <= bottom; ++r)
        for (int32_t c = left; c <= right; ++c)
            if (!footprint.Covers(c, r)) nearest = Nearer(nearest, distance_[grid_->Cell(c, r)]);
    return nearest;
}

}  // namespace tarnwick::balance
