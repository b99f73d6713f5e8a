#pragma once
// Shows a live 3-D scene in the interface: the picture takes each texture the scene's
// render source publishes, so a scene re-activated with a new target is followed.
// Pages, windows, banners and cards all bind their scenes through here.
#include <functional>

namespace engine {
class SceneObject;
}
namespace Nimbra::UI {
class TexturedRectBase;
}

namespace Tarvok::GUI::Helpers {

class ScopeBackground {
public:
    struct Options {
        // A source of a caller-set size gets this size in pixels first; 0 keeps its own.
        int width = 0;
        int height = 0;
        // Runs on the picture after each new texture, for what a caller adds to it.
        std::function<void(Nimbra::UI::TexturedRectBase&)> onTexture;
    };

    // Binds `picture` to the render source under `scope` for the picture's life; the
    // picture shows the texture unaltered (white). False when the scene has no source
    // or it has no target yet: try again later.
    static bool Bind(engine::SceneObject& scope, Nimbra::UI::TexturedRectBase& picture);
    static bool Bind(engine::SceneObject& scope, Nimbra::UI::TexturedRectBase& picture, Options options);
};

} // namespace Tarvok::GUI::Helpers
