/*
 * Owns the account connectors and carries their ids through the save. The constructor fills a
 * table indexed by network id, which Parse uses to route each saved entry to its connector.
 * PlayerReady then restores the connectors that are Binded, so parsing has to come first.
 */
#include "domain/progress/social/SocialNetworks.h"

#include "core/json/Json.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/social/PlatformGamesConnector.h"
#include "framework/json/JSON_Writer.h"
#include "framework/save/SavedFields.h"
#include "services/cloud/ISaveGamesClient.h"

namespace Tarvok::Progress {

SocialNetworks::SocialNetworks(GameProgress& progress)
    : ProgressComponent(progress, "social") {
    connectors_.push_back(core::Make<PlatformGamesConnector>(progress.Setup().gamesClient));
    // The table holds plain pointers; connectors_ owns the objects. at() throws if a network id is
    // 15 or more.
    for (const core::Ref<SocialConnector>& connector : connectors_)
        connectorsByID_.at(static_cast<size_t>(connector->SocialNetwork)) = connector.Get();
}

void SocialNetworks::PlayerReady() {
    // Iterates over a copy of the references, so a Restore that changed connectors_ could not
    // upset the loop.
    for (const core::Ref<SocialConnector>& connector : std::vector(connectors_))
        if (connector->State().Value() == ConnectorState::Binded) connector->Restore();
}

void SocialNetworks::Parse(const core::Json& map) {
    namespace Saved = Nimbra::DataProcess::Saved;
    // A connector entry that does not read is damage and leaves its connector unknown.
    const core::Json list = Saved::Array(map, JSON_CONNECTORS);
    for (const core::Json& entry : list.Items()) {
        try {
            const Saved::NoRescue whole;
            if (!entry.IsObject()) Saved::Fail(JSON_CONNECTORS, entry, "a list of objects");
            const int32_t id =
                Saved::Int(entry, SocialConnector::JSON_NETWORK_ID, 0, static_cast<int32_t>(kIdCount) - 1);
            // An id in range but without a connector is skipped and not reported as damage.
            if (SocialConnector* connector = connectorsByID_[static_cast<size_t>(id)])
                connector->Parse(entry);
        } catch (const Nimbra::DataProcess::SavedDataError& failure) {
            // Caught inside the loop, so one bad entry does not stop the ones after it.
            ReadDamaged(std::string("a connector: ") + failure.what());
        }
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
