/*
 * Carries out the single effect of each trigger in its BecameVisible override: switching targets
 * on, or passing the designer's values to the music, metrics, level or advert services. The
 * overrides keep no state of their own between calls. The two naming helpers serve only the error
 * text for a target that can't be switched on.
 */
#include "presentation/battleview/map/VisibilityTriggers.h"

#include "engine/assets/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/FApplication.h"
#include "framework/audio/MusicManager.h"
#include "framework/common/TimeManager.h"
#include "framework/statistic/MetricsController.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/InterstatialVideoProvider.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Tarvok::Battle::FrontEnd {

namespace {

// What the level designer called the target: an object's or asset's own name.
std::string NameOf(const core::Object& target) {
    if (auto* object = dynamic_cast<const engine::SceneObject*>(&target)) return object->Name();
    if (auto* component = dynamic_cast<const engine::Component*>(&target)) return component->Owner().Name();
    if (auto* asset = dynamic_cast<const engine::Asset*>(&target)) return std::string(asset->Name());
    if (auto* material = dynamic_cast<const engine::Material*>(&target)) return material->Name();
    if (auto* texture = dynamic_cast<const engine::Texture*>(&target)) return texture->Name();
    // An object of another kind gives an empty name, so the error then shows only its type.
    return {};
}

// The class's own name, without its namespaces: "Material".
std::string TypeNameOf(const core::Object& target) {
    // typeid on a reference to a polymorphic object yields its runtime class, not core::Object.
    const char* mangled = typeid(target).name();
    int status = 0;
    // The demangler allocates the result with malloc, so it is released with free, after the copy
    // into a string. On failure the raw name is used instead.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Template names stay whole, as the last "::" may lie among the arguments: "a::Box<b::C>"
    // would shrink to "C>". A plain "engine::Material" has its last "::" at 6, loses 8 characters
    // and becomes "Material".
    if (name.find('<') == std::string::npos) {
        if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    }
    return name;
}

} // namespace

void ActivateOnBecomeVisible::BecameVisible() {
    for (const core::Weak<core::Object>& t : _targets) {
        core::Object* target = t.Get();
        // The references are weak, so a target may be gone by now; it is skipped and the rest
        // still switch on.
        if (!target) continue;
        if (auto* object = dynamic_cast<engine::SceneObject*>(target)) {
            object->SetActive(true);
        } else if (auto* component = dynamic_cast<engine::Component*>(target)) {
            component->SetEnabled(true);
        } else {
            // The throw ends the loop: targets earlier in the list are already on, later ones are
            // not reached.
            throw std::runtime_error("Cant activate object  " + NameOf(*target) + " " + TypeNameOf(*target));
        }
    }
}

void ChangeMusicOnBecomeVisible::BecameVisible() { Nimbra::Common::MusicManager::Play(_music, _valume); }

void SendMetricOnBecomeVisible::BecameVisible() {
    std::vector<Nimbra::Statistic::CustomEventParam> params;
    params.reserve(_params.size());
    for (const SendEvent& p : _params) {
        // A parameter without a value is sent with an empty list of nested parameters, not with an
        // empty string.
        if (p.Value.empty())
            params.emplace_back(p.ParamNama, std::vector<Nimbra::Statistic::CustomEventParam>{});
        else
            params.emplace_back(p.ParamNama, p.Value);
    }
    Nimbra::Statistic::MetricsController::LogCustomEvent(_metricEvent, std::move(params));
}

void ShowWarningOnBecomeVisible::BecameVisible() {
    // The trigger's own level comes first, the current one is the fallback; with neither, no
    // warning is shown.
    if (LevelFrontEnd* level = Level() ? Level() : LevelFrontEnd::Current())
        level->Host().ShowWarning(_localID);
}

void SuppressInterstatialOnBecomeVisivle::BecameVisible() {
    // The active provider is fetched only once HasActive has confirmed there is one; otherwise
    // nothing is held back.
    if (!Nimbra::Advertisement::AdsProvider::HasActive()) return;
    const int32_t now = Nimbra::FApplication::Time().LocalTime();
    // The call takes a moment, not a duration: at local time 1000 a _suppressTime of 60 gives
    // 1060.
    Nimbra::Advertisement::AdsProvider::active().Interstatial().SuppressUntill(now + _suppressTime);
}

} // namespace Tarvok::Battle::FrontEnd
