#pragma once
// A hangar tab over a 3-D scene: the scene lives outside the page, its own camera
// draws it into a texture that fills the tab's background, and the tab's widgets go
// over it. Each scene is instantiated once per run and cached by its path; it is
// active exactly while a tab showing it is visible.
#include "presentation/home/hangar/HangarSubSection.h"
#include "ui/drawables/TexturedRect.h"

#include <map>
#include <string>

namespace engine {
class SceneObject;
}

namespace Tarvok::Emvironments::Base {

class JetsStudioDescripter;

class HangarScopedSubSection : public HangarSubSection {
public:
    // The hangar's models and cameras draw on this layer only.
    static constexpr int kScopeLayer = 10;

    ~HangarScopedSubSection() override;

    engine::SceneObject* ScopeGO() const { return scopeGO_.Get(); }
    Nimbra::UI::TexturedRect& background() const { return *background_; }
    // The studio on the scene's root, or none when the scene is missing.
    JetsStudioDescripter* Studio() const;

    // The cached scene of a path, instantiated on first request; none without it.
    static engine::SceneObject* GetOrCreateScope(const std::string& path);
    static const std::map<std::string, core::Ref<engine::SceneObject>>& CachedScopes();
    // Destroys the cached scenes; for a fresh start of the run.
    static void DestroyScopes();

protected:
    explicit HangarScopedSubSection(std::string scopePath);
    void SetUp() override;
    void ShowAction() override;
    void HideAction() override;
    void OnRemove() override;

private:
    void PrepareScope(const std::string& path);
    void BindRenderBuffer();

    std::string scopePath_;
    bool bufferBound_ = false;
    core::Ref<Nimbra::UI::TexturedRect> background_;
    core::Weak<engine::SceneObject> scopeGO_;
};

} // namespace Tarvok::Emvironments::Base
