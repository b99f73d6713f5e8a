/*
 * Changes case, compares, trims, splits and replaces text byte by byte. Trimmed text and split
 * pieces are views into the caller's characters, which must outlive them, while the other text
 * results are new strings.
 */
#include "core/text/Ascii.h"

namespace core {

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = ToLowerAscii(c);
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = ToUpperAscii(c);
    return out;
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    // Equal sizes keep b[i] in range in the loop.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

std::string_view TrimAscii(std::string_view text) {
    while (!text.empty() && IsSpaceAscii(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpaceAscii(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        // After a trailing separator start equals text.size(), where find gives npos and substr an
        // empty view, so "a;" yields "a" and "". Empty text yields one empty piece.
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at start without moving it, and the loop would never end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    // The search goes on behind the match in the source, so inserted text is not searched again:
    // "aaa" with "aa" to "b" gives "ba".
    for (size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size()) {
        out.append(text.substr(start, at - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

} // namespace core
