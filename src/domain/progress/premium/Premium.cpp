/*
 * Holds the server time at which the advert-free period ends, and passes it to the setup's
 * callback when a period is set and again when a loaded profile is ready with time left.
 */
#include "domain/progress/premium/Premium.h"

#include "core/json/Json.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/save/SavedFields.h"

#include <algorithm>
#include <limits>

namespace Tarvok::Progress {

Premium::Premium(GameProgress& progress)
    : ProgressComponent(progress, "premium") {}

void Premium::SetNoAdsTime(int32_t untilTime) {
    // Added in 64 bits and capped below: server time 2147483000 plus 1000 seconds gives 2147483647
    // instead of overflowing. A negative length counts as zero.
    const int64_t end = int64_t{Nimbra::FApplication::Time().ServerTime()} + std::max(untilTime, 0);
    adsSuppressEndTime_ =
        std::max<int32_t>(adsSuppressEndTime_,
                          static_cast<int32_t>(std::min<int64_t>(end, std::numeric_limits<int32_t>::max())));
    Suppress();
    MarkAsDirty();
}

void Premium::Suppress() const {
    // The callback is optional; without one the end time is only stored and saved.
    if (Progress().Setup().suppressInterstitials)
        Progress().Setup().suppressInterstitials(adsSuppressEndTime_);
}

void Premium::PlayerReady() {
    if (Nimbra::FApplication::Time().ServerTime() < adsSuppressEndTime_) Suppress();
}

void Premium::Parse(const core::Json& map) {
    namespace Saved = Nimbra::DataProcess::Saved;
    adsSuppressEndTime_ = Saved::AnyInt(map, "noAdsEndTime");
}

void Premium::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.WriteInt("noAdsEndTime", adsSuppressEndTime_);
}

} // namespace Tarvok::Progress
