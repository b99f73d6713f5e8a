/*
 * Groups the pilot's path and achievements into one progress section and hands each call on to the
 * part that needs it. Only the achievements hear that the player is ready, and only the path adds
 * to notification requests.
 */
#include "progress/career/Pilot.h"

#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {

Pilot::Pilot(GameProgress& progress)
    : ProgressComponent(progress, "pilot")
    , path_(progress, *progress.Setup().pilotPath)
    , _achivements(progress, *progress.Setup().achievements) {}

void Pilot::InitNew() {
    path_.InitNew();
    _achivements.InitNew();
}

void Pilot::PlayerReady() { _achivements.PlayerReady(); }

// An entry that is not an object is replaced by an empty one, so both parts are parsed whatever
// the save holds.
void Pilot::Parse(const core::Json& map) {
    const core::Json path = map.Get(JSON_PATH);
    path_.Parse(path.IsObject() ? path : core::Json::NewObject());
    const core::Json achievements = map.Get(JSON_ACHIVEMENTS);
    _achivements.Parse(achievements.IsObject() ? achievements : core::Json::NewObject());
}

void Pilot::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    path_.SaveCustomData(writer, JSON_PATH);
    _achivements.SaveCustomData(writer, JSON_ACHIVEMENTS);
}

void Pilot::PushRequest(NotificationRequest& request) { path_.PushRequest(request); }

} // namespace Tarvok::Progress
