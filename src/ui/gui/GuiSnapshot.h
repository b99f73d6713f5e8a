#pragma once
// A picture of one element and everything below it, drawn as the GUI camera
// draws them but into a texture of the element's own size: the element's upper
// left corner is the texture's, the background transparent. The target,
// recursion and border are accepted for callers' sake and not consulted; every
// call makes a new texture.
#include "core/Math.h"
#include "core/Ref.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderTexture.h"

#include <vector>

namespace Nimbra::UI {

class Element;

core::Ref<engine::RenderTexture> GetSnapshot(const Element& element, engine::RenderTexture* target = nullptr,
                                             bool recurcivity = true, int border = 0);

// The GUI's draw items of an element's subtree, placed through its ancestors'
// offsets and rotations.
void CollectSubtreeDrawItems(const Element& element, std::vector<engine::DrawItem>& items);

} // namespace Nimbra::UI
