/*
 * Instantiates a render scope for the level, puts the level's model inside it and shows the
 * scope's output as this element's picture. SetUp paints a gradient and then tries to create the
 * scope; if the scope template is unavailable, the gradient simply remains. Events of the
 * environment current at that moment switch the scope on and off, and OnRemove undoes both the
 * subscription and the scope.
 */
#include "presentation/windows/mission/select/PreviewPicture.h"

#include "core/Log.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "framework/FApplication.h"
#include "framework/common/Utillities.h"
#include "framework/environments/Environment.h"
#include "framework/environments/EnvironmentEvents.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/kit/scene/ScopeBackground.h"
#include "presentation/scopes/RenderScopeTools.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/CameraGUI.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
constexpr core::Vec4 kSkyTop{0.149f, 0.271f, 0.6f, 1.0f};
constexpr core::Vec4 kSkyBottom{0.024f, 0.094f, 0.224f, 1.0f};
} // namespace

PreviewPicture::PreviewPicture(Progress::JourneyLevelProgress& progress)
    : progress_(progress) {}

PreviewPicture::~PreviewPicture() = default;

void PreviewPicture::SetUp() {
    QuadApi::SetUp();
    Style("width:100%;height:775;").SetName("PreviewPicture");
    VerticalGradient(kSkyTop, kSkyBottom);
    CreateScope();
}

// The scope renders at double size: at a point scale of 1.5 the height is 775 * 1.5 * 2 = 2325
// pixels. The callback passed to Bind takes the gradient off the vertices, so that it does not
// colour the rendered picture.
void PreviewPicture::CreateScope() {
    using Nimbra::Common::Utillities;
    // HasResources has to be tested first, as Resources is used only when it holds. Returning here
    // leaves the scope null, which the other methods allow for.
    if (!Utillities::HasResources() || !Utillities::Resources().Exists<engine::Template>(kScopePath)) return;
    core::Ref<engine::Template> scope = Utillities::LoadResource<engine::Template>(kScopePath);
    if (!scope) return;
    _scopeGO = engine::Instantiate(*scope);
    _scopeGO->SetName("LevelPreviewScope");
    // The window outlives the battle's scene load under it.
    _scopeGO->DontDestroyOnLoad();
    // The sky gradient stands in until the first picture comes.
    if (Helpers::ScopeBackground::Bind(
            *_scopeGO, *this,
            {UI::CameraGUI::width() * 2, static_cast<int>(UI::Metrics::pointScale * kHeightPoints * 2.0f),
             [](UI::TexturedRectBase& picture) { picture.ApplyVertexPaint(nullptr); }}))
        Render_Blending(UI::RMode_Blending::none);
    if (engine::SceneObject* holder = _scopeGO->Find(kModelHolder)) LoadModel(*holder);
    // Done after LoadModel so that the diorama, by now a child of the scope, gets the layer as
    // well.
    Battle::FrontEnd::RenderScopeTools::SetLayerRecursively(*_scopeGO, kScopeLayer);

    if (Nimbra::FApplication::HasEnvironments()) {
        if (auto* env = Nimbra::FApplication::Environments().Current()) {
            // Remembered so that OnRemove can unsubscribe from this same environment, even if
            // another has become current by then.
            environment_ = env;
            env->OnStateChanged.Add({this, &PreviewPicture::EnvironmentChanged});
        }
    }
}

void PreviewPicture::LoadModel(engine::SceneObject& holder) {
    const std::string& id = progress_.Prefab().LevelID;
    // The id serves as both folder and file name: an id of "forest" gives
    // "RenderScopes/LevelPreview/forest/forest".
    const std::string path = "RenderScopes/LevelPreview/" + id + "/" + id;
    core::Ref<engine::Template> model;
    if (Nimbra::Common::Utillities::Resources().Exists<engine::Template>(path))
        model = Nimbra::Common::Utillities::LoadResource<engine::Template>(path);
    // A missing model is logged and not fatal; the scope goes on without a diorama.
    if (!model) {
        core::Log::Error("Level '{}' preview missed. Path: {}", id, path);
        return;
    }
    core::Ref<engine::SceneObject> diorama = engine::Instantiate(*model, &holder);
    // Clears any offset and turn stored in the template, so the holder alone decides where the
    // model stands. Its scale is left as it was.
    diorama->SetLocalPosition(core::Vec3(0.0f));
    diorama->SetLocalRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// States other than these two leave the scope as it is.
void PreviewPicture::EnvironmentChanged(Nimbra::Environments::StateChanged& change) {
    if (!_scopeGO) return;
    if (change.State == Nimbra::Environments::EnvironmentState::activation) _scopeGO->SetActive(true);
    if (change.State == Nimbra::Environments::EnvironmentState::deactivation) _scopeGO->SetActive(false);
}

void PreviewPicture::OnRemove() {
    QuadApi::OnRemove();
    // The environment is held weakly and may be gone already, in which case there is nothing to
    // unsubscribe from.
    if (auto* env = environment_.Get())
        env->OnStateChanged.Remove({this, &PreviewPicture::EnvironmentChanged});
    // A scope whose scene has already gone (a reset, the application's end) is left be.
    if (_scopeGO && _scopeGO->IsAlive()) engine::Destroy(*_scopeGO);
    // From here ScopeGO() returns null and EnvironmentChanged does nothing.
    _scopeGO.Reset();
}

} // namespace Tarvok::GUI::Components
