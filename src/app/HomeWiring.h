#pragma once
// Readies what the home needs of the engine and links the windows it opens: scene
// templates and the components they name, the empty home scene, and the home's
// links to windows that live elsewhere.
namespace engine {
class Resources;
}

namespace app {

void WireHome(engine::Resources& resources);

} // namespace app
