#include "app/HomeWiring.h"

#include "battle/view/effects/SceneComponents.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLoader.h"
#include "home/HomeComponents.h"
#include "home/shell/BaseEnvironment.h"
#include "home/shell/HomeLinks.h"

namespace app {

void WireHome(engine::Resources& resources) {
    engine::RegisterEngineComponents();
    Tarvok::Battle::FrontEnd::RegisterSceneComponents();
    Tarvok::Emvironments::RegisterHomeComponents();
    if (!resources.HasLoader<engine::Template>()) engine::TemplateLoader::RegisterWith(resources);
    // Until the engine reads baked meshes itself, the scopes' models load without their
    // material kinds.
    if (!resources.HasLoader<engine::Mesh>())
        resources.RegisterLoader<engine::Mesh>({"mesh"}, [](engine::AssetFile& file) {
            return core::Make<engine::Mesh>(engine::MeshFile::Decode(file.bytes, file.path).mesh, file.path);
        });
    // The home's own scene holds nothing: the pages draw their scopes themselves.
    engine::SceneManager& scenes = engine::SceneManager::Get();
    if (!scenes.HasScene(Tarvok::Emvironments::BaseEnvironment::kSceneName))
        scenes.RegisterScene(Tarvok::Emvironments::BaseEnvironment::kSceneName, [](engine::Scene&) {});

    auto& links = Tarvok::Emvironments::Base::HomeLinks::Get();
    // The mission window of a tapped level connects here once it exists.
    links.openMission = nullptr;
    links.openOfferWindow = nullptr;
}

} // namespace app
