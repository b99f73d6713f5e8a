/*
 * Decides when the rating request is due and keeps its schedule in the profile. NeedShowRequest
 * only asks; the caller reports the answer through Later, which moves the next time on, or
 * SetRated, which ends the requests.
 */
#include "domain/progress/metadata/Rate.h"

#include "core/json/Json.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/json/JSON_Writer.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Game {

bool Rate::NeedShowRequest() const {
    if (Rated) return false;
    const auto& chapters = progress_.Journey().Chapters();
    // The second level is read by index below, so a shorter first chapter means no request.
    if (chapters.empty() || chapters[0].Levels().size() < 2) return false;
    const Progress::JourneyLevelProgress& second = *chapters[0].Levels()[1];
    if (!second.Difficuties()[0]->Complited.Value()) return false;
    return Nimbra::FApplication::Time().LocalTime() >= NextRequestTime;
}

int32_t Rate::GetRequestDelay(int skipedCount) {
    const float days = std::pow(1.5f, static_cast<float>(skipedCount));
    const float seconds = days * static_cast<float>(BASIC_NEXT_DELAY);
    // Four skips give 5.0625 days, or 437400 seconds; five give 656100, which is over the limit
    // and becomes 604800. The negated test also catches a result too large for the cast.
    if (!(seconds < static_cast<float>(MAX_NEXT_DELAY))) return MAX_NEXT_DELAY;
    return static_cast<int32_t>(seconds);
}

void Rate::Later() {
    if (Rated) return;
    // The delay uses the count before it is raised, so the first postponement waits one day and
    // the second a day and a half.
    const int64_t next = int64_t{Nimbra::FApplication::Time().LocalTime()} + GetRequestDelay(skipedCount_);
    NextRequestTime = static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
    ++skipedCount_;
    progress_.MarkAsDirty();
}

void Rate::SetRated() {
    Rated = true;
    progress_.MarkAsDirty();
}

void Rate::Save(Nimbra::DataProcess::JSON_Writer& serializer, const char* name) const {
    serializer.BeginMap(name);
    serializer.WriteInt("rated", Rated ? 1 : 0);
    // Load stops at a rated player, so the schedule is not needed then.
    if (!Rated) {
        serializer.WriteInt(JSON_NEXT_TIME, NextRequestTime);
        serializer.WriteInt(JSON_SKIP_COUNT, skipedCount_);
    }
    serializer.EndMap();
}

void Rate::Load(const core::Json& data) {
    Rated = data.Get("rated").AsInt(0) != 0;
    if (Rated) return;
    NextRequestTime = data.Get(JSON_NEXT_TIME).AsInt(0);
    skipedCount_ = std::max(0, data.Get(JSON_SKIP_COUNT).AsInt(0));
}

} // namespace Tarvok::Game
