/*
 * Turns a trigger or a running timer into volleys on a list of emitters. The list is filled from
 * the entity's JSON links, by AddEmitter or by modifications, and its order decides both the
 * firing turn and the slot a modification addresses. Slots can be null, so the loops check each
 * pointer before use.
 */
#include "domain/simulation/shots/ShotController.h"

#include "core/Log.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/shots/ShotEmitter.h"

#include <charconv>

namespace Tarvok::Battle::BackEnd {

ShotController::ShotController(const Json& root)
    : BackComponent(root)
    , _startDelay(Core::ReadFloat(root, "delay", 0.0f))
    , _volleyType(Core::ReadInt(root, "volley", 0)) {
    BindField("_startDelay", _startDelay);
    BindField("_volleyType", _volleyType);
}

void ShotController::CustomLinkProcess(const Json& root) {
    Json list = root.Get("emitters");
    _emitters.clear();
    for (size_t i = 0; i < list.Size(); ++i) {
        _emitters.push_back(OwnerEntity().GetComponentByPUID<ShotEmitter>(Core::ItemInt(list.At(i), 0)));
    }
}

void ShotController::AddEmitter(ShotEmitter* emitter) {
    if (emitter) _emitters.push_back(emitter);
}

void ShotController::SetDamage(int32_t damage) {
    // Inactive emitters get the damage too, so they carry the right value once they are switched
    // on.
    for (ShotEmitter* e : _emitters)
        if (e) e->SetDamage(damage);
}

void ShotController::Shot() {
    if (_emitters.empty()) return;
    if (_volleyType == static_cast<int32_t>(VolleyType::SameTime)) {
        for (ShotEmitter* e : _emitters)
            if (e && e->IsActive()) e->Shot();
    } else if (_volleyType == static_cast<int32_t>(VolleyType::InTurn)) {
        ShotEmitter* e = _emitters[static_cast<size_t>(emitterIndex) % _emitters.size()];
        if (e && e->IsActive()) e->Shot();
        // The turn advances even when the slot is null or inactive, so that slot costs a silent
        // turn. With 3 emitters, index 4 picks slot 1.
        ++emitterIndex;
    }
}

bool ShotController::ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) {
    constexpr std::string_view kSize = "emitters.Array.size";
    constexpr std::string_view kData = "emitters.Array.data[";
    if (path.starts_with(kSize)) {
        int32_t n = 0;
        // Text that does not parse leaves n at 0, which empties the list. Growing adds null slots
        // that later data entries can fill.
        std::from_chars(value.data(), value.data() + value.size(), n);
        _emitters.resize(static_cast<size_t>(std::max(n, 0)), nullptr);
        return true;
    }
    if (path.starts_with(kData) && path.size() > kData.size()) {
        // A character below '0' wraps to a huge size_t, so the one comparison with 9 rejects
        // characters on both sides of the digits.
        const size_t index = static_cast<size_t>(path[kData.size()] - '0');
        if (index > 9) return false;
        auto* emitter = GetOtherComponent<ShotEmitter>(link.InstanceID, link.ObjectID);
        if (index >= _emitters.size()) _emitters.resize(index + 1, nullptr);
        _emitters[index] = emitter;
        core::Log::Message("Emitter Modif [{}] {}", index, emitter ? "True" : "False");
        return true;
    }
    return BackComponent::ApplyModiffication(path, value, link);
}

IntervalShotController::IntervalShotController(const Json& root)
    : ShotController(root)
    , _interval(Core::ReadFloat(root, "interval", 0.0f))
    , _baseInterval(_interval) {
    BindField("_interval", _interval);
}

void IntervalShotController::Update() {
    if (_interval <= -1.0f) return;
    shotDelay -= BackLevel().CurrentInterval.DeltaTime;
    if (shotDelay <= 0.0f) {
        // Adding the interval keeps the overshoot: a delay of -0.02 with interval 0.5 becomes
        // 0.48, so the average rate holds. Calling Shot rather than Valley matters here, since
        // Valley would overwrite that remainder.
        shotDelay += _interval;
        Shot();
    }
}

void IntervalShotController::Valley() {
    Shot();
    // A volley fired by hand restarts the wait, so the next timed one comes a full interval later.
    shotDelay = _interval;
}

} // namespace Tarvok::Battle::BackEnd
