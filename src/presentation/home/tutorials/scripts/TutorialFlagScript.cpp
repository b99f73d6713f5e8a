/*
 * Connects a script's completion to a flag kept by the manager: FlagSet reads it and
 * CompliteAction, the hook Complite calls, sets it.
 */
#include "presentation/home/tutorials/scripts/TutorialFlagScript.h"

#include "domain/progress/features/Features.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/home/tutorials/TutorialManager.h"

namespace Tarvok::GUI::Tutorial {

TutorialFlagScript::TutorialFlagScript(std::string id, Progress::TutorialFlags tutorialFlag,
                                       TutorialManager& tutorialManager)
    : TutorialScript(tutorialManager, std::move(id))
    , tutorialFlag_(tutorialFlag) {}

bool TutorialFlagScript::FlagSet() const { return Manager().Flags().GetFlag(tutorialFlag_); }

// Complite runs this as its last step, after events are unbound and value bindings released, and
// at most once per script object.
void TutorialFlagScript::CompliteAction() { Manager().Flags().SetFlag(tutorialFlag_); }

} // namespace Tarvok::GUI::Tutorial
