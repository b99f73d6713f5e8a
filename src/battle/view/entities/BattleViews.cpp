#include "battle/view/effects/SceneComponents.h"
#include "battle/view/entities/EntityData.h"
#include "battle/view/entities/ViewRegistry.h"
#include "battle/view/lighting/BrdfLightSource.h"
#include "battle/view/pools/ParticleInstanceEffect.h"

namespace Tarvok::Battle::FrontEnd {

void RegisterBattleViews() {
    engine::ComponentRegistry::RegisterFields<EntityData>("EntityData");
    engine::ComponentRegistry::RegisterFields<BrdfLightSource>("BrdfLightSource");
    engine::ComponentRegistry::RegisterFields<ParticleInstanceEffect>("ParticleInstanceEffect");
    RegisterSceneComponents();
}

} // namespace Tarvok::Battle::FrontEnd
