/*
 * Enters the scene components of the map, the storage and the hangar into the engine's component
 * registry, each under a string equal to its class name. One call registers them all, and the
 * function keeps no state of its own. A component type added to these screens needs its header
 * here as well as a line below, since the template takes the type itself.
 */
#include "home/HomeComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "home/hangar/HangarDronesHolder.h"
#include "home/hangar/JetsStudioDescripter.h"
#include "home/map/MapIconDescripter.h"
#include "home/map/MapIconOpeningMotion.h"
#include "home/map/MapIconParts.h"
#include "home/map/MapScopeDescripter.h"
#include "home/map/MedalScaleDescripter.h"
#include "home/storage/ReactorDefinition.h"
#include "home/storage/StorageCameraController.h"

namespace Tarvok::Emvironments {

void RegisterHomeComponents() {
    using engine::ComponentRegistry;
    using namespace Base;
    // The name is a plain string that nothing ties to the type, so renaming a class leaves it as
    // it was and the compiler does not notice.
    ComponentRegistry::RegisterFields<MapScopeDescripter>("MapScopeDescripter");
    ComponentRegistry::RegisterFields<MapIconDescripter>("MapIconDescripter");
    ComponentRegistry::RegisterFields<MapIconBodyDescripter>("MapIconBodyDescripter");
    ComponentRegistry::RegisterFields<MapIconDifficultyHolder>("MapIconDifficultyHolder");
    ComponentRegistry::RegisterFields<TaskStateHolder>("TaskStateHolder");
    ComponentRegistry::RegisterFields<MapDifficultyIconDescripter>("MapDifficultyIconDescripter");
    ComponentRegistry::RegisterFields<MapIconOpeningMotion>("MapIconOpeningMotion");
    ComponentRegistry::RegisterFields<MedalScaleDescripter>("MedalScaleDescripter");
    ComponentRegistry::RegisterFields<StorageCameraController>("StorageCameraController");
    ComponentRegistry::RegisterFields<ReactorDefinition>("ReactorDefinition");
    ComponentRegistry::RegisterFields<JetsStudioDescripter>("JetsStudioDescripter");
    ComponentRegistry::RegisterFields<HangarDronesHolder>("HangarDronesHolder");
}

} // namespace Tarvok::Emvironments
