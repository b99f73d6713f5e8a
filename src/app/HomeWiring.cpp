/*
 * Registers the components and the template loader that scenes are built from, makes sure the
 * home's scene exists by name, and hooks the offer window into the home's links. The loader and
 * the scene are added only where none is registered yet, while the component registrations run and
 * the link is assigned on each call.
 */
#include "app/HomeWiring.h"

#include "domain/progress/economy/Reward.h"
#include "domain/progress/offers/Offer.h"
#include "engine/assets/Resources.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLoader.h"
#include "presentation/battleview/effects/SceneComponents.h"
#include "presentation/home/HomeComponents.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/HomeLinks.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "presentation/windows/rewards/RewardCard.h"

namespace app {

void WireHome(engine::Resources& resources) {
    engine::RegisterEngineComponents();
    Tarvok::Battle::FrontEnd::RegisterSceneComponents();
    Tarvok::Emvironments::RegisterHomeComponents();
    // A loader that is already registered for templates stays in place.
    if (!resources.HasLoader<engine::Template>()) engine::TemplateLoader::RegisterWith(resources);
    // The home's own scene holds nothing: the pages draw their scopes themselves.
    engine::SceneManager& scenes = engine::SceneManager::Get();
    if (!scenes.HasScene(Tarvok::Emvironments::BaseEnvironment::kSceneName))
        scenes.RegisterScene(Tarvok::Emvironments::BaseEnvironment::kSceneName, [](engine::Scene&) {});

    auto& links = Tarvok::Emvironments::Base::HomeLinks::Get();
    // The lambda captures nothing, so the link stays callable after this function returns.
    links.openOfferWindow = [](Tarvok::Progress::Offer& offer, bool autoShow) {
        Tarvok::GUI::Components::OfferWindow::Create(offer, autoShow);
    };
}

} // namespace app
