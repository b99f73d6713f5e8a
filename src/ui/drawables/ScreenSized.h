#pragma once
// Baked textures at the size the screen draws them. Sprites and screen-filling
// pictures are drawn at the screen's point scale, so on a screen half the canvas high
// or less the content's half-size copy ("<path>.half") shows the same detail for a
// quarter of the memory; a bigger screen keeps the full one.
#include "core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Texture;
}

namespace Nimbra::UI {

class TexturedRectBase;

// The screen is half the canvas high or less.
bool HalfSizeScreen();
// "<path>.half" on a half-size screen when the content has it as a texture, else the
// path; on a larger screen the path, or "<path>.half" while only that is there.
std::string ScreenSizedPath(std::string_view path);
// A picture that is drawn stretched over an element (never measured in texels), from
// the half-size copy where the screen allows it; one shared texture for every user of
// the path. Null when the content has no such picture.
core::Ref<engine::Texture> LoadScreenPicture(std::string_view path);
// Stretches the screen picture over the quad from the moment the quad is first on
// screen; until then the quad holds none of its pixels, so a page that is never
// opened costs nothing. The quad keeps its own look when there is no such picture.
void ShowScreenPictureWhenShown(TexturedRectBase& quad, std::string_view path);

} // namespace Nimbra::UI
