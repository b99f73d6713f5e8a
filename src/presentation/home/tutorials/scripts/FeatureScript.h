#pragma once
// A tutorial tied to a feature of the game rather than to a step of the first
// minutes; it carries the feature it introduces.
#include "domain/progress/features/ProgressFlags.h"
#include "presentation/home/tutorials/scripts/TutorialScript.h"

namespace Tarvok::GUI::Tutorial {

class FeatureScript : public TutorialScript {
public:
    FeatureScript(std::string id, Progress::FeatureFlags featureFlag, TutorialManager& tutorialManager)
        : TutorialScript(tutorialManager, std::move(id))
        , featureFlag_(featureFlag) {}

    Progress::FeatureFlags FeatureFlag() const { return featureFlag_; }

private:
    Progress::FeatureFlags featureFlag_;
};

} // namespace Tarvok::GUI::Tutorial
