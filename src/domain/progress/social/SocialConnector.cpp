/*
 * Moves an account between unknown, known and signed in, storing the id before the state changes
 * so that observers of the state find the matching id.
 */
#include "domain/progress/social/SocialConnector.h"

#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"
#include "framework/save/SavedFields.h"

namespace Tarvok::Progress {

void SocialConnector::SetBinded(std::string userID) {
    userId_ = std::move(userID);
    // Only NotBinded is raised here, so reading a saved id never lowers a Connected account to
    // Binded.
    if (state_.Value() == ConnectorState::NotBinded) state_.Set(ConnectorState::Binded);
}

void SocialConnector::Authentificated(std::string userID) {
    userId_ = std::move(userID);
    state_.Set(ConnectorState::Connected);
}

void SocialConnector::Unbinded() {
    userId_.reset();
    state_.Set(ConnectorState::NotBinded);
}

void SocialConnector::GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.BeginMap();
    // With no known account the id is left out, and Parse then binds nothing.
    if (userId_) writer.WriteString(JSON_USER_ID, *userId_);
    writer.WriteInt(JSON_NETWORK_ID, static_cast<int32_t>(SocialNetwork));
    writer.EndMap();
}

void SocialConnector::Parse(const core::Json& data) {
    if (std::optional<std::string> uid = Nimbra::DataProcess::Saved::Text(data, JSON_USER_ID))
        SetBinded(std::move(*uid));
}

} // namespace Tarvok::Progress
