#pragma once
// The level's 3-D preview at the top of the mission window: a render scope drawn
// into a texture twice the picture's size. Until the scope has drawn (or where the
// build ships none), a dusk sky gradient stands in.
#include "engine/scene/SceneObject.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Progress {
class JourneyLevelProgress;
}

namespace Tarvok::GUI::Components {

class PreviewPicture : public Nimbra::UI::QuadApi<PreviewPicture> {
public:
    static constexpr const char* kScopePath = "RenderScopes/LevelPreview/LevelPreviewScope";
    static constexpr float kHeightPoints = 775.0f;

    explicit PreviewPicture(Progress::JourneyLevelProgress& progress);
    ~PreviewPicture() override;

    engine::SceneObject* ScopeGO() const { return _scopeGO.Get(); }

protected:
    void SetUp() override;

private:
    Progress::JourneyLevelProgress& progress_;
    core::Ref<engine::SceneObject> _scopeGO;
};

} // namespace Tarvok::GUI::Components
