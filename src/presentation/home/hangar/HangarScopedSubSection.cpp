/*
 * Keeps one scene per path in a map shared by the whole program and shows it behind whichever tab
 * is built for that path. SetUp makes the background, finds or instantiates the scene, switches it
 * on and binds its picture to the background. From then on showing and hiding the tab toggle the
 * scene, and removing the tab switches it off. The map holds the owning references while a tab
 * holds a weak one, so a scene outlives its tabs.
 */
#include "presentation/home/hangar/HangarScopedSubSection.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"
#include "presentation/home/hangar/JetsStudioDescripter.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/scene/ScopeBackground.h"
#include "presentation/scopes/RenderScopeTools.h"
#include "presentation/windows/scopes/ScopeTemplates.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
// What the tab shows until its scene has drawn a picture.
constexpr core::Vec4 kHangarNavy{0.0f, 0.149f, 0.2f, 1.0f};

// The map is built on the first call, so its use does not depend on the order in which statics of
// different files are initialized.
std::map<std::string, core::Ref<engine::SceneObject>>& Cash() {
    static std::map<std::string, core::Ref<engine::SceneObject>> s_cash;
    return s_cash;
}
const core::ResetHook kReset([] { Cash().clear(); });
} // namespace

HangarScopedSubSection::HangarScopedSubSection(std::string scopePath)
    : scopePath_(std::move(scopePath)) {}

HangarScopedSubSection::~HangarScopedSubSection() = default;

// The background has to exist before PrepareScope, which sets its blending and draws the scene
// into it.
void HangarScopedSubSection::SetUp() {
    HangarSubSection::SetUp();
    background_ = UI::New<UI::TexturedRect>()
                      ->Style("width:100%;height:100%;z-index:1;")
                      .SetName("background")
                      .SetColor(kHangarNavy)
                      .AppendTo(*this)
                      .Ref();
    PrepareScope(scopePath_);
}

// Gives null when resources are not available, when nothing exists at the path or when loading
// fails. None of these outcomes is cached, so the next request tries again.
engine::SceneObject* HangarScopedSubSection::GetOrCreateScope(const std::string& path) {
    auto& cash = Cash();
    auto found = cash.find(path);
    if (found != cash.end()) {
        // A scene reset may have taken it; the next request builds it again.
        if (found->second && found->second->IsAlive()) return found->second.Get();
        cash.erase(found);
    }
    using Nimbra::Common::Utillities;
    if (!Utillities::HasResources()) return nullptr;
    // The scenes carry animators, whose clips need their loader.
    GUI::Scopes::RegisterScopeComponents();
    if (!Utillities::Resources().Exists<engine::Template>(path)) {
        core::Log::Error("No hangar scope at '{}'", path);
        return nullptr;
    }
    core::Ref<engine::Template> prefab = Utillities::LoadResource<engine::Template>(path);
    if (!prefab) return nullptr;
    core::Ref<engine::SceneObject> scope = engine::Instantiate(*prefab);
    // The cache spans pages, so the object must not go away when another engine scene is loaded.
    scope->DontDestroyOnLoad();
    Battle::FrontEnd::RenderScopeTools::SetLayerRecursively(*scope, kScopeLayer);
    cash[path] = scope;
    return scope.Get();
}

const std::map<std::string, core::Ref<engine::SceneObject>>& HangarScopedSubSection::CachedScopes() {
    return Cash();
}

void HangarScopedSubSection::DestroyScopes() {
    for (auto& [path, scope] : Cash())
        if (scope && scope->IsAlive()) engine::Destroy(*scope);
    Cash().clear();
}

void HangarScopedSubSection::PrepareScope(const std::string& path) {
    engine::SceneObject* scope = GetOrCreateScope(path);
    // Stored even when null: the tab then keeps its plain navy background, and the later show,
    // hide and remove steps pass over the scene.
    scopeGO_ = scope;
    if (!scope) return;
    background_->Render_Blending(UI::RMode_Blending::none);
    scope->SetActive(true);
    BindRenderBuffer();
}

// Does nothing once bound. While Bind reports false the flag stays down, and the next ShowAction
// tries again.
void HangarScopedSubSection::BindRenderBuffer() {
    engine::SceneObject* scope = scopeGO_.Get();
    if (bufferBound_ || !scope) return;
    bufferBound_ = GUI::Helpers::ScopeBackground::Bind(*scope, *background_);
}

JetsStudioDescripter* HangarScopedSubSection::Studio() const {
    engine::SceneObject* scope = scopeGO_.Get();
    return scope ? scope->GetComponent<JetsStudioDescripter>() : nullptr;
}

void HangarScopedSubSection::ShowAction() {
    HangarSubSection::ShowAction();
    if (engine::SceneObject* scope = scopeGO_.Get()) {
        scope->SetActive(true);
        BindRenderBuffer();
    }
}

void HangarScopedSubSection::HideAction() {
    HangarSubSection::HideAction();
    if (engine::SceneObject* scope = scopeGO_.Get()) scope->SetActive(false);
}

void HangarScopedSubSection::OnRemove() {
    HangarSubSection::OnRemove();
    // The scene stays in the cache for the next tab that shows it.
    if (engine::SceneObject* scope = scopeGO_.Get()) scope->SetActive(false);
}

} // namespace Tarvok::Emvironments::Base
