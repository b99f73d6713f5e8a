/*
 * Builds the commands from the "cmd" entry at construction, resolves their links against the owner
 * entity at link time and passes itself to them as sender on activation.
 */
#pragma once
// Runs its command list each time it becomes active.
#include "domain/simulation/commands/Command.h"
#include "domain/simulation/entities/BackComponent.h"

namespace Tarvok::Battle::BackEnd {

class BahaviourCommandExecuter : public BackComponent {
public:
    TARVOK_COMPONENT_TYPE(Behaviour_CommandExecuter)
    explicit BahaviourCommandExecuter(const Json& root)
        : BackComponent(root)
        , _commands(root.Get("cmd")) {}

protected:
    // Linking has to come before activation: a ComponentActivator has no bindings until then.
    void CustomLinkProcess(const Json&) override { _commands.ProccessLinks(OwnerEntity()); }
    void CustomActivationActions() override { _commands.Execute(*this); }

private:
    CommandsCollection _commands;
};

} // namespace Tarvok::Battle::BackEnd
