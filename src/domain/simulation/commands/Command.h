#pragma once
// A small scripted action inside a component's configuration, built from its JSON map
// by behaviour id ("bid") and executed with the component that runs it as sender.
#include "core/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackComponent;
class EntityBack;

enum class BehaviourID : int32_t {
    effect_ShakeCamera = 1,
    effect_ShakeCameraCustom = 2,
    effect_CompleteLevel = 3,
    effect_changeAnimation = 4,
    effect_changeLocalPosition = 5,
    effect_stopMotion = 6,
    effect_volumeExplosion = 7,
    entity_InactivateOwner = 50,
    component_Activator = 100,
    component_Action = 101,
};

std::string BehaviourIDName(BehaviourID id);

class Command {
public:
    virtual ~Command() = default;
    virtual BehaviourID Id() const = 0;
    virtual void Execute(BackComponent& sender) = 0;
    virtual void ProccessLinks(EntityBack&) {}

    // Throws "UnknownCommand" + name for an id without a command.
    static std::unique_ptr<Command> Create(const core::Json& map);
};

// A plain list of commands: {"lst": [command, ...]}.
class CommandsCollection {
public:
    CommandsCollection() = default;
    explicit CommandsCollection(const core::Json& map);
    void Execute(BackComponent& sender);
    void ProccessLinks(EntityBack& ownerEntity);
    bool Empty() const { return _commands.empty(); }

private:
    std::vector<std::unique_ptr<Command>> _commands;
};

} // namespace Tarvok::Battle::BackEnd
