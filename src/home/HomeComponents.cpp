#include "home/HomeComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "home/map/MapIconDescripter.h"
#include "home/map/MapIconOpeningMotion.h"
#include "home/map/MapIconParts.h"
#include "home/map/MapScopeDescripter.h"

namespace Tarvok::Emvironments {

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
}

} // namespace Tarvok::Emvironments
