/*
 * Turns a template path into a live scene object, or into an empty reference after logging an
 * error. Both instantiating functions go through one loading helper, which registers the
 * components first, so a caller need not do that itself. Registration has two parts with different
 * lifetimes: component names are given once per process, while the template and clip loaders are
 * checked against the current resources on each call.
 */
#include "presentation/windows/scopes/ScopeTemplates.h"

#include "core/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLoader.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/effects/SceneComponents.h"
#include "presentation/kit/pictures/ThumbsRenderer.h"
#include "presentation/windows/scopes/CardOfferScope.h"
#include "presentation/windows/scopes/ChestModelDefinition.h"
#include "presentation/windows/scopes/RewardCardOpenedState.h"
#include "presentation/windows/scopes/RewardOpenScope.h"
#include "presentation/windows/scopes/gui/GuiConstructors.h"

namespace Tarvok::GUI::Scopes {

namespace {

// Registration must come before the load, since it also installs the template loader that Load
// needs. The resources are tested before they are fetched, and the path before it is loaded, so
// each failure gets its own message and an empty result.
core::Ref<engine::Template> LoadTemplate(std::string_view path) {
    RegisterScopeComponents();
    if (!Nimbra::Common::Utillities::HasResources()) {
        core::Log::Error("Scene template '{}' not found: no resources", path);
        return {};
    }
    engine::Resources& resources = Nimbra::Common::Utillities::Resources();
    if (!resources.Exists<engine::Template>(path)) {
        core::Log::Error("Scene template '{}' not found", path);
        return {};
    }
    return resources.Load<engine::Template>(path);
}

} // namespace

void RegisterScopeComponents() {
    static bool named = false;
    if (!named) {
        named = true;
        engine::RegisterEngineComponents();
        Battle::FrontEnd::RegisterSceneComponents();
        using engine::ComponentRegistry;
        ComponentRegistry::RegisterFields<ChestModelDefinition>("ChestModelDefinition");
        ComponentRegistry::RegisterFields<RewardOpenScope>("RewardOpenScope");
        ComponentRegistry::RegisterFields<CardOfferScope>("CardOfferScope");
        ComponentRegistry::RegisterFields<RewardCardOpenedState>("RewardCardOpenedState");
        Common::ThumbsRenderer::RegisterComponents();
        RegisterGuiTemplateComponents();
    }
    // The resources change between runs of a test process; each needs the loaders.
    if (!Nimbra::Common::Utillities::HasResources()) return;
    engine::Resources& resources = Nimbra::Common::Utillities::Resources();
    // The resources are asked directly instead of through a second flag: a set that already has a
    // loader is left alone, and a new set gets both.
    if (!resources.HasLoader<engine::Template>()) engine::TemplateLoader::RegisterWith(resources);
    if (!resources.HasLoader<engine::AnimationClip>()) engine::ClipLoader::RegisterWith(resources);
}

core::Ref<engine::SceneObject> InstantiateScope(std::string_view path, engine::SceneObject* parent) {
    core::Ref<engine::Template> source = LoadTemplate(path);
    if (!source) return {};
    return engine::Instantiate(*source, parent);
}

core::Ref<engine::SceneObject> InstantiateScopeAt(std::string_view path, const core::Vec3& position) {
    core::Ref<engine::Template> source = LoadTemplate(path);
    if (!source) return {};
    core::Ref<engine::SceneObject> object = engine::Instantiate(*source);
    // Set after instantiation, so the given position replaces the one the template's root was
    // authored with.
    object->SetPosition(position);
    return object;
}

} // namespace Tarvok::GUI::Scopes
