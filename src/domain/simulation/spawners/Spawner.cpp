/*
 * Creates entities from a template, either when the countdown in Update runs out or when the
 * component's action fires; both ways meet in Spawn. Spawn places the new entity, lets a subclass
 * finish it through SpawnPostProcess, and then adds it to the level, activates it and hands over
 * the HP modifier and a booster. The jet spawner uses that hook to attach a flight along a shared
 * trajectory, the agent spawner to turn and mark the agent. Modifications rewrite the fields that
 * the constructors filled from JSON.
 */
#include "domain/simulation/spawners/Spawner.h"

#include "core/Log.h"
#include "core/math/Rotation.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/interact/Interractable.h"
#include "domain/simulation/motion/Tweener.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

namespace {
// Reads a number from the start of the text and throws if there is none or if it does not fit T.
// Text after the number is ignored, so "12abc" gives 12.
template <class T>
T ParseValue(const std::string& value, const std::string& path) {
    T v{};
    auto r = std::from_chars(value.data(), value.data() + value.size(), v);
    if (r.ec != std::errc()) throw Core::LoadError("'" + value + "' is not a number for " + path);
    return v;
}
} // namespace

Spawner::Spawner(const Json& root)
    : BackComponent(root)
    , _spawnObjectID(Core::ReadString(root, "sObj"))
    , _spawnCount(Core::ReadInt(root, "cnt", 0))
    , _startDelay(Core::ReadFloat(root, "sdly", 0.0f))
    , _interval(Core::ReadFloat(root, "ival", 0.0f))
    , _isRoot(Core::ReadInt(root, "root", 0) != 0)
    , _HPmodificator(std::fabs(Core::ReadFloat(root, "hp_mod", 1.0f))) {
    // The first timed spawn waits for both values: a delay of 2 and an interval of 3 give 5. A
    // negative sum switches the timer off and leaves spawning to the action.
    _spawnDelay = _interval + _startDelay;
    _handledSpawn = _interval + _startDelay < 0.0f;
}

void Spawner::Update() {
    if (_handledSpawn || _spawnedCount >= _spawnCount) return;
    _spawnDelay -= BackLevel().CurrentInterval.DeltaTime;
    if (_spawnDelay <= 0.0f) Spawn();
}

// Goes past the checks in Update, so an action spawns even when the count is used up. It still
// raises _spawnedCount and pushes the countdown back by one interval.
void Spawner::ActionImplementation() {
    core::Log::Message("Spawn !!!!");
    Spawn();
}

void Spawner::Spawn() {
    // Added, not assigned, so that lateness carries over: a countdown at -0.05 with an interval of
    // 2 continues from 1.95.
    _spawnDelay += _interval;
    ++_spawnedCount;
    LevelBackend& level = BackLevel();
    core::Ref<EntityBack> entity = EntityBack::Create(level, _spawnObjectID);
    BackendObject* root = entity->RootObject();
    // A root spawner adopts the entity at its own origin, so the entity moves with it. Otherwise
    // the world pose is copied once and later moves of the spawner do not matter.
    if (_isRoot) {
        Owner()->AddChild(root);
        root->SetLocalPosition(core::Vec3(0.0f));
        root->SetRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        root->SetLocalPosition(Owner()->WorldPosition());
        root->SetRotation(Owner()->WorldRotation());
    }
    // Comes after the pose is set, so a subclass can replace the rotation.
    SpawnPostProcess(*entity);
    level.AddEntity(entity);
    entity->Activate();
    for (Destroyable* d : entity->GetComponents<Destroyable>())
        d->SetHP(_HPmodificator);
    entity->SetUniqueID(OwnerEntity().UniqID());
    // The slot is the zero-based number of this spawn. The bounds check covers a spawner that got
    // no boosters and action spawns beyond the table.
    const size_t index = static_cast<size_t>(_spawnedCount - 1);
    if (index < _boosters.size() && _boosters[index]) {
        if (auto* source = dynamic_cast<IRewardSource*>(entity->GetComponent<Destroyable>())) {
            source->AddReward(*_boosters[index]);
        }
    }
}

void Spawner::AddReward(IRewardGenerator& generator) {
    if (_spawnCount <= 0) return;
    // The table is made with the first booster, one slot for each planned spawn. It holds bare
    // pointers, so a generator has to live until its spawn has used it.
    if (_boosters.empty()) _boosters.assign(static_cast<size_t>(_spawnCount), nullptr);
    Core::FastRandom random;
    random.SetByTicks();
    _boosters[static_cast<size_t>(random.Range(0, _spawnCount))] = &generator;
    ++bootersAdded;
}

bool Spawner::ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) {
    if (path == "_spawnObject") {
        _spawnObjectID = value;
    } else if (path == "_startDelay") {
        // The value replaces the running countdown as it stands, with no interval added, and its
        // sign chooses again between timer and action.
        _spawnDelay = ParseValue<float>(value, path);
        _handledSpawn = _spawnDelay < 0.0f;
    } else if (path == "_count") {
        _spawnCount = ParseValue<int32_t>(value, path);
    } else if (path == "_interval") {
        _interval = ParseValue<float>(value, path);
    } else if (path == "_HPmodificator") {
        _HPmodificator = std::fabs(ParseValue<float>(value, path));
    } else if (path == "_isRoot") {
        _isRoot = ParseValue<int32_t>(value, path) > 0;
    } else {
        return BackComponent::ApplyModiffication(path, value, link);
    }
    return true;
}

EnemyJetSpawner::EnemyJetSpawner(const Json& root)
    : Spawner(root)
    , _speed(Core::ReadFloat(root, "spd", 0.0f)) {
    Json list = root.Get("trj");
    for (size_t i = 0; i < list.Size(); ++i)
        _initTrajectyoryData.push_back(Core::TrajectorySegmentInitData::Parse(list.At(i)));
}

void EnemyJetSpawner::CustomStartAction() {
    _trajectory = std::make_shared<Core::Trajectory>(_initTrajectyoryData);
}

void EnemyJetSpawner::SpawnPostProcess(EntityBack& spawned) {
    // Covers a spawn that comes before the start action; after that all jets share the one
    // trajectory.
    if (!_trajectory) _trajectory = std::make_shared<Core::Trajectory>(_initTrajectyoryData);
    const int32_t puid = OwnerEntity().GetNextPUID();
    auto move = core::Make<MoveTreajectory>(puid, _trajectory, _speed);
    move->SetType(_isRoot ? TweenerType::Abslute : TweenerType::Relative);
    EntityBack* target = &spawned;
    move->onComplited.Connect([target] { target->Deactivate(); });
    spawned.RootObject()->AddComponent(move);
}

bool EnemyJetSpawner::ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) {
    if (path == "_speed") {
        _speed = ParseValue<float>(value, path);
        return true;
    }
    if (!path.starts_with("_segments.Array")) return Spawner::ApplyModiffication(path, value, link);
    if (path == "_segments.Array.size") {
        // A negative size counts as 0. The size has to be set before the segments, because an
        // index beyond the list is accepted below without effect.
        _initTrajectyoryData.resize(static_cast<size_t>(std::max(ParseValue<int32_t>(value, path), 0)));
        return true;
    }
    const size_t open = path.find('[');
    const size_t close = path.find(']', open);
    if (open == std::string::npos || close == std::string::npos) return true;
    const std::string indexText = path.substr(open + 1, close - open - 1);
    // Stays -1 when the brackets hold no number, and the range check then drops the change. For
    // "_segments.Array.data[2]._length" the text is "2".
    int32_t index = -1;
    std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (index < 0 || static_cast<size_t>(index) >= _initTrajectyoryData.size()) return true;
    auto& segment = _initTrajectyoryData[static_cast<size_t>(index)];
    if (path.ends_with("_type"))
        segment.Type = static_cast<Core::TrajectorySegmentType>(ParseValue<int32_t>(value, path));
    if (path.ends_with("_param")) segment.Param = ParseValue<float>(value, path);
    if (path.ends_with("_length")) segment.Length = ParseValue<float>(value, path);
    return true;
}

// Reports the whole planned number at the start, before the first agent exists.
void AgentSpawner::CustomStartAction() {
    for (int32_t i = 0; i < _spawnCount; ++i)
        BackLevel().PlayerProgress->AgentSpawned();
}

void AgentSpawner::SpawnPostProcess(EntityBack& spawned) {
    spawned.RootObject()->SetRotation(core::Euler(0.0f, 180.0f, 0.0f));
    auto* agent = spawned.GetComponent<InterractableAgent>();
    if (!agent) throw std::runtime_error("Spawned entity mast have InterractableAgent component");
    agent->MarkAsCounted();
}

} // namespace Tarvok::Battle::BackEnd
