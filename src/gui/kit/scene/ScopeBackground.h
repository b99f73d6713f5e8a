#pragma once
// Shows a live 3-D scene behind a page: the picture takes each texture the scene's
// render source publishes, so a scene re-activated with a new target is followed.
namespace engine {
class SceneObject;
}
namespace Nimbra::UI {
class TexturedRect;
}

namespace Tarvok::GUI::Helpers {

class ScopeBackground {
public:
    // Binds `background` to the render source under `scope` for the picture's life.
    // False when the scene has no source or it has no target yet: try again later.
    static bool Bind(engine::SceneObject& scope, Nimbra::UI::TexturedRect& background);
};

} // namespace Tarvok::GUI::Helpers
