#pragma once
// What the battle tells the player's progress about the entities it meets: which
// kinds were destroyed (their data flags) and whether a finished interaction was an
// agent's rescue. Achievements count them.
#include "domain/model/ProgressEvent.h"

#include <cstdint>

namespace Tarvok::Model {

class EntityDestroyed final : public ProgressEvent {
public:
    static constexpr int32_t kPlaneFlag = 1024;
    static constexpr int32_t kCannonFlag = 4;
    static constexpr int32_t kBossFlag = 1 << 30;

    explicit EntityDestroyed(int32_t flags)
        : ProgressEvent("EntityDestroyed")
        , Flags(flags) {}
    bool CheckFlag(int32_t flag) const { return (Flags & flag) != 0; }
    int32_t Flags;
};

class EntityInterracted final : public ProgressEvent {
public:
    EntityInterracted(bool isAgent, bool completed)
        : ProgressEvent("EntityInterracted")
        , IsAgent(isAgent)
        , Completed(completed) {}
    bool IsAgent;
    bool Completed;
};

} // namespace Tarvok::Model
