#pragma once
// Runs the tutorials of one profile. When the player is ready it registers, in a
// fixed order, every tutorial whose flag is still clear; the order is the priority
// on a shared navigation event, since the first script that acts cancels it. It keeps
// every script it registered for the rest of the run, completed or not.
//
// The profile's features section reaches it through the start-up hook wired in the
// application; Start makes the manager of the running profile, replacing an earlier
// one, and Reset drops it with every subscription its scripts still hold.
#include "core/Object.h"
#include "core/Ref.h"

#include <vector>

namespace Tarvok::Progress {
class Features;
class GameProgress;
class ProgressFlags;
} // namespace Tarvok::Progress

namespace Tarvok::GUI::Tutorial {

class TutorialScript;

class TutorialManager : public core::Object {
public:
    explicit TutorialManager(Progress::Features& features);
    ~TutorialManager() override;

    // Throws once the profile is gone.
    Progress::GameProgress& Progress() const;
    Progress::ProgressFlags& Flags() const;

    void PlayerReady();
    void PrepireScipts();
    void PrepireGameTutorial();
    void RegisterScript(core::Ref<TutorialScript> script);
    const std::vector<core::Ref<TutorialScript>>& activeScripts() const { return activeScripts_; }
    // Unsubscribes every script and removes their highlights.
    void Dispose();

    static TutorialManager& Start(Progress::GameProgress& progress);
    static TutorialManager* Current();
    static void Reset();

private:
    core::Weak<Progress::GameProgress> progress_;
    std::vector<core::Ref<TutorialScript>> activeScripts_;
};

} // namespace Tarvok::GUI::Tutorial
