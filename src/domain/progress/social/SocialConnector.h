#pragma once
// An account connector of a games or social service, as the profile keeps it: the
// user id it last knew and whether the player is signed in since the game started.
// The settings' sign-in panel shows the state and calls Login, Restore or Logout.
#include "core/Object.h"
#include "domain/progress/root/OwnedValue.h"

#include <optional>
#include <string>

namespace Nimbra::DataProcess {
class JSON_Writer;
}
namespace core {
class Json;
}

namespace Tarvok::Progress {

// Binded: an account is known but not signed in since the game started.
enum class ConnectorState : int { NotBinded = 0, Binded = 1, Connected = 2 };

enum class SocialID : int { PlatformGames = 1 };

class SocialConnector : public core::Object {
public:
    static constexpr const char* JSON_USER_ID = "uid";
    static constexpr const char* JSON_NETWORK_ID = "nid";

    explicit SocialConnector(SocialID network)
        : SocialNetwork(network) {}

    Nimbra::Common::IObservableValueProvider<ConnectorState>& State() const { return state_.Get(); }
    const std::optional<std::string>& UserID() const { return userId_; }

    void SetBinded(std::string userID);
    void Authentificated(std::string userID);
    void Unbinded();
    void InitNew() { state_.Set(ConnectorState::NotBinded); }
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const;
    void Parse(const core::Json& data);

    virtual void Restore() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;

    const SocialID SocialNetwork;

private:
    std::optional<std::string> userId_;
    OwnedValue<ConnectorState> state_{"conenctorState", ConnectorState::NotBinded};
};

} // namespace Tarvok::Progress
