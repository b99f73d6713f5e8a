/*
 * Turns model templates into pictures and hands the same picture back when the same template is
 * asked for again. A request by path resolves to a template first and then joins the path for
 * templates: a cache lookup and, on a miss, a new thumb that the scope draws. The renderers sit in
 * one static that the reset hook replaces, so a reference from RectIcons, WideIcons or OfSize must
 * not be kept across a reset.
 */
#include "presentation/kit/pictures/ThumbsRenderer.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/assets/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/TemplateLoader.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/pictures/TumbsScopeDescripter.h"

#include <map>

namespace Tarvok::Common {

namespace {

struct Renderers {
    std::unique_ptr<ThumbsRenderer> s_RectIcons, s_WideIcons;
    // Keyed by width, then height. OfSize(200, 200) makes a renderer of its own here, apart from
    // s_RectIcons, so the two share no thumbs.
    std::map<std::pair<int, int>, std::unique_ptr<ThumbsRenderer>> sized;
};
Renderers& R() {
    static Renderers renderers;
    return renderers;
}
const core::ResetHook kReset([] { R() = Renderers(); });

// Somewhere the scenes never reach.
const core::Vec3 kScopePlace{0.0f, -500.0f, 0.0f};

} // namespace

ThumbsRenderer& ThumbsRenderer::RectIcons() {
    if (!R().s_RectIcons) R().s_RectIcons = std::make_unique<ThumbsRenderer>(kRectPixels, kRectPixels);
    return *R().s_RectIcons;
}

ThumbsRenderer& ThumbsRenderer::WideIcons() {
    if (!R().s_WideIcons) R().s_WideIcons = std::make_unique<ThumbsRenderer>(kRectPixels, kWidePixels);
    return *R().s_WideIcons;
}

// The scene owns the scope and the model copies; they go with it.
ThumbsRenderer& ThumbsRenderer::OfSize(int width, int height) {
    // For a new size operator[] inserts an empty pointer, and the reference lets the next line
    // fill that same slot.
    std::unique_ptr<ThumbsRenderer>& renderer = R().sized[{width, height}];
    if (!renderer) renderer = std::make_unique<ThumbsRenderer>(width, height);
    return *renderer;
}

ThumbsRenderer::~ThumbsRenderer() = default;

void ThumbsRenderer::RegisterComponents() {
    static bool named = false;
    if (!named) {
        named = true;
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::RegisterFields<TumbsScopeDescripter>("TumbsScopeDescripter");
    }
    // The resources change between runs of a test process; each needs the loader.
    if (!Nimbra::Common::Utillities::HasResources()) return;
    engine::Resources& resources = Nimbra::Common::Utillities::Resources();
    if (!resources.HasLoader<engine::Template>()) engine::TemplateLoader::RegisterWith(resources);
}

// The tried flag is set before any step that can fail, so a failed load is not repeated: later
// calls return null at once.
TumbsScopeDescripter* ThumbsRenderer::Scope() {
    if (scope_) return scope_->GetComponentInChildren<TumbsScopeDescripter>(true);
    if (scopeTried_) return nullptr;
    scopeTried_ = true;
    RegisterComponents();
    if (!Nimbra::Common::Utillities::HasResources()) return nullptr;
    core::Ref<engine::Template> source =
        Nimbra::Common::Utillities::LoadResource<engine::Template>(kScopePath);
    if (!source) return nullptr;
    scope_ = engine::Instantiate(*source);
    scope_->DontDestroyOnLoad();
    scope_->SetLocalPosition(kScopePlace);
    auto* scope = scope_->GetComponentInChildren<TumbsScopeDescripter>(true);
    if (!scope) core::Log::Error("Thumbnail scope '{}' has no TumbsScopeDescripter", kScopePath);
    return scope;
}

ItemThumb* ThumbsRenderer::CreateThumb(const std::string& thumbModel) {
    if (thumbModel.empty() || !Nimbra::Common::Utillities::HasResources()) return nullptr;
    // Models are templates of engine parts; nothing may have asked for one yet.
    RegisterComponents();
    auto model = Nimbra::Common::Utillities::LoadResource<engine::Template>(thumbModel);
    if (!model) return nullptr;
    return &CreateThumb(*model);
}

ItemThumb& ThumbsRenderer::CreateThumb(const engine::Template& thumbModel) {
    // The template's address is the key. The entry holds a Ref to the template beside the thumb,
    // so the address can't pass to another template while the entry exists.
    const auto id = reinterpret_cast<uintptr_t>(&thumbModel);
    auto it = cache_.find(id);
    if (it != cache_.end()) return *it->second.second;
    auto thumb = std::make_unique<ItemThumb>(TextureWidth, TextureHeight, thumbModel);
    // Taken before the move below; only ownership moves into the map, so the reference stays
    // valid.
    ItemThumb& made = *thumb;
    cache_.emplace(id, std::make_pair(core::Ref<engine::Template>(const_cast<engine::Template*>(&thumbModel)),
                                      std::move(thumb)));
    // The thumb is already cached here, so one made without a scope is returned undrawn to later
    // callers too.
    if (TumbsScopeDescripter* scope = Scope()) scope->Render(made);
    return made;
}

} // namespace Tarvok::Common
