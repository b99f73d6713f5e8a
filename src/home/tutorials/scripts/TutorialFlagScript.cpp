/*
 * Ties a tutorial's completion to one stored flag, which is read and set through the manager.
 */
#include "home/tutorials/scripts/TutorialFlagScript.h"

#include "home/tutorials/TutorialManager.h"
#include "progress/features/Features.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::GUI::Tutorial {

TutorialFlagScript::TutorialFlagScript(std::string id, Progress::TutorialFlags tutorialFlag,
                                       TutorialManager& tutorialManager)
    : TutorialScript(tutorialManager, std::move(id))
    , tutorialFlag_(tutorialFlag) {}

// Asks the manager's flags on each call and keeps no copy, so a flag set elsewhere is seen at
// once.
bool TutorialFlagScript::FlagSet() const { return Manager().Flags().GetFlag(tutorialFlag_); }

void TutorialFlagScript::CompliteAction() { Manager().Flags().SetFlag(tutorialFlag_); }

} // namespace Tarvok::GUI::Tutorial
