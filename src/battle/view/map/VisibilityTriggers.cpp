/*
 * Holds what several triggers do once they become visible: switch targets on, change the music,
 * send a metric, show a warning or hold back interstitial ads.
 */
#include "battle/view/map/VisibilityTriggers.h"

#include "battle/view/level/LevelFrontEnd.h"
#include "engine/scene/SceneObject.h"
#include "framework/FApplication.h"
#include "framework/audio/MusicManager.h"
#include "framework/common/TimeManager.h"
#include "framework/statistic/MetricsController.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/InterstatialVideoProvider.h"

#include <stdexcept>
#include <typeinfo>

namespace Tarvok::Battle::FrontEnd {

void ActivateOnBecomeVisible::BecameVisible() {
    for (const core::Weak<core::Object>& t : _targets) {
        core::Object* target = t.Get();
        // A target that has been destroyed since loading is passed over.
        if (!target) continue;
        if (auto* object = dynamic_cast<engine::SceneObject*>(target)) {
            object->SetActive(true);
        } else if (auto* component = dynamic_cast<engine::Component*>(target)) {
            component->SetEnabled(true);
        } else {
            const std::string name = typeid(*target).name();
            // The throw ends the loop, so targets later in the list stay as they were.
            throw std::runtime_error("Cant activate object  " + name + " " + name);
        }
    }
}

void ChangeMusicOnBecomeVisible::BecameVisible() { Nimbra::Common::MusicManager::Play(_music, _valume); }

void SendMetricOnBecomeVisible::BecameVisible() {
    std::vector<Nimbra::Statistic::CustomEventParam> params;
    params.reserve(_params.size());
    for (const SendEvent& p : _params) {
        // A parameter without a value is sent with an empty list of child parameters instead of an
        // empty string.
        if (p.Value.empty())
            params.emplace_back(p.ParamNama, std::vector<Nimbra::Statistic::CustomEventParam>{});
        else
            params.emplace_back(p.ParamNama, p.Value);
    }
    Nimbra::Statistic::MetricsController::LogCustomEvent(_metricEvent, std::move(params));
}

void ShowWarningOnBecomeVisible::BecameVisible() {
    // The trigger's own level comes first, then the current one; with neither, no warning is
    // shown.
    if (LevelFrontEnd* level = Level() ? Level() : LevelFrontEnd::Current())
        level->Host().ShowWarning(_localID);
}

void SuppressInterstatialOnBecomeVisivle::BecameVisible() {
    if (!Nimbra::Advertisement::AdsProvider::HasActive()) return;
    const int32_t now = Nimbra::FApplication::Time().LocalTime();
    // The limit is a point in time, not a duration: at time 1000 with a _suppressTime of 60 it is
    // 1060.
    Nimbra::Advertisement::AdsProvider::active().Interstatial().SuppressUntill(now + _suppressTime);
}

} // namespace Tarvok::Battle::FrontEnd
