#pragma once
// The characters every glyph set carries.
#include <vector>

namespace bake {

// Space and ASCII, the Latin-1 supplement with the French accents, œ Œ € and typographic
// quotes, dashes and the ellipsis, basic Cyrillic with Ё and ё, and the full block.
std::vector<char32_t> StandardCharset();

} // namespace bake
