/*
 * Runs the handlers registered under a name for the events a server message carries, and keeps the
 * highest id seen so that a repeated event is skipped. Registration fills a map from name to
 * handler list, and ProcessEvents looks each entry up there. The acknowledgement goes out through
 * the ServerAPI after the update, once per batch.
 */
#include "apart/serverapi/ApiEventController.h"

#include "apart/serverapi/ServerAPI.h"
#include "core/Deferred.h"
#include "framework/FApplication.h"
#include "framework/json/DictionaryExtension.h"

namespace Nimbra::Network::ServerApi {

using DataProcess::DictionaryExtension;

ApiEventController::ApiEventController(ServerAPI& serverAPI)
    : serverAPI_(serverAPI) {
    eventsHandlers.reserve(50);
}

void ApiEventController::RegisterEventHandler(const std::string& name, ServerEventHandler handler) {
    eventsHandlers[name].Add(std::move(handler));
}

void ApiEventController::RemoveEventHandler(const std::string& name, const ServerEventHandler& handler) {
    auto found = eventsHandlers.find(name);
    if (found == eventsHandlers.end()) return;
    found->second.Remove(handler);
    if (found->second.Empty()) eventsHandlers.erase(found);
}

void ApiEventController::ProcessEvents(const ApiResponce& responce) {
    if (!responce.events.IsArray()) return;
    int64_t batchHighest = -1;
    // The list is a handle; walk a copy so a handler cannot change it under the loop.
    const core::Json events = responce.events.Clone();
    for (const core::Json& entry : events.Items()) {
        if (!entry.IsObject()) continue;
        const std::string name = DictionaryExtension::GetString(entry, "name");
        core::Json params = entry.Get("params");
        if (!params.IsObject()) params = core::Json::NewObject();
        const int64_t id = DictionaryExtension::GetInt64(entry, "id", 0);
        // With 7 already processed, a batch of 6, 8, -1 and 10 skips 6, runs the rest and
        // acknowledges 10. An entry without an id reads as 0.
        if (id != -1 && id <= maxComplitedEventID_) continue;
        // Raised before the lookup, so an event nobody handles still counts as processed.
        batchHighest = std::max(batchHighest, id);
        auto found = eventsHandlers.find(name);
        if (found == eventsHandlers.end()) continue;
        // Copied: a handler may register or remove handlers of this name.
        const Events::Multicast<const core::Json&> handlers = found->second;
        try {
            handlers.Invoke(params);
        } catch (const std::exception&) {}
    }
    if (batchHighest <= maxComplitedEventID_) return;
    // Stored before the acknowledgement leaves, so the same events arriving again meanwhile are
    // skipped.
    maxComplitedEventID_ = batchHighest;
    FApplication::AfterUpdate().Add(
        core::Weakly(&serverAPI_,
                     [batchHighest](ServerAPI& api) {
                         api.Execute("system.eventProcessed", {RequestParams("processedID", batchHighest)});
                     }),
        "");
}

} // namespace Nimbra::Network::ServerApi
