#pragma once
// Leads the player to open a bought crate once one is waiting: the storage button on
// the map, the crates tab button on the other storage tabs, the ready slot's card and
// then its single-opening button. Whatever crate is opened first while the script is
// registered, from whichever slot, yields the tutorial crate's reward instead of its
// own; the script completes on the next after-update run.
#include "core/Signal.h"
#include "presentation/home/tutorials/scripts/NavigationScript.h"

namespace Tarvok::Progress {
class BuyableSlot;
class ChestSlot;
class CrateOpeningRequest;
} // namespace Tarvok::Progress
namespace Tarvok::Emvironments::Base {
class CrateSlotUI;
class CratesSection;
class CretaOpenBar;
class StorageSubsection;
} // namespace Tarvok::Emvironments::Base

namespace Tarvok::GUI::Tutorial {

class OpenCrateTutorial : public NavigationScript {
public:
    static constexpr Progress::TutorialFlags LINKED_FLAG = Progress::TutorialFlags::CrateOpened;
    static constexpr const char* kRewardName = "FirstCrate";
    static constexpr const char* kCompleteAction = "OpenCrateTutorial.ChestOpenRequest";

    explicit OpenCrateTutorial(TutorialManager& manager);

    void BindEvents(Progress::GameProgress& gameState) override;
    void UnbindEvents() override;
    void OnScreenView(Nimbra::Statistic::NavigatedToScreen& e) override;
    void OnWindowView(Nimbra::Statistic::NavigatedToWindow& e) override;

    // The first bought-crates slot, in the collection's order, with a crate to open.
    Progress::BuyableSlot* GetFirstCrateSlot() const;
    static Emvironments::Base::CrateSlotUI* GetSlotUI(const Emvironments::Base::CratesSection& section,
                                                      const Progress::ChestSlot& slot);

private:
    // The steps, one a screen.
    void MapOpened(Nimbra::Statistic::NavigatedToScreen& e);
    void OtherStorage(Nimbra::Statistic::NavigatedToScreen& e, Emvironments::Base::StorageSubsection& tab);
    void CratesOpened(Emvironments::Base::CratesSection& section);
    void OnOpenBar(Emvironments::Base::CratesSection& section, Emvironments::Base::CretaOpenBar* bar);
    void ChestOpenRequest(Progress::CrateOpeningRequest& request);

    core::Token openingToken_{};
};

} // namespace Tarvok::GUI::Tutorial
