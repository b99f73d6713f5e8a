/*
 * Runs a command and its attached instructions through the same steps: apply, confirm, correct and
 * undo. The instructions go first on apply, while the command's own part goes first in the other
 * three. Instructions keep their order of registration in all of them.
 */
#include "apart/serverapi/Command.h"

#include "framework/FApplication.h"
#include "framework/json/DictionaryExtension.h"

#include <stdexcept>

namespace Nimbra::Network::ServerApi {

const char* ExecuteStateName(CommandExecuteState state) {
    switch (state) {
    case CommandExecuteState::undefined:
        return "undefined";
    case CommandExecuteState::success:
        return "success";
    case CommandExecuteState::alreadyExecuted:
        return "alreadyExecuted";
    case CommandExecuteState::unknownMethod:
        return "unknownMethod";
    case CommandExecuteState::invalid:
        return "invalid";
    case CommandExecuteState::failed:
        return "failed";
    case CommandExecuteState::expired:
        return "expired";
    case CommandExecuteState::fromFurute:
        return "fromFurute";
    }
    return "?";
}

// ExecuteTime is the server time at construction and never changes, however late the command is
// applied or sent.
Command::Command(std::string name, CommandType type)
    : Name(std::move(name))
    , Type(type)
    , ExecuteTime(FApplication::Time().ServerTime()) {
    _instructions.reserve(5);
}

void Command::GetJSON(DataProcess::JSON_Writer& builder) const {
    // Writes bare members, leaving the enclosing object to the caller; an override can call this
    // and add its own.
    builder.WriteInt("id", id_);
    builder.WriteString("name", Name);
    builder.WriteInt("executeTime", ExecuteTime);
}

Command& Command::SetID(int32_t id) {
    // An id of 0 stands for "not given yet", so passing 0 leaves the command still open to a real
    // id.
    if (id_ != 0) throw std::logic_error("command id already seted");
    id_ = id;
    return *this;
}

void Command::RegisterInstruction(std::shared_ptr<ApiInstruction> instruction) {
    // Null is dropped here, which lets the loops below call through the pointers unchecked.
    if (instruction) _instructions.push_back(std::move(instruction));
}

void Command::RegisterInstructions(const std::vector<std::shared_ptr<ApiInstruction>>* instructions) {
    if (!instructions) return;
    for (const auto& instruction : *instructions)
        RegisterInstruction(instruction);
}

void Command::ApplyCommand() {
    for (const auto& instruction : _instructions)
        instruction->Apply();
    Apply();
}

void Command::ConfirmCommand(const core::Json& result, CommandManager& commander) {
    Confirm(result, commander);
    for (const auto& instruction : _instructions)
        instruction->Confirm(result, commander);
}

void Command::CorrectCommand(const HistoryCorrection& correction) {
    Correct(correction);
    for (const auto& instruction : _instructions)
        instruction->Correct(correction);
}

void Command::Undo() {
    // The command's part was applied last, so it is undone first. The instructions are not undone
    // in reverse, so they must not depend on one another's order.
    UndoAction();
    for (const auto& instruction : _instructions)
        instruction->Undo();
    // Raised last, so listeners find the state already restored.
    onUndo.Invoke();
}

void ChangeValueDelta::ParseJSON(const core::Json& root) {
    // A missing field reads as 0 and replaces whatever value was held before.
    delta = DataProcess::DictionaryExtension::GetInt64(root, "delta", 0);
    actualValue = DataProcess::DictionaryExtension::GetInt64(root, "actual", 0);
}

} // namespace Nimbra::Network::ServerApi
