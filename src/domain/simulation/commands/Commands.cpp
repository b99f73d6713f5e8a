/*
 * Turns configuration maps into command objects and carries out the shake, completion,
 * deactivation and switching commands. Command::Create picks the class by "bid", and
 * CommandsCollection builds, links and executes its commands in list order. Commands reach the
 * level through the sender they are given, and delayed ones leave an event on the level's
 * timeline. Links have to be processed before execution, since a component switch has nothing to
 * apply until then.
 */
#include "domain/simulation/commands/Commands.h"
#include "domain/simulation/commands/MoreCommands.h"
#include "domain/simulation/motion/AnimatedMove.h"

#include "core/Log.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/core/Spline.h"

namespace Tarvok::Battle::BackEnd {

namespace {

// The curves are parsed once, on the first call, and live until the program ends, so the returned
// reference stays valid. The index isn't checked here: callers must pass 0, 1 or 2.
const Core::Spline& ShakeCurve(int index) {
    static const Core::Spline curves[3] = {
        Core::Spline::Parse(
            "0:0.001342773:7.465367:7.465367;0.04735202:0.2987266:0:0;0.5991822:-0.001590729:-1."
            "216044:-1.216044"),
        Core::Spline::Parse("0:0.001342773:7.465367:7.465367;0.144202:0.5014844:0:0;1.098352:-0.000338573:-0."
                            "4490567:-0.4490567"),
        Core::Spline::Parse("0:0.001342773:7.465367:7.465367;0.2067359:1.003142:0:0;1.483641:0.002897925:-0."
                            "9116582:-0.9116582"),
    };
    return curves[index];
}

} // namespace

std::string BehaviourIDName(BehaviourID id) {
    switch (id) {
    case BehaviourID::effect_ShakeCamera:
        return "effect_ShakeCamera";
    case BehaviourID::effect_ShakeCameraCustom:
        return "effect_ShakeCameraCustom";
    case BehaviourID::effect_CompleteLevel:
        return "effect_CompleteLevel";
    case BehaviourID::effect_changeAnimation:
        return "effect_changeAnimation";
    case BehaviourID::effect_changeLocalPosition:
        return "effect_changeLocalPosition";
    case BehaviourID::effect_stopMotion:
        return "effect_stopMotion";
    case BehaviourID::effect_volumeExplosion:
        return "effect_volumeExplosion";
    case BehaviourID::entity_InactivateOwner:
        return "entity_InactivateOwner";
    case BehaviourID::component_Activator:
        return "component_Activator";
    case BehaviourID::component_Action:
        return "component_Action";
    }
    // Reached for a number outside the enum, which is possible because Create casts whatever
    // integer the map holds. An id of 42 gives "42".
    return std::to_string(static_cast<int32_t>(id));
}

std::unique_ptr<Command> Command::Create(const core::Json& map) {
    const auto id = static_cast<BehaviourID>(Core::ReadInt(map, "bid", 0));
    switch (id) {
    case BehaviourID::effect_ShakeCamera:
        return std::make_unique<EffectShakeCamera>(map);
    case BehaviourID::effect_CompleteLevel:
        return std::make_unique<EffectCompleteLevel>(map);
    case BehaviourID::entity_InactivateOwner:
        return std::make_unique<EntityOwnerDeactivate>(map);
    case BehaviourID::component_Activator:
        return std::make_unique<ComponentActivator>(map);
    case BehaviourID::effect_changeLocalPosition:
        return std::make_unique<EffectChangeLocalPosition>(map);
    case BehaviourID::effect_changeAnimation:
        return std::make_unique<EffectChangeAnimation>(map);
    case BehaviourID::effect_stopMotion:
        return std::make_unique<EffectStopMotion>(map);
    case BehaviourID::effect_volumeExplosion:
        return std::make_unique<EffectVolumeExplosion>(map);
    default:
        // Ids that have a name but no case above end here too: 101 gives
        // "UnknownCommandcomponent_Action", while 0 gives "UnknownCommand0".
        throw Core::LoadError("UnknownCommand" + BehaviourIDName(id));
    }
}

CommandsCollection::CommandsCollection(const core::Json& map) {
    // Get is called only on an object; for anything else the loop works on a default Json.
    core::Json list = map.IsObject() ? map.Get("lst") : core::Json();
    // List order becomes execution order. An unknown id throws out of the constructor, so one bad
    // entry fails the whole collection.
    for (size_t i = 0; i < list.Size(); ++i)
        _commands.push_back(Command::Create(list.At(i)));
}

void CommandsCollection::Execute(BackComponent& sender) {
    for (auto& command : _commands)
        command->Execute(sender);
}

void CommandsCollection::ProccessLinks(EntityBack& ownerEntity) {
    for (auto& command : _commands)
        command->ProccessLinks(ownerEntity);
}

// The number is cast without a check, so a value outside the enum is noticed only when the command
// executes.
EffectShakeCamera::EffectShakeCamera(const core::Json& map)
    : _power(static_cast<ShakePower>(Core::ReadInt(map, "pwr", 0))) {}

void EffectShakeCamera::Execute(BackComponent& sender) {
    // Maps the authored strength to a curve index: 5 is Medium and gives 1. A strength of 3
    // matches nothing, leaves -1, and is logged with no shake added.
    int index = -1;
    if (_power == ShakePower::Small) index = 0;
    if (_power == ShakePower::Medium) index = 1;
    if (_power == ShakePower::Huge) index = 2;
    if (index < 0) {
        core::Log::Error("Unknown shake power {}", static_cast<int32_t>(_power));
        return;
    }
    sender.BackLevel().Camera().AddShake(ShakeCurve(index));
}

EffectCompleteLevel::EffectCompleteLevel(const core::Json& map)
    : _delay(Core::ReadFloat(map, "delay", 0.0f)) {}

// A delay of zero or less completes the level within this call. Otherwise the event is set at the
// current time plus the delay, so 2.5 at time 40 fires at 42.5. The event captures the level and
// not this command, which may be gone by then.
void EffectCompleteLevel::Execute(BackComponent& sender) {
    LevelBackend& level = sender.BackLevel();
    if (_delay > 0.0f) {
        level.Timeline().AddEvent([&level] { level.Complite(); }, level.CurrentTime + _delay);
    } else {
        level.Complite();
    }
}

EntityOwnerDeactivate::EntityOwnerDeactivate(const core::Json& map)
    : _delay(Core::ReadFloat(map, "dly", 0.0f)) {}

// Without a positive delay the entity is deactivated within this call, while the collection is
// still going through its list; the commands after this one are still executed.
void EntityOwnerDeactivate::Execute(BackComponent& sender) {
    _ownerEntity = &sender.OwnerEntity();
    LevelBackend& level = sender.BackLevel();
    if (_delay > 0.0f) {
        // The level owns its entities until it is dropped, so the entity outlives the event;
        // the command itself may not, so the event holds the entity alone.
        EntityBack* owner = _ownerEntity;
        level.Timeline().AddEvent([owner] { owner->Deactivate(); }, level.CurrentTime + _delay);
    } else {
        _ownerEntity->Deactivate();
    }
}

// The bindings need the owner entity to find their components, so they are read here and not in
// the constructor.
void ComponentActivator::ProccessLinks(EntityBack& ownerEntity) {
    _bindings = ReadActivationBindings(Core::RequiredArray(_map, "bind"), ownerEntity);
    // The configuration is let go once read, so the links can be processed only once.
    _map = core::Json();
}

// The sender isn't used: the bindings already hold what is to be switched.
void ComponentActivator::Execute(BackComponent&) { ApplyBindings(_bindings); }

} // namespace Tarvok::Battle::BackEnd
