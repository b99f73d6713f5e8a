/*
 * Finds the render source under a scene object and binds a picture to its buffer, so that textures
 * published later reach the picture without another call.
 */
#include "presentation/kit/scene/ScopeBackground.h"

#include "engine/scene/SceneObject.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/scopes/CustomSizeRenderBufferSource.h"
#include "ui/drawables/TexturedRect.h"

#include <utility>

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;
using Battle::FrontEnd::CustomSizeRenderBufferSource;
using Battle::FrontEnd::RenderBufferSource;

bool ScopeBackground::Bind(engine::SceneObject& scope, UI::TexturedRectBase& picture) {
    return Bind(scope, picture, Options{});
}

bool ScopeBackground::Bind(engine::SceneObject& scope, UI::TexturedRectBase& picture, Options options) {
    auto* source = scope.GetComponentInChildren<RenderBufferSource>(true);
    if (!source) return false;
    // Both sides must be positive: 300 by 0 changes nothing. The size is set before the buffer is
    // checked, so it is applied even when the call then returns false.
    if (options.width > 0 && options.height > 0)
        if (auto* sized = dynamic_cast<CustomSizeRenderBufferSource*>(source))
            sized->SetTextureSize(options.width, options.height);
    if (!source->RenderBuffer()) return false;
    GUI::BindWhileAlive<RenderBufferSource::Texture>(
        picture, *source->RenderBuffer(),
        [weak = core::Weak<UI::TexturedRectBase>(&picture),
         after = std::move(options.onTexture)](const RenderBufferSource::Texture& texture) {
            UI::TexturedRectBase* shown = weak.Get();
            // An empty texture is skipped, so the picture keeps what it last showed.
            if (!shown || !texture) return;
            shown->ApplyTexture(texture);
            shown->SetColor(core::Vec4(1.0f));
            // Runs last, so the caller can change the colour just set.
            if (after) after(*shown);
        });
    return true;
}

} // namespace Tarvok::GUI::Helpers
