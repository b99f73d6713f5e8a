#pragma once
// A tutorial that hands over one gift on a map view once its condition holds: it
// takes the first uncancelled map announcement, opens the gift window (one at a time)
// and completes when the player takes the rewards.
#include "presentation/home/tutorials/scripts/TutorialFlagScript.h"

#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::Statistic {
class NavigatedToScreen;
}

namespace Tarvok::GUI::Tutorial {

class GiftScript : public TutorialFlagScript {
public:
    GiftScript(std::string id, Progress::TutorialFlags flag, TutorialManager& manager, std::string messageKey,
               std::vector<std::string> rewardTemplates);

    void BindEvents(Progress::GameProgress& gameState) override;
    void UnbindEvents() override;
    virtual bool IsActive() const = 0;
    void OnScreenView(Nimbra::Statistic::NavigatedToScreen& e);
    // The gift opens on a map view while the script's condition holds.
    void MapOpened(Nimbra::Statistic::NavigatedToScreen& e);
    const std::string& messageKey() const { return messageKey_; }

protected:
    // Opens the gift unless one is open; true when this script now owns the view.
    bool OpenGift();

private:
    std::string messageKey_;
    std::vector<std::string> rewardTemplates_;
    bool giftShown_ = false;
};

} // namespace Tarvok::GUI::Tutorial
