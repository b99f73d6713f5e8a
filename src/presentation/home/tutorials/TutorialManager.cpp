/*
 * Decides from the profile's flags which tutorial scripts to create, and binds them to its events.
 * Start replaces the current manager and calls PlayerReady, which rebuilds the script list. The
 * flags are read only during that rebuild, so a flag that changes later does not alter the list by
 * itself.
 */
#include "presentation/home/tutorials/TutorialManager.h"

#include "core/Statics.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/home/tutorials/scripts/FirstFail.h"
#include "presentation/home/tutorials/scripts/FirstStart.h"
#include "presentation/home/tutorials/scripts/InstalEquipmentTutorial.h"
#include "presentation/home/tutorials/scripts/OpenCrateTutorial.h"
#include "presentation/home/tutorials/scripts/SecondFailOrSecondWin.h"
#include "presentation/home/tutorials/scripts/UpgradeEquipmentTutorial.h"

namespace Tarvok::GUI::Tutorial {

using Progress::TutorialFlags;

namespace {

core::Ref<TutorialManager> s_current;
const core::ResetHook kReset([] { TutorialManager::Reset(); });

} // namespace

TutorialManager::TutorialManager(Progress::Features& features)
    : progress_(&features.Progress()) {}

TutorialManager::~TutorialManager() = default;

Progress::GameProgress& TutorialManager::Progress() const { return *progress_.Lock(); }

Progress::ProgressFlags& TutorialManager::Flags() const { return Progress().Features().Flags(); }

void TutorialManager::PlayerReady() { PrepireScipts(); }

void TutorialManager::PrepireScipts() {
    // Dispose must come before the clear, since it walks the list to unsubscribe the scripts.
    Dispose();
    activeScripts_.clear();
    PrepireGameTutorial();
}

void TutorialManager::PrepireGameTutorial() {
    const Progress::ProgressFlags& flags = Flags();
    // Needs both flags clear: a profile that already has FirstFail set skips the first-start
    // script even if FirstStart was never set.
    if (!flags.GetFlag(TutorialFlags::FirstStart) && !flags.GetFlag(TutorialFlags::FirstFail))
        RegisterScript(core::Make<FirstStart>(*this));
    if (!flags.GetFlag(TutorialFlags::FirstFail)) RegisterScript(core::Make<FirstFail>(*this));
    if (!flags.GetFlag(TutorialFlags::EquipmentInstall))
        RegisterScript(core::Make<InstalEquipmentTutorial>(*this));
    if (!flags.GetFlag(TutorialFlags::CrateOpened)) RegisterScript(core::Make<OpenCrateTutorial>(*this));
    if (!flags.GetFlag(TutorialFlags::SecondFail)) RegisterScript(core::Make<SecondFailOrSecondWin>(*this));
    if (!flags.GetFlag(TutorialFlags::EquipmentUpgrade))
        RegisterScript(core::Make<UpgradeEquipmentTutorial>(*this));
}

void TutorialManager::RegisterScript(core::Ref<TutorialScript> script) {
    // Listed before it binds, so Dispose can reach the script from its first subscription on.
    activeScripts_.push_back(script);
    script->BindEvents(Progress());
}

// Leaves the scripts in the list; PrepireScipts empties it separately.
void TutorialManager::Dispose() {
    for (const core::Ref<TutorialScript>& script : activeScripts_)
        script->Dispose();
}

TutorialManager& TutorialManager::Start(Progress::GameProgress& progress) {
    // The old scripts unsubscribe before the new ones bind, so two sets never listen at once.
    Reset();
    s_current = core::Make<TutorialManager>(progress.Features());
    s_current->PlayerReady();
    return *s_current;
}

TutorialManager* TutorialManager::Current() { return s_current.Get(); }

void TutorialManager::Reset() {
    // Moved out first, so Current already returns null while the old scripts are being disposed.
    core::Ref<TutorialManager> old = std::move(s_current);
    s_current.Reset();
    if (old) old->Dispose();
}

} // namespace Tarvok::GUI::Tutorial
