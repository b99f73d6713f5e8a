#pragma once
// The level's 3-D preview at the top of the mission window: a render scope whose
// camera draws the level's diorama into a texture twice the picture's size. A dusk
// sky stands in until the scope has drawn, and where the game runs without scene
// templates. The scope draws only while its environment is active.
#include "engine/scene/SceneObject.h"
#include "ui/drawables/TexturedRect.h"

namespace Nimbra::Environments {
class Environment;
class StateChanged;
} // namespace Nimbra::Environments
namespace Tarvok::Progress {
class JourneyLevelProgress;
}

namespace Tarvok::GUI::Components {

class PreviewPicture : public Nimbra::UI::QuadApi<PreviewPicture> {
public:
    static constexpr const char* kScopePath = "RenderScopes/LevelPreview/LevelPreviewScope";
    static constexpr const char* kModelHolder = "ModelHolder";
    static constexpr float kHeightPoints = 775.0f;
    // The render layer of the preview scope, apart from the map's.
    static constexpr int kScopeLayer = 13;

    explicit PreviewPicture(Progress::JourneyLevelProgress& progress);
    ~PreviewPicture() override;

    engine::SceneObject* ScopeGO() const { return _scopeGO.Get(); }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateScope();
    void LoadModel(engine::SceneObject& holder);
    void EnvironmentChanged(Nimbra::Environments::StateChanged& change);

    Progress::JourneyLevelProgress& progress_;
    core::Ref<engine::SceneObject> _scopeGO;
    core::Weak<Nimbra::Environments::Environment> environment_;
};

} // namespace Tarvok::GUI::Components
