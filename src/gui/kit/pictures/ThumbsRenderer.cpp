/*
 * Hands out thumbnail pictures of models, drawing a template once per renderer and answering later
 * requests from a cache. Renderers are shared by picture size and created on first request; a
 * reset drops them together with their caches. A request by name loads the template and passes it
 * to the overload that takes one, which on a cache miss renders through a scope built on demand.
 */
#include "gui/kit/pictures/ThumbsRenderer.h"

#include "core/Statics.h"
#include "engine/assets/Resources.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/rendering/Light.h"
#include "framework/common/Utillities.h"
#include "gui/kit/pictures/SimpleScopeDescripter.h"

#include <map>

namespace Tarvok::Common {

namespace {

struct Renderers {
    std::unique_ptr<ThumbsRenderer> rect, wide;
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
    if (!R().rect) R().rect = std::make_unique<ThumbsRenderer>(kRectPixels, kRectPixels);
    return *R().rect;
}

ThumbsRenderer& ThumbsRenderer::WideIcons() {
    if (!R().wide) R().wide = std::make_unique<ThumbsRenderer>(kWidePixels, kRectPixels);
    return *R().wide;
}

// The scene owns the scope and the model copies; they go with it.
ThumbsRenderer& ThumbsRenderer::OfSize(int width, int height) {
    // Indexing inserts an empty pointer for a new size, which the next line fills. Width comes
    // first in the key, so 100 by 200 and 200 by 100 get separate renderers.
    std::unique_ptr<ThumbsRenderer>& renderer = R().sized[{width, height}];
    if (!renderer) renderer = std::make_unique<ThumbsRenderer>(width, height);
    return *renderer;
}

ThumbsRenderer::~ThumbsRenderer() = default;

// Reuses the scope while its object still carries the descripter, and otherwise builds a new one.
SimpleScopeDescripter& ThumbsRenderer::Scope() {
    if (scope_)
        if (auto* scope = scope_->GetComponent<SimpleScopeDescripter>()) return *scope;
    scope_ = engine::SceneObject::Create("ThumbsScope");
    scope_->DontDestroyOnLoad();
    scope_->SetLocalPosition(kScopePlace);
    auto holder = engine::SceneObject::Create("modelHolder", scope_.Get());
    auto eye = engine::SceneObject::Create("Camera", scope_.Get());
    engine::Camera& camera = eye->AddComponent<engine::Camera>();
    camera.fieldOfView = 30.0f;
    // Renders only when asked.
    camera.SetEnabled(false);
    auto lamp = engine::SceneObject::Create("KeyLight", scope_.Get());
    // quatLookAtLH expects a unit vector, and this one is about 1.005 long before normalizing.
    lamp->SetLocalRotation(
        glm::quatLookAtLH(glm::normalize(core::Vec3(0.4f, -0.7f, 0.6f)), core::Vec3(0, 1, 0)));
    engine::Light& light = lamp->AddComponent<engine::Light>();
    light.intensity = 1.2f;
    light.SetEnabled(false);
    // Added last, so the check at the top finds only a scope whose camera and holder were made.
    SimpleScopeDescripter& scope = scope_->AddComponent<SimpleScopeDescripter>();
    scope._camera = &camera;
    scope._modelHolder = holder.Get();
    return scope;
}

ItemThumb* ThumbsRenderer::CreateThumb(const std::string& thumbModel) {
    if (thumbModel.empty() || !Nimbra::Common::Utillities::HasResources()) return nullptr;
    // Models are templates of engine parts; nothing may have asked for one yet.
    static bool named = false;
    if (!named) {
        named = true;
        engine::RegisterEngineComponents();
    }
    engine::Resources& resources = Nimbra::Common::Utillities::Resources();
    if (!resources.HasLoader<engine::Template>()) engine::TemplateLoader::RegisterWith(resources);
    auto model = Nimbra::Common::Utillities::LoadResource<engine::Template>(thumbModel);
    if (!model) return nullptr;
    return &CreateThumb(*model);
}

ItemThumb& ThumbsRenderer::CreateThumb(const engine::Template& thumbModel) {
    // The cache key is the template's address. The Ref stored with the thumbnail keeps the
    // template alive, so the address cannot pass to another template while the entry exists.
    const auto id = reinterpret_cast<uintptr_t>(&thumbModel);
    auto it = cache_.find(id);
    if (it != cache_.end()) return *it->second.second;
    auto thumb = std::make_unique<ItemThumb>(width_, height_, thumbModel);
    // Taken before the move below; the thumbnail stays at the same heap address when its
    // unique_ptr changes hands.
    ItemThumb& made = *thumb;
    cache_.emplace(id, std::make_pair(core::Ref<engine::Template>(const_cast<engine::Template*>(&thumbModel)),
                                      std::move(thumb)));
    Scope().Render(made);
    return made;
}

} // namespace Tarvok::Common
