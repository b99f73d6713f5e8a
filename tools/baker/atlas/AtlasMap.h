#pragma once
// The map text beside an atlas texture: one line a sprite,
//   name:uLeft vTop uRight vBottom width height
// with single blanks, v growing upward (so vTop > vBottom) and the natural size in
// whole points. The reader follows the game's rules, so tests and checks can read
// back exactly what the game will.
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct MapSprite {
    std::string name;
    float uLeft = 0, vTop = 0, uRight = 0, vBottom = 0;
    int width = 0;
    int height = 0;
};

// Throws a BakeError (file "map") for a name the format cannot carry or a name used twice.
std::string WriteAtlasMap(const std::vector<MapSprite>& sprites);
// Throws a BakeError at line:column for an empty or unreadable field or a duplicate name.
std::vector<MapSprite> ReadAtlasMap(std::string_view text, const std::string& file);

} // namespace bake
