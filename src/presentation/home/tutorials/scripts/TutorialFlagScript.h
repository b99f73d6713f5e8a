#pragma once
// A tutorial whose completion sets one bit of the profile's tutorial flags, so that
// it never runs again.
#include "domain/progress/features/ProgressFlags.h"
#include "presentation/home/tutorials/scripts/TutorialScript.h"

namespace Tarvok::GUI::Tutorial {

class TutorialFlagScript : public TutorialScript {
public:
    TutorialFlagScript(std::string id, Progress::TutorialFlags tutorialFlag,
                       TutorialManager& tutorialManager);

    Progress::TutorialFlags TutorialFlag() const { return tutorialFlag_; }
    bool FlagSet() const;

protected:
    void CompliteAction() override;

private:
    Progress::TutorialFlags tutorialFlag_;
};

} // namespace Tarvok::GUI::Tutorial
