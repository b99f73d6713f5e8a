/*
 * Holds two independent level components. ChangeEquipmentTrigger replaces the first player's
 * equipment with a configured list on entry, once, and raises its action on each entry. TrainVagon
 * turns its owner by summed sine waves whose speed and roll grow for a while after a child's
 * destroyable is destroyed.
 */
#include "domain/simulation/triggers/ChangeEquipmentTrigger.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "core/math/Rotation.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/damage/Destroyable.h"
#include "domain/simulation/player/PlayerDataBack.h"

#include <charconv>
#include <cmath>

namespace Tarvok::Battle::BackEnd {

ChangeEquipmentTrigger::ChangeEquipmentTrigger(const Json& root)
    : Trigger(root, TriggerTargetType::AlliedColliders) {
    Json list = root.Get("cfgList");
    for (size_t i = 0; i < list.Size(); ++i) {
        const Json& item = list.At(i);
        // An item that is not an object becomes an empty config instead of being skipped, so the
        // positions in the list still match the indices used by modifications.
        _configs.push_back(Model::EquipmentConfig::Parse(item.IsObject() ? item : Json::NewObject()));
    }
}

void ChangeEquipmentTrigger::OverAction(Destroyable&) {
    LevelBackend& level = BackLevel();
    // The flag is set only when a player was there to receive the equipment, so an entry without
    // players leaves the swap for a later one.
    if (!_triggered && !level.Players().empty()) {
        PlayerDataBack& player = *level.Players()[0];
        player.DeactivateCurrentEquipmentInProgress();
        for (const auto& config : _configs)
            player.AddEquipmentInProgress(config);
        _triggered = true;
    }
    Action();
}

bool ChangeEquipmentTrigger::ApplyModiffication(const std::string& path, const std::string& value,
                                                Core::Link link) {
    constexpr std::string_view kSize = "_equipments.Array.size";
    constexpr std::string_view kData = "_equipments.Array.data[";
    if (path.starts_with(kSize)) {
        // Stays 0 when the value holds no number, which empties the list.
        int32_t n = 0;
        std::from_chars(value.data(), value.data() + value.size(), n);
        _configs.resize(static_cast<size_t>(std::max(n, 0)));
        return true;
    }
    if (path.starts_with(kData) && path.size() > kData.size()) {
        const int index = path[kData.size()] - '0';
        // An index outside the list is accepted without effect, so the size has to be set first.
        if (index >= 0 && index <= 9 && static_cast<size_t>(index) < _configs.size()) {
            std::string error;
            Json parsed = core::ParseJson(value, &error);
            if (!error.empty()) throw Core::LoadError(path + ": " + error);
            _configs[static_cast<size_t>(index)] = Model::EquipmentConfig::Parse(parsed.Get("data"));
        }
        return true;
    }
    return Trigger::ApplyModiffication(path, value, link);
}

void TrainVagon::CustomStartAction() {
    for (const auto& child : OwnerEntity().Children()) {
        for (Destroyable* d : child->GetComponents<Destroyable>()) {
            d->OnDestroyed.Connect(
                [this] {
                    core::Log::Message("ChildKilled");
                    _childKilledTime = 1.0f;
                },
                this);
        }
    }
    // A random phase, since carriages started together from the same value would sway in step.
    Core::FastRandom random;
    random.SetByTicks();
    _progress = random.NextFloat() * 3.0f;
}

void TrainVagon::Update() {
    const float dt = BackLevel().CurrentInterval.DeltaTime;
    // A kill sets this to 1, which makes k 3. It falls by 0.6 per unit of level time, so k is 2.4
    // after half a unit and back at 1 after about 1.67.
    _childKilledTime -= 0.6f * dt;
    const float k = _childKilledTime > 0.0f ? 2.0f * _childKilledTime + 1.0f : 1.0f;
    // The phase is summed step by step, so a change of k alters the speed of the sway without
    // making the angle jump.
    _progress += k * 2.2f * dt;
    const float p = _progress;
    const float yaw = 0.55f * (std::sin(0.9f * p) + 0.5f * std::sin(1.1f * p) + 0.25f * std::sin(2.3f * p) +
                               0.12f * std::sin(3.4f * p));
    const float roll = k * 1.7f *
                       (1.3f * std::cos(1.3f * p) + 0.5f * std::cos(1.8f * p) + 0.25f * std::cos(2.13f * p) +
                        0.12f * std::cos(3.6f * p));
    Owner()->SetRotation(core::Euler(0.0f, yaw, roll));
}

} // namespace Tarvok::Battle::BackEnd
