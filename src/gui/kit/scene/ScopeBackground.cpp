/*
 * Keeps a page's background picture on whatever texture a scene's render source publishes, from
 * binding until the picture goes.
 */
#include "gui/kit/scene/ScopeBackground.h"

#include "battle/view/scopes/RenderBufferSource.h"
#include "engine/scene/SceneObject.h"
#include "gui/kit/params/Bindings.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;
using Battle::FrontEnd::RenderBufferSource;

bool ScopeBackground::Bind(engine::SceneObject& scope, UI::TexturedRect& background) {
    auto* source = scope.GetComponentInChildren<RenderBufferSource>(true);
    // Checked before binding, because the buffer is dereferenced below.
    if (!source || !source->RenderBuffer()) return false;
    GUI::BindWhileAlive<RenderBufferSource::Texture>(
        background, *source->RenderBuffer(),
        [weak = core::Weak<UI::TexturedRect>(&background)](const RenderBufferSource::Texture& texture) {
            // The callback holds the picture weakly, and an empty texture leaves the last one
            // showing.
            UI::TexturedRect* back = weak.Get();
            if (!back || !texture) return;
            back->SetTexture(texture);
            back->SetColor(core::Vec4(1.0f));
        });
    return true;
}

} // namespace Tarvok::GUI::Helpers
