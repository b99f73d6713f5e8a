/*
 * Swaps the model under the scene's mount for that of a given ship slot, finding the template by
 * the ship's EntityID. Select clears the old model, loads and instantiates the new one, then has
 * Mount place it.
 */
#include "presentation/home/hangar/JetsStudioDescripter.h"

#include "core/Log.h"
#include "domain/progress/hangar/Hangar.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"
#include "presentation/home/hangar/HangarScopedSubSection.h"
#include "presentation/scopes/RenderScopeTools.h"

namespace Tarvok::Emvironments::Base {

void JetsStudioDescripter::Mount(engine::SceneObject& model, engine::SceneObject& holder) {
    Battle::FrontEnd::RenderScopeTools::SetLayerRecursively(model, HangarScopedSubSection::kScopeLayer);
    // Parenting comes before the local transform below, so those values are relative to the
    // holder.
    if (model.Parent() != &holder) model.SetParent(&holder, false);
    model.SetLocalPosition(core::Vec3(0.0f));
    model.SetLocalRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    model.SetLocalScale(core::Vec3(1.0f));
}

void JetsStudioDescripter::Select(const Progress::ShipSlot& shipSlot) {
    engine::SceneObject* holder = _activeHolder.Get();
    if (!holder) return;
    // The old model and its name go before the lookup, so a missing template leaves an empty
    // mount, a null Model() and an empty ShownEntity(), not the previous jet.
    holder->DestroyChildren();
    model_.Reset();
    shownEntity_.clear();
    using Nimbra::Common::Utillities;
    const std::string path = kModelsFolder + shipSlot.Ship().EntityID;
    if (!Utillities::HasResources()) return;
    if (!Utillities::Resources().Exists<engine::Template>(path)) {
        core::Log::Error("No jet model at '{}'", path);
        return;
    }
    core::Ref<engine::Template> prefab = Utillities::LoadResource<engine::Template>(path);
    if (!prefab) return;
    core::Ref<engine::SceneObject> model = engine::Instantiate(*prefab, holder);
    Mount(*model, *holder);
    model_ = model.Get();
    shownEntity_ = shipSlot.Ship().EntityID;
}

} // namespace Tarvok::Emvironments::Base
