/*
 * Keeps a queue of commands whose effects are already applied locally while the server's verdict
 * is pending. RegisterCommand numbers and queues a command, Update decides when a batch goes out,
 * and ExecuteCollback walks the reply's status array against the front of the queue. A command
 * leaves the queue by being confirmed, reported as already executed, undone, or dropped when the
 * session restarts. The mutex covers the queue, while the commands' apply, confirm, undo and
 * correct steps run outside it, so those steps may call back into the manager without locking it
 * twice.
 */
#include "apart/serverapi/CommandManager.h"

#include "apart/serverapi/ServerAPI.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/statistic/MetricsController.h"

namespace Nimbra::Network::ServerApi {

using DataProcess::DictionaryExtension;
using Statistic::CustomEventParam;
using Statistic::MetricsController;

namespace {
std::unique_ptr<CommandManager> gInstance;
const core::ResetHook kReset([] { gInstance.reset(); });
} // namespace

// Numbering starts above the session's last known id: with a session commandID of 40 the counter
// starts at 45, and the first registered command gets 46.
CommandManager::CommandManager(ServerAPI& serverApi)
    : serverApi_(serverApi)
    , commandID_(serverApi.sessionManager().currentSessionData().commandID + 5) {}

CommandManager::~CommandManager() = default;

// A second call builds the new manager before the old one is destroyed; references and pointers to
// the old one dangle from then on.
CommandManager& CommandManager::Create(ServerAPI& serverApi) {
    gInstance = std::make_unique<CommandManager>(serverApi);
    return *gInstance;
}

CommandManager* CommandManager::instance() { return gInstance.get(); }

void CommandManager::Destroy() { gInstance.reset(); }

void CommandManager::UpdateActive(float dT) {
    if (gInstance) gInstance->Update(dT);
}

void CommandManager::RegisterCommand(std::shared_ptr<Command> command) {
    {
        // Numbering and queueing share one lock, so queue order is also ascending id order. The
        // reply handling relies on this when it drops everything up to a given id.
        std::lock_guard lock(lock_);
        command->SetID(++commandID_);
        // Any value above kBatchSeconds works here: the next Update sees the wait as over and
        // sends without the usual pause.
        if (command->Type == CommandType::immediate) delay_ = 100;
        commands_.push_back(command);
    }
    // Applied after queueing and outside the lock, so a command may register further ones. If it
    // throws, it stays queued under its id and is still sent.
    try {
        command->ApplyCommand();
    } catch (const std::exception&) {}
}

size_t CommandManager::WaitingCount() {
    std::lock_guard lock(lock_);
    return commands_.size();
}

void CommandManager::Update(float dT) {
    delay_ += dT;
    if (connectionState_ != ServerConnectionState::connected || delay_ <= kBatchSeconds) return;
    {
        std::lock_guard lock(lock_);
        // Returning here leaves delay_ running, so after 12 idle seconds a newly registered
        // command goes out on the next Update instead of waiting another 5 s.
        if (commands_.empty()) return;
    }
    delay_ = 0;
    ConfirmCommands();
}

// Copies the front of the queue without removing it, because only a reply may do that. With 13
// commands waiting, the first 10 go out, and they go again if no reply has come by the next batch.
// The writer captures the batch by value, which keeps the commands alive even if the queue is
// emptied meanwhile.
void CommandManager::ConfirmCommands() {
    std::vector<std::shared_ptr<Command>> batch;
    {
        std::lock_guard lock(lock_);
        for (const auto& command : commands_) {
            if (batch.size() == kBatchSize) break;
            batch.push_back(command);
        }
    }
    if (batch.empty()) return;
    RequestParams commands([batch](DataProcess::JSON_Writer& writer) {
        writer.BeginArray("commands");
        for (const auto& command : batch) {
            writer.BeginMap();
            command->GetJSON(writer);
            writer.EndMap();
        }
        writer.EndArray();
    });
    serverApi_.Execute("command.Execute", {std::move(commands)})
        ->callback.Add(Events::Delegate<Request&, const ApiResponce&>(
            &anchor_, [this](Request&, const ApiResponce& responce) { ExecuteCollback(responce); }));
}

void CommandManager::Issue(const std::string& api, const std::string& message, const std::string& stack) {
    MetricsController::LogCustomEvent("issue", CustomEventParam("API", api));
    MetricsController::LogError("API", message, stack);
}

void CommandManager::ExecuteCollback(const ApiResponce& responce) {
    const auto code = static_cast<ApiSystemResponceCode>(responce.stateCode);
    // Only the two codes that concern the commands themselves roll the queue back. Any other
    // failure leaves it untouched, so the same commands go out with a later batch.
    if (responce.stateCode != 0) {
        if (code == ApiSystemResponceCode::command_notExists ||
            code == ApiSystemResponceCode::command_notConsistent)
            UndoCommands();
        return;
    }
    const core::Json status = responce.data.Get("status");
    if (!status.IsArray()) return;
    for (const core::Json& item : status.Items()) {
        // An entry that is no object is replaced by an empty one, so its fields read as the
        // defaults, such as -1 for the state.
        const core::Json entry = item.IsObject() ? item : core::Json::NewObject();
        const auto state = static_cast<CommandExecuteState>(DictionaryExtension::GetInt(entry, "state", -1));
        // Read afresh for each entry, since the previous one may have removed the front command.
        std::shared_ptr<Command> head;
        {
            std::lock_guard lock(lock_);
            if (!commands_.empty()) head = commands_.front();
        }
        if (state == CommandExecuteState::alreadyExecuted) {
            // Example: with 46, 47 and 48 queued and a lastId of 47, the first two are dropped
            // without ConfirmCommand and 48 stays. If the head's id is already above lastId, the
            // entry changes nothing.
            const int32_t lastId = DictionaryExtension::GetInt(entry, "lastId", 0);
            if (head && lastId >= head->Id()) {
                core::Log::Error("В очереди уже исполненая команда {} <= {}", head->Id(), lastId);
                Issue("double execute", "Command already executed", "");
                // The server has these already; left queued they would go out forever.
                std::lock_guard lock(lock_);
                while (!commands_.empty() && commands_.front()->Id() <= lastId)
                    commands_.pop_front();
            }
            continue;
        }
        if (!head) {
            Issue("empty list", "List is empty", "");
            return;
        }
        // One rejection ends the whole reply: the failed command is told first, then it and
        // everything queued behind it are undone, so the remaining entries have nothing left to
        // match.
        if (state != CommandExecuteState::success) {
            head->Fail(state);
            MetricsController::LogCustomEvent(
                "issue",
                CustomEventParam(
                    "API",
                    {CustomEventParam("BackFail", {CustomEventParam(head->Name, ExecuteStateName(state))})}));
            MetricsController::LogError(
                "API", "Command back execute failed " + head->Name + " " + ExecuteStateName(state), "");
            UndoCommands();
            return;
        }
        // Entries must follow queue order, so a confirmation has to name the current head. A
        // missing id reads as 0.
        if (DictionaryExtension::GetInt(entry, "id", 0) != head->Id()) {
            Issue("id missmatch", "Command id mistmatch ", "");
            UndoCommands();
            return;
        }
        {
            // Removed before ConfirmCommand runs, so an exception there is only reported and the
            // next entry meets the next command.
            std::lock_guard lock(lock_);
            commands_.pop_front();
        }
        try {
            head->ConfirmCommand(entry, *this);
        } catch (const std::exception& e) {
            MetricsController::LogCustomEvent(
                "issue", CustomEventParam("API", {CustomEventParam("FrontFail", head->Name)}));
            MetricsController::LogError("API", "Command frontexecute failed " + head->Name + " " + e.what(),
                                        core::StackText());
        }
    }
}

// Takes the whole queue in one swap, so a command registered by an Undo lands in the fresh queue
// and is not undone with the old ones. Going backwards, 48 is undone before 47 and 46, and each
// finds the state it left behind. The id counter is not wound back.
void CommandManager::UndoCommands() {
    std::list<std::shared_ptr<Command>> undone;
    {
        std::lock_guard lock(lock_);
        undone.swap(commands_);
    }
    for (auto it = undone.rbegin(); it != undone.rend(); ++it)
        (*it)->Undo();
}

// Works on a snapshot, oldest first, so a correction may touch the queue; a command that leaves
// the queue meanwhile is still corrected.
void CommandManager::ApplyCorrection(const HistoryCorrection& correction) {
    std::vector<std::shared_ptr<Command>> waiting;
    {
        std::lock_guard lock(lock_);
        waiting.assign(commands_.begin(), commands_.end());
    }
    for (const auto& command : waiting)
        command->CorrectCommand(correction);
}

// Drops the waiting commands without Undo or Fail, before the restart, so none of them is sent in
// the new session.
void CommandManager::SessionRestarted() {
    {
        std::lock_guard lock(lock_);
        commands_.clear();
    }
    serverApi_.Restart();
}

} // namespace Nimbra::Network::ServerApi
