/*
 * Passes each step of the section's life on to the pilot path and the achievements, which read and
 * write under separate keys. Only the achievements act on PlayerReady, and only the path asks for
 * notifications.
 */
#include "domain/progress/career/Pilot.h"

#include "domain/progress/root/GameProgress.h"
#include "framework/save/SavedFields.h"

namespace Tarvok::Progress {

// Both configuration pointers in the setup are dereferenced here, so they must be set before a
// Pilot is built.
Pilot::Pilot(GameProgress& progress)
    : ProgressComponent(progress, "pilot")
    , path_(progress, *progress.Setup().pilotPath)
    , _achivements(progress, *progress.Setup().achievements) {}

void Pilot::InitNew() {
    path_.InitNew();
    _achivements.InitNew();
}

void Pilot::PlayerReady() { _achivements.PlayerReady(); }

void Pilot::Parse(const core::Json& map) {
    // An absent part reads as empty; one of another kind is damage.
    path_.Parse(Nimbra::DataProcess::Saved::Object(map, JSON_PATH));
    _achivements.Parse(Nimbra::DataProcess::Saved::Object(map, JSON_ACHIVEMENTS));
}

void Pilot::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    path_.SaveCustomData(writer, JSON_PATH);
    _achivements.SaveCustomData(writer, JSON_ACHIVEMENTS);
}

void Pilot::PushRequest(NotificationRequest& request) { path_.PushRequest(request); }

} // namespace Tarvok::Progress
