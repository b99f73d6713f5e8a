/*
 * Enters the home's component types in the component registry, each under a fixed string name.
 */
#include "presentation/home/HomeComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "presentation/home/hangar/HangarDronesHolder.h"
#include "presentation/home/hangar/JetsStudioDescripter.h"
#include "presentation/home/map/MapIconDescripter.h"
#include "presentation/home/map/MapIconOpeningMotion.h"
#include "presentation/home/map/MapIconParts.h"
#include "presentation/home/map/MapScopeDescripter.h"
#include "presentation/home/map/MedalScaleDescripter.h"
#include "presentation/home/storage/ReactorDefinition.h"
#include "presentation/home/storage/StorageCameraController.h"

namespace Tarvok::Emvironments {

// Has to run before a template that uses these names is read. The strings are written out apart
// from the C++ types, so renaming a class does not change its registered name, while changing a
// string cuts off content that still uses the old one. A new home component needs both its header
// above and a line here. The using directive for Base lets types from that nested namespace be
// named without a prefix.
void RegisterHomeComponents() {
    using engine::ComponentRegistry;
    using namespace Base;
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
