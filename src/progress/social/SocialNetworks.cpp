/*
 * Owns the social connectors and carries their saved entries to and from the profile. The
 * constructor fills a list that owns them and a table of plain pointers indexed by network id,
 * which Parse uses to route each entry. Once the player is ready, connectors that loading left
 * Binded are asked to restore their session.
 */
#include "progress/social/SocialNetworks.h"

#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"
#include "progress/root/GameProgress.h"
#include "progress/social/PlatformGamesConnector.h"

#include <stdexcept>

namespace Tarvok::Progress {

SocialNetworks::SocialNetworks(GameProgress& progress)
    : ProgressComponent(progress, "social") {
    connectors_.push_back(core::Make<PlatformGamesConnector>(progress.Setup().gamesClient));
    for (const core::Ref<SocialConnector>& connector : connectors_)
        connectorsByID_.at(static_cast<size_t>(connector->SocialNetwork)) = connector.Get();
}

void SocialNetworks::PlayerReady() {
    // Looping over a copy of the list keeps the iteration valid and the connectors alive even if
    // Restore leads to a change in connectors_.
    for (const core::Ref<SocialConnector>& connector : std::vector(connectors_))
        if (connector->State().Value() == ConnectorState::Binded) connector->Restore();
}

void SocialNetworks::Parse(const core::Json& map) {
    const core::Json list = map.Get(JSON_CONNECTORS);
    for (size_t i = 0; i < list.Size(); ++i) {
        const core::Json entry = list.At(i);
        const int64_t id = entry.Get(SocialConnector::JSON_NETWORK_ID).AsInt(0);
        if (id < 0 || id >= static_cast<int64_t>(kIdCount))
            throw std::out_of_range("social connector id " + std::to_string(id) + " outside 0..14");
        // An id in range may still have an empty slot, and its entry is then passed over.
        if (SocialConnector* connector = connectorsByID_[static_cast<size_t>(id)]) connector->Parse(entry);
    }
}

void SocialNetworks::InitNew() {
    for (const core::Ref<SocialConnector>& connector : connectors_)
        connector->InitNew();
}

void SocialNetworks::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.BeginArray(JSON_CONNECTORS);
    for (const core::Ref<SocialConnector>& connector : connectors_)
        connector->GetJSON(writer);
    writer.EndArray();
}

} // namespace Tarvok::Progress
