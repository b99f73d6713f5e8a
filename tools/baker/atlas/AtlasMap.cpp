/*
 * Turns sprite positions into map text and parses such text back. Both directions use the same
 * field order and refuse a repeated name. The writer checks a name before it formats the line,
 * while the reader narrows string views step by step and counts lines and columns along the way,
 * so that an error points at the field that caused it.
 */
#include "baker/atlas/AtlasMap.h"

#include "baker/framework/BakeError.h"

#include <charconv>
#include <fmt/format.h>
#include <set>

namespace bake {

namespace {

// A colon inside a name would end it early and a line break would cut the line in two. An empty
// name would put the colon first, and the reader skips such lines.
bool Carriable(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (c == ':' || c == '\n' || c == '\r' || c == ' ' || c == '\t') return false;
    }
    return true;
}

// A field as the game reads it: a number, with tabs or a carriage return allowed around it.
template <class T>
bool ReadField(std::string_view field, T& value) {
    while (!field.empty() && (field.front() == '\t' || field.front() == '\r'))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == '\t' || field.back() == '\r'))
        field.remove_suffix(1);
    if (field.empty()) return false;
    // from_chars does not accept a leading plus sign, so it is taken off first.
    if (field.front() == '+') field.remove_prefix(1);
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be used up: "12.5" read as an int stops at the point and fails. A
    // number out of range fails through the error code.
    return error == std::errc() && end == field.data() + field.size();
}

} // namespace

std::string WriteAtlasMap(const std::vector<MapSprite>& sprites) {
    std::string text;
    std::set<std::string> names;
    for (const auto& s : sprites) {
        if (!Carriable(s.name))
            throw BakeError("map", "", fmt::format("sprite name '{}' cannot be written", s.name));
        if (!names.insert(s.name).second)
            throw BakeError("map", "", fmt::format("sprite '{}' twice", s.name));
        // fmt prints a float with the fewest digits that still read back to the same value, so the
        // uvs lose no precision in the text.
        text += fmt::format("{}:{} {} {} {} {} {}\n", s.name, s.uLeft, s.vTop, s.uRight, s.vBottom, s.width,
                            s.height);
    }
    return text;
}

std::vector<MapSprite> ReadAtlasMap(std::string_view text, const std::string& file) {
    std::vector<MapSprite> sprites;
    std::set<std::string, std::less<>> names;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        size_t colon = line.find(':');
        // Lines without a colon, blank ones included, and lines that begin with one are skipped
        // without an error.
        if (colon == std::string_view::npos || colon == 0) continue;
        MapSprite sprite;
        sprite.name = std::string(line.substr(0, colon));
        std::string_view rest = line.substr(colon + 1);
        // Columns count from 1. In "ab:0.5 1" the colon has index 2, so the first field is at
        // column 4 and the next at 4 + 3 + 1 = 8.
        int column = int(colon) + 2;
        float* uv[4] = {&sprite.uLeft, &sprite.vTop, &sprite.uRight, &sprite.vBottom};
        for (int field = 0; field < 6; ++field) {
            // One blank separates two fields, so two blanks in a row give an empty token and an
            // error.
            size_t blank = rest.find(' ');
            std::string_view token = rest.substr(0, blank);
            bool ok = field < 4 ? ReadField(token, *uv[field])
                                : ReadField(token, field == 4 ? sprite.width : sprite.height);
            if (!ok) {
                throw BakeError(file, LineColumn(lineNumber, column),
                                token.empty() ? "empty field" : fmt::format("'{}' is not a number", token));
            }
            if (blank == std::string_view::npos) {
                if (field < 5) throw BakeError(file, LineColumn(lineNumber, column), "fewer than six fields");
                break;
            }
            rest.remove_prefix(blank + 1);
            column += int(blank) + 1;
        }
        if (names.count(sprite.name)) {
            throw BakeError(file, LineColumn(lineNumber, 1), fmt::format("sprite '{}' twice", sprite.name));
        }
        // The name is copied into the set before the next line moves the sprite away.
        names.insert(sprite.name);
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

} // namespace bake
