/*
 * Runs the page's tab switch as a chain: SwitchSection fades the old tab out, SectionHidden
 * removes it and starts the camera, and a timer leads to ShowTargetSection, which builds the new
 * tab. The steps share targetIndex_, read afresh at each stage, and switching_, which stays set
 * from the fade to the build. In between, currentSection_ is empty. The 3-D scene is optional:
 * without it the page keeps its plain background and the tabs still work.
 */
#include "presentation/home/storage/StorageSection.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/economy/ChestSlot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/common/Timer.h"
#include "framework/common/Utillities.h"
#include "presentation/home/storage/StorageCameraController.h"
#include "presentation/home/storage/StorageSubsection.h"
#include "presentation/home/storage/StorageTabs.h"
#include "presentation/home/storage/crates/CratesSection.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/scene/ScopeBackground.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/scopes/RenderBufferSource.h"
#include "presentation/scopes/RenderScopeTools.h"
#include "presentation/windows/scopes/ScopeTemplates.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Battle::FrontEnd::RenderBufferSource;
using GUI::Helpers::TabMenu;

namespace {
constexpr core::Vec4 kPageColor{0.0f, 0.15f, 0.2f, 1.0f};
constexpr core::Vec4 kTopBackColor{0.0824f, 0.149f, 0.2078f, 1.0f};
constexpr core::Vec4 kShadowTop{0.0f, 0.0f, 0.0f, 0.3f};
constexpr core::Vec4 kShadowBottom{0.0f, 0.0f, 0.0f, 0.0f};

// Held weakly, so this record does not keep a closed page alive.
core::Weak<StorageSection>& LastStorage() {
    static core::Weak<StorageSection> storage;
    return storage;
}
} // namespace

StorageSection::StorageSection() = default;
StorageSection::~StorageSection() = default;

StorageSection* StorageSection::Current() { return LastStorage().Get(); }

void StorageSection::SetUp() {
    Chain::SetUp();
    SetName("StorageSection");
    SetColor(kPageColor);
    CreateComponents();
    CreateScene();
    ShowSection(0);
    // Recorded last, so while the first tab is being built Current() still gives the previous page
    // or none.
    LastStorage() = core::Weak<StorageSection>(this);
}

void StorageSection::CreateComponents() {
    topBack_ = UI::New<UI::TexturedRect>()
                   ->Style("top:215;center:0;width:100%;height:248;z-index:10;")
                   .SetName("_topBack")
                   .SetColor(kTopBackColor)
                   .AppendTo(*this)
                   .Ref();
    gradientBack_ = UI::New<UI::TexturedRect>()
                        ->Style("top:0;center:0;width:100%;height:100;")
                        .SetName("_gradientBack")
                        .VerticalGradient(kShadowTop, kShadowBottom)
                        .AppendTo(*topBack_)
                        .Ref();
    storageMenu_ = UI::New<TabMenu>("storage.crates.title", "storage.storage", "storage.reactor");
    storageMenu_->SetSwitchDelay(kMenuSwitchDelay).Top(275).ZIndex(15).AppendTo(*this);
    storageMenu_->OnMenuButtonAction.Connect(
        core::Weakly(this, [](StorageSection& self, int index) { self.SwitchSection(index); }));
    background_ = UI::New<UI::TexturedRect>()
                      ->Style("width:100%;height:100%;middle:0;center:0;z-index:1;")
                      .SetName("background")
                      .SetColor(kPageColor)
                      .AppendTo(*this)
                      .Ref();
}

void StorageSection::CreateScene() {
    // Leaving early here or below keeps storageSceneGO_ and cameraController_ null, which their
    // users check for.
    if (!Nimbra::Common::Utillities::HasResources()) return;
    // The scene's animator clips need their loader.
    GUI::Scopes::RegisterScopeComponents();
    core::Ref<engine::Template> prefab =
        Nimbra::Common::Utillities::LoadResource<engine::Template>(kScenePath);
    if (!prefab) {
        core::Log::Error("No storage scene at '{}'", kScenePath);
        return;
    }
    storageSceneGO_ = engine::Instantiate(*prefab);
    storageSceneGO_->SetName("StorageScene");
    storageSceneGO_->DontDestroyOnLoad();
    Battle::FrontEnd::RenderScopeTools::SetLayerRecursively(*storageSceneGO_, kSceneLayer);
    // Dark until the page shows: a hidden scene draws nothing.
    storageSceneGO_->SetActive(false);
    background_->Render_Blending(UI::RMode_Blending::none);
    cameraController_ = storageSceneGO_->GetComponentInChildren<StorageCameraController>(true);
    if (!cameraController_) core::Log::Error("'{}' has no StorageCameraController", kScenePath);
}

void StorageSection::BindRenderBuffer() {
    if (bufferBound_ || !storageSceneGO_) return;
    // The result is kept: a failed bind is tried again at the next ShowAction, a successful one is
    // not repeated.
    bufferBound_ = GUI::Helpers::ScopeBackground::Bind(*storageSceneGO_, *background_);
}

void StorageSection::ShowAction() {
    Chain::ShowAction();
    if (storageSceneGO_) {
        storageSceneGO_->SetActive(true);
        BindRenderBuffer();
    }
}

void StorageSection::HideAction() {
    Chain::HideAction();
    if (storageSceneGO_) storageSceneGO_->SetActive(false);
}

void StorageSection::SwitchToSection(int sectionIndex) {
    StorageSection* storage = Current();
    if (!storage || storage->IsRemoved() || sectionIndex < 0 || sectionIndex >= kTabs) return;
    // Returns even if the switch to that tab is still under way, so asking twice does not restart
    // it.
    if (storage->storageMenu_->currentSelected == sectionIndex) return;
    storage->storageMenu_->SelectButton(sectionIndex);
    storage->SwitchSection(sectionIndex);
}

void StorageSection::SelectCrate(Progress::ChestSlot& slot) {
    StorageSection* storage = Current();
    if (!storage || storage->IsRemoved()) return;
    auto* crates = dynamic_cast<CratesSection*>(storage->currentSection_.Get());
    // During a switch the crates tab may still be here, fading out. Picking a card on it would be
    // lost, so the slot is kept for the next tab to be built.
    if (crates && !storage->switching_ && !crates->IsRemoved()) {
        crates->SelectSlot(slot);
        return;
    }
    storage->crateToSelect_ = &slot;
}

Progress::ChestSlot* StorageSection::TakeCrateToSelect() {
    Progress::ChestSlot* slot = crateToSelect_.Get();
    crateToSelect_ = nullptr;
    return slot;
}

void StorageSection::SwitchSection(int sectionIndex) {
    if (sectionIndex < 0 || sectionIndex >= kTabs) return;
    // Stored before the branches, since a switch already running reads it later.
    targetIndex_ = sectionIndex;
    storageMenu_->BlockButtons();
    // If tab 1 is on its way and tab 2 is asked for during the fade, only targetIndex_ changes. If
    // it comes during the pause, the camera is redirected as well, and the timer already running
    // then builds tab 2.
    if (switching_) {
        // Already between tabs: this request replaces the earlier one. Once the old
        // tab is gone the camera heads for the new target at once.
        if (!currentSection_ && cameraController_) cameraController_->TransitTo(sectionIndex);
        return;
    }
    if (!currentSection_) return;
    // Set before the fade starts, so a request arriving during it takes the branch above instead
    // of starting a second fade.
    switching_ = true;
    currentSection_->Desappear(core::Weakly(this, [](StorageSection& self) { self.SectionHidden(); }));
}

void StorageSection::SectionHidden() {
    // Emptying currentSection_ also tells SwitchSection that the camera has been sent off and must
    // be redirected by hand.
    if (currentSection_) {
        currentSection_->Remove();
        currentSection_.Reset();
    }
    if (cameraController_) cameraController_->TransitTo(targetIndex_);
    // A camera turn lasts 1 / 2.0 = 0.5 seconds, the same as this pause, so the new tab is built
    // at about the time the view settles.
    Nimbra::Common::Timer::Create(SWITCH_DELAY,
                                  core::Weakly(this, [](StorageSection& self) { self.ShowTargetSection(); }),
                                  kShowTimerName);
}

void StorageSection::ShowTargetSection() {
    // The timer can fire after the page was removed but while it still exists.
    if (IsRemoved()) return;
    // Cleared before the build, so a SelectCrate call after it reaches the new crates tab
    // directly. The buttons, blocked since SwitchSection, are released once the tab stands.
    switching_ = false;
    ShowSection(targetIndex_);
    storageMenu_->UnlockButtons();
    if (currentSection_) currentSection_->SendNavigationEvent();
}

// Also called straight from SetUp for the first tab, with no fade, pause or navigation event. The
// page passes itself in so that a crates tab can call TakeCrateToSelect while being built.
void StorageSection::ShowSection(int index) {
    currentSection_ = CreateStorageTab(index, *this);
    // A crates tab took its wish while it was set up; no other tab has one.
    crateToSelect_ = nullptr;
    if (!currentSection_) return;
    currentSection_->AppendTo(*this);
    currentSection_->Appear();
}

} // namespace Tarvok::Emvironments::Base
