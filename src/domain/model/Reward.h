#pragma once
// The handle a battle keeps of a reward it hands out: the progress defines the kinds
// and builds them from their JSON; the battle only stacks and lists them.
#include "core/Object.h"
#include "core/Ref.h"
#include "core/json/Json.h"

namespace Tarvok::Model {

class Reward : public core::Object {
public:
    virtual bool IsStackable(const Reward& other) const = 0;
    virtual void StackWith(const Reward& other) = 0;
};

class IRewardFactory {
public:
    virtual ~IRewardFactory() = default;
    // A reward from its JSON form; empty when the data names no reward.
    virtual core::Ref<Reward> Create(const core::Json& data) = 0;
};

} // namespace Tarvok::Model
