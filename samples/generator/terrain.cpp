#include "terrain.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tarnwick::samples {

namespace {

// Value noise on a lattice of `spacing` tiles, bilinear between lattice points,
// in integers so the result does not depend on floating-point details.
std::vector<int> Noise(int size, int spacing, Random& random) {
    const int cells = size / spacing + 2;
    std::vector<int> lattice(cells * cells);
    for (int& v : lattice) v = random.Below(1001);
    std::vector<int> out(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int gx = x / spacing, gy = y / spacing;
            const int fx = x % spacing, fy = y % spacing;
            const int a = lattice[gy * cells + gx], b = lattice[gy * cells + gx + 1];
            const int c = lattice[(gy + 1) * cells + gx], d = lattice[(gy + 1) * cells + gx + 1];
            const int top = a * (spacing - fx) + b * fx;
            const int bottom = c * (spacing - fx) + d * fx;
            out[y * size + x] = (top * (spacing - fy) + bottom * fy) / (spacing * spacing);
        }
    }
    return out;
}

std::vector<int> TwoOctaves(int size, Random& random) {
    const std::vector<int> coarse = Noise(size, 12, random);
    const std::vector<int> fine = Noise(size, 5, random);
    std::vector<int> out(size * size);
    for (size_t i = 0; i < out.size(); ++i) out[i] = (2 * coarse[i] + fine[i]) / 3;
    return out;
}

int Level(Corner c) {
    return c == Corner::Mountain ? static_cast<int>(Corner::Ground) : static_cast<int>(c);
}

// Solid tile codes: the group, and how many variants the group has.
struct Solid {
    uint16_t base;
    int variants;
};

Solid SolidOf(Corner c) {
    switch (c) {
        case Corner::DeepWater:
            return {0x0020, 4};
        case Corner::Water:
            return {0x0010, 4};
        case Corner::Coast:
            return {0x0030, 3};
        case Corner::Ground:
            return {0x0050, 3};
        case Corner::Forest:
            return {0x0070, 3};
        case Corner::Mountain:
            return {0x0080, 4};
    }
    return {0x0050, 1};
}

// Boundary tiles between two corner kinds: the high byte of the pair, and
// which kind is the one whose corners the mask names.
struct Boundary {
    uint16_t high;
    Corner first;
};

Boundary BoundaryOf(Corner a, Corner b) {
    using enum Corner;
    const auto is = [&](Corner x, Corner y) { return (a == x && b == y) || (a == y && b == x); };
    if (is(DeepWater, Water)) return {0x0100, DeepWater};
    if (is(Water, Coast)) return {0x0200, Water};
    if (is(Mountain, Coast)) return {0x0400, Mountain};
    if (is(Coast, Ground)) return {0x0500, Coast};
    if (is(Forest, Ground)) return {0x0700, Forest};
    throw std::logic_error("corners without a boundary tile");
}

}  // namespace

Terrain::Terrain(int side, const TerrainStyle& style, const std::vector<Clearing>& clearings,
                 const Lake& lake, Random& random)
    : side_(side), corners_((side + 1) * (side + 1), Corner::Ground) {
    const int n = side + 1;
    const std::vector<int> height = TwoOctaves(n, random);
    const std::vector<int> forest = TwoOctaves(n, random);
    const std::vector<int> rock = TwoOctaves(n, random);

    // Corners of cleared tiles, and a margin of two around them, stay ground.
    std::vector<uint8_t> clear(n * n, 0);
    for (const Clearing& c : clearings)
        for (int y = std::max(0, c.top - 2); y <= std::min(side, c.bottom + 3); ++y)
            for (int x = std::max(0, c.left - 2); x <= std::min(side, c.right + 3); ++x)
                clear[y * n + x] = 1;

    std::vector<uint8_t> mountain(n * n, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int i = y * n + x;
            int h = height[i];
            const int d = std::max(std::abs(x - lake.x), std::abs(y - lake.y));
            if (d < lake.radius) h -= 900 * (lake.radius - d) / lake.radius;
            Corner c = h < style.deepWaterBelow ? Corner::DeepWater
                       : h < style.waterBelow   ? Corner::Water
                       : h < style.coastBelow   ? Corner::Coast
                                                : Corner::Ground;
            // Woods keep off the lake's shore, which they would otherwise fill.
            if (c == Corner::Ground && forest[i] > style.forestAbove && d >= lake.radius + 3)
                c = Corner::Forest;
            if (clear[i]) c = Corner::Ground;
            corners_[i] = c;
            mountain[i] = !clear[i] && d >= lake.radius + 2 && rock[i] > style.mountainAbove;
        }
    }
    RaiseToNeighbours();
    PlaceMountains(mountain, clear);
}

// Raises every corner to at most one step below its highest neighbour, so
// that neighbours always have a boundary tile between them.
void Terrain::RaiseToNeighbours() {
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y <= side_; ++y) {
            for (int x = 0; x <= side_; ++x) {
                int highest = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (x + dx >= 0 && x + dx <= side_ && y + dy >= 0 && y + dy <= side_)
                            highest = std::max(highest, Level(At(x + dx, y + dy)));
                if (Level(At(x, y)) < highest - 1) {
                    Ref(x, y) = static_cast<Corner>(highest - 1);
                    changed = true;
                }
            }
        }
    }
}

// Mountains rise from ground and are ringed by coast (the only kind that has
// boundary tiles with them); the ring's other neighbours are then made to fit.
void Terrain::PlaceMountains(const std::vector<uint8_t>& mountain,
                             const std::vector<uint8_t>& clear) {
    const int n = side_ + 1;
    auto forNeighbours = [&](int x, int y, auto&& f) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && x + dx >= 0 && x + dx < n && y + dy >= 0 && y + dy < n)
                    f(x + dx, y + dy);
    };
    // Only whole mountains: a corner becomes rock when it and all its
    // neighbours are ground, wanted as rock and not cleared.
    std::vector<uint8_t> rock(n * n, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            bool ok = mountain[y * n + x] && At(x, y) == Corner::Ground;
            forNeighbours(x, y, [&](int nx, int ny) {
                ok = ok && At(nx, ny) == Corner::Ground && !clear[ny * n + nx];
            });
            rock[y * n + x] = ok;
        }
    }
    for (int i = 0; i < n * n; ++i)
        if (rock[i]) corners_[i] = Corner::Mountain;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (At(x, y) == Corner::Mountain)
                forNeighbours(x, y, [&](int nx, int ny) {
                    if (At(nx, ny) != Corner::Mountain) Ref(nx, ny) = Corner::Coast;
                });
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (At(x, y) == Corner::Coast)
                forNeighbours(x, y, [&](int nx, int ny) {
                    if (At(nx, ny) == Corner::Forest) Ref(nx, ny) = Corner::Ground;
                    if (At(nx, ny) == Corner::DeepWater) Ref(nx, ny) = Corner::Water;
                });
}

bool Terrain::AllOf(int left, int top, int width, int height, Corner kind) const {
    if (left < 0 || top < 0 || left + width > side_ || top + height > side_) return false;
    for (int y = top; y <= top + height; ++y)
        for (int x = left; x <= left + width; ++x)
            if (At(x, y) != kind) return false;
    return true;
}

std::vector<uint16_t> Terrain::Tiles(Random& random) const {
    std::vector<uint16_t> tiles;
    tiles.reserve(side_ * side_);
    for (int y = 0; y < side_; ++y) {
        for (int x = 0; x < side_; ++x) {
            // Upper left, upper right, lower left, lower right: mask bits 1, 2, 4, 8.
            const Corner corners[4] = {At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1)};
            const Corner* other =
                std::find_if(corners, corners + 4, [&](Corner c) { return c != corners[0]; });
            if (other == corners + 4) {
                const Solid solid = SolidOf(corners[0]);
                tiles.push_back(static_cast<uint16_t>(solid.base + random.Below(solid.variants)));
                continue;
            }
            const Boundary boundary = BoundaryOf(corners[0], *other);
            unsigned mask = 0;
            for (unsigned i = 0; i < 4; ++i) {
                if (corners[i] == boundary.first)
                    mask |= 1u << i;
                else if (corners[i] != corners[0] && corners[i] != *other)
                    throw std::logic_error("three kinds of corner in one tile");
            }
            tiles.push_back(
                static_cast<uint16_t>(boundary.high | ((mask - 1) << 4) | random.Below(2)));
        }
    }
    return tiles;
}

}  // namespace tarnwick::samples
