#pragma once
// The storage page: a strip of three tabs (crates, storage lists, reactor) over the
// live 3-D storage scene drawn into the page's background. A switch fades the
// current tab out, turns the scene's camera to the next tab's view and builds that
// tab afresh; a request that arrives during a switch steers it, so the last one wins.
#include "presentation/home/shell/Section.h"
#include "presentation/home/storage/StorageSubsection.h"
#include "presentation/kit/widgets/selection/TabMenu.h"

#include <string>

namespace engine {
class SceneObject;
}
namespace Tarvok::Progress {
class ChestSlot;
}

namespace Tarvok::Emvironments::Base {

class StorageCameraController;

class StorageSection : public Nimbra::UI::Chain<StorageSection, Section> {
public:
    static constexpr const char* kScenePath = "RenderScopes/StorageScene/StorageScene";
    // The scene draws on a layer no other camera sees.
    static constexpr int kSceneLayer = 11;
    static constexpr int kTabs = 3;
    // The pause between the old tab's removal and the new one's build, in seconds.
    static constexpr float SWITCH_DELAY = 0.5f;
    static constexpr float kMenuSwitchDelay = 0.65f;
    static constexpr const char* kShowTimerName = "show section delay timer";

    StorageSection();
    ~StorageSection() override;

    // Opens a tab (0 crates, 1 lists, 2 reactor) on the storage page as if chosen,
    // without the strip's sound or its switch interval. Ignored with no page, an
    // index that is no tab, or the tab already selected.
    static void SwitchToSection(int sectionIndex);
    // Picks this slot's card on the crates tab: at once when the tab is on show, else
    // when the tab is next built (a switch to it under way). Any other tab built first
    // drops the wish.
    static void SelectCrate(Progress::ChestSlot& slot);
    // The most recently built storage page, or none.
    static StorageSection* Current();

    // The strip's handler of a chosen tab.
    void SwitchSection(int sectionIndex);

    GUI::Helpers::TabMenu& StorageMenu() const { return *storageMenu_; }
    engine::SceneObject* StorageSceneGO() const { return storageSceneGO_.Get(); }
    StorageCameraController* cameraController() const { return cameraController_; }
    StorageSubsection* currentSection() const { return currentSection_.Get(); }
    Nimbra::UI::TexturedRect& background() const { return *background_; }
    bool switching() const { return switching_; }
    // The slot the crates tab being built is to pick, taken once.
    Progress::ChestSlot* TakeCrateToSelect();

protected:
    void SetUp() override;
    void ShowAction() override;
    void HideAction() override;

private:
    void CreateComponents();
    void CreateScene();
    void BindRenderBuffer();
    void SectionHidden();
    void ShowTargetSection();
    void ShowSection(int index);

    core::Ref<Nimbra::UI::TexturedRect> topBack_, gradientBack_, background_;
    core::Ref<GUI::Helpers::TabMenu> storageMenu_;
    core::Ref<engine::SceneObject> storageSceneGO_;
    StorageCameraController* cameraController_ = nullptr;
    core::Ref<StorageSubsection> currentSection_;
    bool bufferBound_ = false;
    bool switching_ = false;
    int targetIndex_ = 0;
    core::Weak<Progress::ChestSlot> crateToSelect_;
};

} // namespace Tarvok::Emvironments::Base
