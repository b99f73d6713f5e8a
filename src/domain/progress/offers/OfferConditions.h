#pragma once
// What makes an offer appear: a battle count, a level opened, losses on a level, a
// tutorial flag, five seconds after start, a key pressed, never, or only when code asks. A bound
// trigger lives in the profile and lets go of everything it watches when dropped.
#include "core/Lifeline.h"
#include "core/Ref.h"
#include "domain/progress/features/ProgressFlags.h"

#include <functional>
#include <memory>
#include <string>

namespace Tarvok::Progress {

class ConfigNode;
class GameProgress;

class OfferConditionBinding {
public:
    virtual ~OfferConditionBinding() = default;

protected:
    // Given as the owner of what a binding subscribes to, so no call reaches a binding
    // that has been dropped.
    core::LifeAnchor anchor_;
};

class OfferConditionPrefab : public core::Object {
public:
    using Fire = std::function<void()>;
    // Starts watching; fire runs once the condition holds (perhaps at once). Nothing
    // for a condition that never fires by itself.
    virtual std::unique_ptr<OfferConditionBinding> Bind(GameProgress& progress, Fire fire) const = 0;

    // {"kind":"anyLevelEnded","count"} | {"kind":"levelOpened","level"} |
    // {"kind":"lose","level","count"} | {"kind":"tutorialFlag","flag"} |
    // {"kind":"always"} | {"kind":"never"} | {"kind":"other"} | {"kind":"key","key":"F5"}
    static core::Ref<OfferConditionPrefab> Read(const ConfigNode& node);
};

} // namespace Tarvok::Progress
