#pragma once
// The upgrade gift on a map view after the second lost or the second won battle of
// the run. Until it is taken, every equipment item window opens without its upgrade
// button, so the upgrade tutorial only ever starts after the gift.
#include "presentation/home/tutorials/scripts/GiftScript.h"

namespace Nimbra::Statistic {
class NavigatedToWindow;
}

namespace Tarvok::GUI::Tutorial {

class SecondFailOrSecondWin : public GiftScript {
public:
    static constexpr Progress::TutorialFlags LINKED_FLAG = Progress::TutorialFlags::SecondFail;

    explicit SecondFailOrSecondWin(TutorialManager& manager);
    bool IsActive() const override;
    void BindEvents(Progress::GameProgress& gameState) override;
    void UnbindEvents() override;
    void OnWindowView(Nimbra::Statistic::NavigatedToWindow& e);
};

} // namespace Tarvok::GUI::Tutorial
