#pragma once
// How the windows reach their 3-D scenes: the scene components they carry are named
// once, and a packaged scene template is instantiated by its resource path. A missing
// template is an error line and an empty result, so a window can go on without it.
#include "core/Math.h"
#include "core/Ref.h"

#include <string_view>

namespace engine {
class SceneObject;
}

namespace Tarvok::GUI::Scopes {

// Names the window scenes' components and makes sure templates and clips load;
// safe to call again.
void RegisterScopeComponents();
// The template at that path instantiated under `parent` (or at the scene root at
// `position`), or empty with an error naming the path.
core::Ref<engine::SceneObject> InstantiateScope(std::string_view path, engine::SceneObject* parent = nullptr);
core::Ref<engine::SceneObject> InstantiateScopeAt(std::string_view path, const core::Vec3& position);

} // namespace Tarvok::GUI::Scopes
