#include "app/HomeWiring.h"

#include "battle/view/effects/SceneComponents.h"
#include "engine/assets/Resources.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLoader.h"
#include "gui/kit/buttons/LabelButton.h"
#include "gui/kit/timer/ExpireTimer.h"
#include "gui/windows/offers/OfferWindows.h"
#include "gui/windows/rewards/RewardCard.h"
#include "home/HomeComponents.h"
#include "home/shell/BaseEnvironment.h"
#include "home/shell/HomeLinks.h"
#include "progress/economy/Reward.h"
#include "progress/offers/Offer.h"

namespace app {

void WireHome(engine::Resources& resources) {
    engine::RegisterEngineComponents();
    Tarvok::Battle::FrontEnd::RegisterSceneComponents();
    Tarvok::Emvironments::RegisterHomeComponents();
    if (!resources.HasLoader<engine::Template>()) engine::TemplateLoader::RegisterWith(resources);
    // The home's own scene holds nothing: the pages draw their scopes themselves.
    engine::SceneManager& scenes = engine::SceneManager::Get();
    if (!scenes.HasScene(Tarvok::Emvironments::BaseEnvironment::kSceneName))
        scenes.RegisterScene(Tarvok::Emvironments::BaseEnvironment::kSceneName, [](engine::Scene&) {});

    auto& links = Tarvok::Emvironments::Base::HomeLinks::Get();
    links.openOfferWindow = [](Tarvok::Progress::Offer& offer, bool autoShow) {
        Tarvok::GUI::Components::OfferWindow::Create(offer, autoShow);
    };
}

} // namespace app
