#pragma once
// Applies commands at once, queues them, sends the oldest ten to the server every 5 s
// (at once for an immediate one) until each is confirmed, and undoes the whole queue,
// newest first, when the server rejects one.
#include "apart/serverapi/Command.h"
#include "core/Lifeline.h"

#include <list>
#include <memory>
#include <mutex>

namespace Nimbra::Network::ServerApi {

class ServerAPI;
class Request;
class ApiResponce;

enum class ServerConnectionState { notConnected = 0, connected = 1, lost = 2, broked = 3 };

class CommandManager {
public:
    static constexpr size_t kBatchSize = 10;
    static constexpr float kBatchSeconds = 5;

    explicit CommandManager(ServerAPI& serverApi);
    ~CommandManager();

    static CommandManager& Create(ServerAPI& serverApi);
    static CommandManager* instance();
    static void Destroy();
    static void UpdateActive(float dT);

    void RegisterCommand(std::shared_ptr<Command> command);
    void Update(float dT);
    void ConfirmCommands();
    void UndoCommands();
    void ApplyCorrection(const HistoryCorrection& correction);
    void SessionRestarted();
    void BindEvents() {}

    size_t WaitingCount();
    int32_t commandID() const { return commandID_; }

private:
    void ExecuteCollback(const ApiResponce& responce);
    void Issue(const std::string& api, const std::string& message, const std::string& stack);

    std::mutex lock_;
    std::list<std::shared_ptr<Command>> commands_;
    ServerConnectionState connectionState_ = ServerConnectionState::connected;
    ServerAPI& serverApi_;
    int32_t commandID_;
    float delay_ = 0;
    // Server replies outlive a request; they end with this manager.
    core::LifeAnchor anchor_;
};

} // namespace Nimbra::Network::ServerApi
