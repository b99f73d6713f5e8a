/*
 * Builds a fixed list of 306 distinct characters from three inclusive ranges and some single
 * codes, then sorts it.
 */
#include "baker/fonts/Charset.h"

#include <algorithm>

namespace bake {

std::vector<char32_t> StandardCharset() {
    std::vector<char32_t> set;
    auto range = [&set](char32_t from, char32_t to) {
        for (char32_t c = from; c <= to; ++c)
            set.push_back(c);
    };
    range(0x20, 0x7E);
    range(0xA0, 0xFF);
    range(0x400, 0x45F);
    for (char32_t c : {0x152, 0x153, 0x178, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
                       0x2022, 0x2026, 0x2039, 0x203A, 0x20AC, 0x2116, 0x2122, 0x2588}) {
        set.push_back(c);
    }
    // The single codes are appended last, though 0x152 belongs before 0x400.
    std::sort(set.begin(), set.end());
    return set;
}

} // namespace bake
