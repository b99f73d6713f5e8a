/*
 * Passes loading and saving on to the flags and calls the tutorial hook of the profile's setup if
 * one is set.
 */
#include "domain/progress/features/Features.h"

#include "core/json/Json.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/save/SavedFields.h"

namespace Tarvok::Progress {

Features::Features(GameProgress& progress)
    : ProgressComponent(progress, "features") {}

void Features::PlayerReady() {
    if (Progress().Setup().tutorialStart) Progress().Setup().tutorialStart(Progress());
}

void Features::Parse(const core::Json& map) {
    const core::Json flags = Nimbra::DataProcess::Saved::Object(map, JSON_FLAGS);
    // A missing or empty flags object leaves the current flags as they are instead of publishing
    // zeros.
    if (!flags.Empty()) flags_.Parse(flags);
}

void Features::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    flags_.GetJSON(writer, JSON_FLAGS);
}

} // namespace Tarvok::Progress
