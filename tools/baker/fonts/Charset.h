#pragma once
// The characters every glyph set carries, and UTF-8 decoding for the text that uses them.
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Space and ASCII, the Latin-1 supplement with the French accents, œ Œ € and typographic
// quotes, dashes and the ellipsis, basic Cyrillic with Ё and ё, and the full block.
std::vector<char32_t> StandardCharset();
// Code points of UTF-8 text; a broken sequence gives U+FFFD for its byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t code);

} // namespace bake
