#pragma once

#include <cstdint>
#include <vector>

namespace tarnwick::test {

// A plain, slow GIF compressor written straight from the rules: whole strings in
// a byte pool, compared byte by byte. Returns the data sub-blocks (without the
// code size byte and the terminating zero). `mendedReset` reports whether a
// reset ever had to widen its codes before the clear code.
std::vector<uint8_t> ReferenceLzw(const std::vector<uint8_t>& pixels, int rootBits,
                                  bool* mendedReset = nullptr);

// Codes read back from sub-blocks the way a decoder does, with the width each
// was read at.
struct TracedCode {
    int code;
    int width;
    int pixels;  // length of the string it stands for; 0 for clear and end
};
std::vector<TracedCode> TraceCodes(const std::vector<uint8_t>& subBlocks, int rootBits);

// The lengths of the sub-blocks in `subBlocks`.
std::vector<int> SubBlockLengths(const std::vector<uint8_t>& subBlocks);

}  // namespace tarnwick::test
