/*
 * Tracks one network's link state together with the user id behind it. A saved id goes back
 * through SetBinded, so an unlinked connector loads as Binded, while Connected needs a call to
 * Authentificated.
 */
#include "progress/social/SocialConnector.h"

#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"

namespace Tarvok::Progress {

void SocialConnector::SetBinded(std::string userID) {
    userId_ = std::move(userID);
    // A connector that is already Connected keeps its state here; just the id changes.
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
    if (userId_) writer.WriteString(JSON_USER_ID, *userId_);
    writer.WriteInt(JSON_NETWORK_ID, static_cast<int32_t>(SocialNetwork));
    writer.EndMap();
}

void SocialConnector::Parse(const core::Json& data) {
    const core::Json uid = data.Get(JSON_USER_ID);
    if (uid.IsString()) SetBinded(std::string(uid.AsString()));
}

} // namespace Tarvok::Progress
