#pragma once
// A change the client applies at once and the server confirms later; undone, with
// every later one, when the server rejects it. Instructions ride along with a command
// and apply, confirm, correct and undo pieces of state together with it.
#include "core/json/Json.h"
#include "framework/events/FEvent.h"
#include "framework/json/JSON_Writer.h"

#include <memory>
#include <string>
#include <vector>

namespace Nimbra::Network::ServerApi {

class CommandManager;

enum class CommandType { deferred = 0, immediate = 1 };
enum class CommandExecuteState {
    undefined = -1,
    success = 0,
    alreadyExecuted = 1,
    unknownMethod = 2,
    invalid = 3,
    failed = 4,
    expired = 5,
    fromFurute = 6,
};
const char* ExecuteStateName(CommandExecuteState state);

struct HistoryCorrection {};

class ApiInstruction {
public:
    virtual ~ApiInstruction() = default;
    virtual void Apply() = 0;
    virtual void Confirm(const core::Json& result, CommandManager& commander) = 0;
    virtual void Correct(const HistoryCorrection& correction) = 0;
    virtual void Undo() = 0;
};

class Command {
public:
    Command(std::string name, CommandType type);
    virtual ~Command() = default;

    virtual void Apply() = 0;
    virtual void UndoAction() = 0;
    virtual void Confirm(const core::Json& result, CommandManager& commander) = 0;
    virtual void Correct(const HistoryCorrection& correction) = 0;
    virtual void Fail(CommandExecuteState) {}
    virtual void GetJSON(DataProcess::JSON_Writer& builder) const;

    // Throws std::logic_error "command id already seted" once an id is given.
    Command& SetID(int32_t id);
    void RegisterInstruction(std::shared_ptr<ApiInstruction> instruction);
    void RegisterInstructions(const std::vector<std::shared_ptr<ApiInstruction>>* instructions);
    template <class T>
    std::shared_ptr<T> GetInstruction() const {
        for (const auto& instruction : _instructions)
            if (auto typed = std::dynamic_pointer_cast<T>(instruction)) return typed;
        return nullptr;
    }

    void ApplyCommand();
    void ConfirmCommand(const core::Json& result, CommandManager& commander);
    void CorrectCommand(const HistoryCorrection& correction);
    void Undo();

    const std::string Name;
    const CommandType Type;
    const int32_t ExecuteTime;
    int32_t Id() const { return id_; }
    Events::Multicast<> onUndo;

private:
    std::vector<std::shared_ptr<ApiInstruction>> _instructions;
    int32_t id_ = 0;
};

// Does nothing of its own; useful as a carrier of instructions.
class SimpleCommand : public Command {
public:
    using Command::Command;
    void Apply() override {}
    void UndoAction() override {}
    void Confirm(const core::Json&, CommandManager&) override {}
    void Correct(const HistoryCorrection&) override {}
};

// Takes its whole effect from the server's result.
class UnpredictableCommand : public Command {
public:
    explicit UnpredictableCommand(std::string name)
        : Command(std::move(name), CommandType::immediate) {}
    void Apply() override {}
    void UndoAction() override {}
    void Correct(const HistoryCorrection&) override {}
};

class CommandExecuted : public Events::FEvent {
public:
    explicit CommandExecuted(std::shared_ptr<Command> command)
        : FEvent("CommandExecuted")
        , command(std::move(command)) {}
    std::shared_ptr<Command> command;
};

struct ChangeValueDelta {
    int64_t delta = 0;
    int64_t actualValue = 0;
    ChangeValueDelta() = default;
    ChangeValueDelta(int32_t delta, int64_t actual)
        : delta(delta)
        , actualValue(actual) {}
    void ParseJSON(const core::Json& root);
};

} // namespace Nimbra::Network::ServerApi
