#pragma once
// The first start: on a fresh install the run begins in a scripted battle with a
// fixed jet instead of the home; popping that battle puts a new home in place of the
// start-up that has already gone, and the first map view after it hands over the ship
// gift. The battle's result callbacks own the tutorial level, which belongs to no
// chapter and is rebuilt on every first start.
#include "domain/simulation/core/PlayerDefinition.h"
#include "framework/environments/Environment.h"
#include "presentation/home/tutorials/scripts/GiftScript.h"

namespace Nimbra::Environments {
class Transition;
}
namespace Tarvok::Model {
class StartEnvironmentRequest;
}
namespace Tarvok::Progress {
class JourneyLevelProgress;
}

namespace Tarvok::GUI::Tutorial {

class FirstStart : public GiftScript {
public:
    static constexpr Progress::TutorialFlags LINKED_FLAG = Progress::TutorialFlags::FirstStart;
    static constexpr const char* kLevelId = "company_1_TutorialLevel";
    static constexpr const char* kMusic = "battle_2";

    explicit FirstStart(TutorialManager& manager);

    void BindEvents(Progress::GameProgress& gameState) override;
    void UnbindEvents() override;
    void Dispose() override;
    bool IsActive() const override { return true; }

    void StartupRequest(Model::StartEnvironmentRequest& request);
    void EnvironmentTransition(Nimbra::Environments::Transition& transition);
    core::Ref<Progress::JourneyLevelProgress> GetTutorialLevelProgress() const;
    Battle::Core::PlayerDefinition_New GetPlayerDefinition() const;
    bool replaced() const { return _replaced; }

private:
    bool _replaced = false;
    // Only the battle this script started is followed by a new home.
    core::Weak<Nimbra::Environments::Environment> battle_;
};

} // namespace Tarvok::GUI::Tutorial
