#pragma once
// The base of every element that draws a mesh: it stands on a pooled render object
// with a mesh and takes a pooled material of the GUI shader.
#include "ui/elements/Rect.h"

namespace engine {
class Mesh;
class Shader;
} // namespace engine

namespace Nimbra::UI {

class MeshRendererElement : public Chain<MeshRendererElement, Rect> {
public:
    MeshRendererElement();
    explicit MeshRendererElement(GUI* owner);
    engine::Mesh& mesh() const;

protected:
    // Derived drawables with a shader of their own pass it here.
    MeshRendererElement(GUI* owner, engine::Shader* shader);
};

// Base of drawables with setters of their own: MeshChain<Self> keeps Self through
// the element's setters as Chain does.
template <class Self>
using MeshChain = Chain<Self, MeshRendererElement>;

} // namespace Nimbra::UI
