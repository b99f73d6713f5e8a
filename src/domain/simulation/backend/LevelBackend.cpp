/*
 * Builds a battle level from its start data and moves it on by one step per Update. Create makes
 * the object and runs Construct, which loads entities, players, perks and boosters in a fixed
 * order. The level then waits until every player's socket reports ready, runs, and can switch to a
 * pause or to the second-chance offer and back until it ends or fails. Each step first reads the
 * players' requests, then does the work of the current state, and finishes with the camera, the
 * managers and the synchronization.
 */
#include "domain/simulation/backend/LevelBackend.h"

#include "core/Log.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/connection/PlayerSocket.h"
#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/interact/InterractableManager.h"
#include "domain/simulation/perks/Perk.h"
#include "domain/simulation/pickups/BackPickupManager.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "domain/simulation/shots/BackShotManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tarvok::Battle::BackEnd {

namespace {
LevelBackend* g_current = nullptr;
constexpr float kSecondChanceAdvertHp = 0.25f;
constexpr float kSecondChanceInvulnerableSeconds = 3.0f;
} // namespace

LevelBackend* LevelBackend::Current() { return g_current; }

// The start data is kept by pointer and not copied, so it must stay alive while the level uses it;
// Construct, ParseRewards and PrepirePlayers all read through it.
LevelBackend::LevelBackend(const Core::StartLevelData& startData, BattleServices services)
    : _startData(&startData)
    , _services(std::move(services)) {}

LevelBackend::~LevelBackend() {
    // A newer level may already have taken over as current, and destroying the older one must not
    // clear it.
    if (g_current == this) g_current = nullptr;
    Core::EndBattleTicks(this);
}

// Making and constructing are separate steps so that a failed Construct releases a complete
// object: its destructor then resets the current level and ends the battle ticks, which would not
// run after a throw from the constructor.
core::Ref<LevelBackend> LevelBackend::Create(const Core::StartLevelData& startData,
                                             const std::vector<PlayerSocket*>& sockets,
                                             BattleServices services) {
    // Used only in error messages; with no loaded path, level "a1" is reported as
    // "data/levels/a1".
    const std::string where =
        startData.LoadedPath.empty() ? "data/levels/" + startData.LevelID : startData.LoadedPath;
    if (!startData.Config.IsObject())
        throw Core::LoadError(where + ": level file missing or not a JSON object");
    auto level = core::Make<LevelBackend>(startData, std::move(services));
    try {
        level->Construct(sockets);
    } catch (const std::exception& e) {
        // Every standard exception from loading, including the player count mismatch, reaches the
        // caller as a LoadError that names the level.
        throw Core::LoadError(fmt::format("{}: {}", where, e.what()));
    }
    return level;
}

// The order matters. ProcessPerks collects its perks from the players, so PrepirePlayers comes
// before it, and DestributeRewards searches the entities for reward sources, so they must have
// been loaded by then.
void LevelBackend::Construct(const std::vector<PlayerSocket*>& sockets) {
    g_current = this;
    Core::BeginBattleTicks(_startData->StartTicks, this);
    Core::FastRandom::ResetSeedOffset();
    CurrentTime = 0.008f;
    CurrentFrame = 1;
    Build(*_startData);
    // The sink is optional, and calling an empty std::function would throw.
    if (_services.Analytics) _services.Analytics("debug_common", "LevelStarted", LevelID());
    InitSynch();
    InitScrolling(_startData->Config);
    ParseRewards(_startData->Config);
    PrepireEntities();
    PrepirePlayers(sockets);
    ProcessPerks();
    DestributeRewards();
    _camera->Update();
}

void LevelBackend::CreateComponents(const Core::StartLevelData& startData) {
    Level::CreateComponents(startData);
    // Must exist before the next line, which seeds the spread from its start seed.
    _randomizer = std::make_unique<Core::RandomGenerator>();
    _spread.Seed(static_cast<uint32_t>(_randomizer->StartSeed()));
    _camera = std::make_unique<BackCamera>(*this);
    _shotManager = std::make_unique<BackShotManager>(*this);
    _pickups = std::make_unique<BackPickupManager>(*this);
    _collision = std::make_unique<CollisionManager>(*this);
    _interractables = std::make_unique<InterractableManager>(*this);
}

core::Ref<EntityBack> LevelBackend::ParseEntity(const Json& entityJSON) {
    return EntityBack::Create(*this, entityJSON);
}

// Bosses are remembered by id, in the order they are registered.
void LevelBackend::EntityRegistred(EntityBack& entity) {
    if (entity.Flags & EntityFlags::Boss) _bossList.push_back(entity.UniqID());
}

// A level without a Rewards object fails to load, while a missing win reward for the chosen
// difficulty is only logged and leaves the boss reward unset.
void LevelBackend::ParseRewards(const Json& root) {
    CoinsMultypler = Core::ReadFloat(Core::Required(root, "head"), "starsMultypler", 0.0f);
    const Json* rewards = root.Find("Rewards");
    if (!rewards || !rewards->IsObject()) throw Core::LoadError("Rewards not configured");
    _rewardGenerator = std::make_unique<RandomRewardGenerator>(Core::Required(*rewards, "randomData"));
    Json win = Core::Required(*rewards, "winReward");
    static const char* keys[] = {"easy", "medium", "hard", "nmare"};
    const int32_t tier = static_cast<int32_t>(DifficultyTier);
    // Tiers 1 to 4 map to keys 0 to 3, so tier 2 reads "medium"; any other tier gives an empty
    // value and ends in the log message below.
    Json list = tier >= 1 && tier <= 4 ? win.Get(keys[tier - 1]) : Json();
    if (list.IsArray() && !list.Empty()) {
        // Repeated wins cycle through the list: with 3 entries and 7 wins the index is 7 % 3 = 1,
        // the second entry. A negative count is treated as 0.
        const size_t index = static_cast<size_t>(std::max(_startData->WinsCount, 0)) % list.Size();
        _bossReward = std::make_unique<RewardData>(list.At(index));
    } else {
        core::Log::Error("Win reward missed");
    }
}

// Definitions and sockets are paired by index, so both lists must have the same length and order.
void LevelBackend::PrepirePlayers(const std::vector<PlayerSocket*>& sockets) {
    const auto& definitions = _startData->Players;
    if (definitions.size() != sockets.size()) {
        throw std::invalid_argument(
            fmt::format("Length missmatch {} != {}", sockets.size(), definitions.size()));
    }
    PlayerProgress = std::make_unique<Core::LevelProgress>();
    _players.clear();
    for (size_t i = 0; i < definitions.size(); ++i) {
        _players.push_back(std::make_unique<PlayerDataBack>(*this, definitions[i], *sockets[i]));
        PlayerDataBack& player = *_players.back();
        AddEntity(player.PlaneEntity);
        player.PlaneEntity->Activate();
        player.PlayerDest->OnDestroyed.Connect([this] { PlayerDestroyed(); }, this);
        // The handler keeps a reference to the player. It stays valid while the vector grows,
        // because the vector moves the unique_ptr and not the object behind it.
        player.PlayerDest->OfferAdvertising.Connect(
            [this, &player](DestroyablePlayerPlane&) { OfferAdvertisingPlayer(player); }, this);
        ProcessPlanePerks(player);
    }
    playersReady = true;
}

// Runs once per player during setup; perks that do not implement IPlayerPerk are skipped.
void LevelBackend::ProcessPlanePerks(PlayerDataBack& player) {
    for (Perk* perk : player.Perks())
        if (auto* hook = dynamic_cast<IPlayerPerk*>(perk)) hook->ProcessPlayer(player);
}

// Works through the perks of all players, so when two players each carry a level perk, both take
// effect.
void LevelBackend::ProcessPerks() {
    for (Perk* perk : Perks())
        if (auto* hook = dynamic_cast<ILevelPerk*>(perk)) hook->ProcessLevel(*this);
}

std::vector<Perk*> LevelBackend::Perks() const {
    std::vector<Perk*> perks;
    for (const auto& player : _players)
        for (Perk* perk : player->Perks())
            perks.push_back(perk);
    return perks;
}

// Shuffles 14 boosters into a list (5 attack, 5 damage, 4 healing) and hands out up to that many
// rewards among random sources that still have room.
void LevelBackend::DestributeRewards() {
    Core::FastRandom random;
    random.SetByTicks();
    std::vector<BoosterType> list;
    for (int i = 0; i < 5; ++i)
        list.push_back(BoosterType::Attack);
    for (int i = 0; i < 5; ++i) {
        // The upper bound is exclusive, so the added 1 also allows insertion at the very end.
        const int32_t at = random.Range(0, static_cast<int32_t>(list.size()) + 1);
        list.insert(list.begin() + at, BoosterType::Damage);
    }
    for (int i = 0; i < 4; ++i) {
        // Inserting from index 4 on never shifts the first four places, so these hold no healing.
        const int32_t at = random.Range(4, static_cast<int32_t>(list.size()) + 1);
        list.insert(list.begin() + at, BoosterType::Healing);
    }
    std::vector<IRewardSource*> sources;
    for (const auto& entity : _entities) {
        // Bosses take no boosters; every other entity offers each of its components that can hold
        // a reward and is not yet full.
        if (entity->Flags & EntityFlags::Boss) continue;
        for (BackComponent* c : entity->Components()) {
            auto* source = dynamic_cast<IRewardSource*>(c);
            if (source && !source->IsFull()) sources.push_back(source);
        }
    }
    // The generator is a member because the sources are handed a reference to it, not a list of
    // their own.
    _boosterGenerator = std::make_unique<RewardGenerator>(list);
    // One source can be drawn several times until it is full. If three sources take one reward
    // each, the loop stops after three and the other eleven are not placed.
    for (size_t i = 0; i < list.size() && !sources.empty(); ++i) {
        const int32_t pick = random.Range(0, static_cast<int32_t>(sources.size()));
        IRewardSource* source = sources[static_cast<size_t>(pick)];
        source->AddReward(*_boosterGenerator);
        if (source->IsFull()) sources.erase(sources.begin() + pick);
    }
}

void LevelBackend::CustomStartAction() {
    _state = Core::LevelState::WaitPlayers;
    UpdateTimings();
}

void LevelBackend::UpdateTimings() {
    CurrentInterval = Core::UpdateInterval::Current();
    CurrentFrame += CurrentInterval.Steps;
    CurrentTime += CurrentInterval.DeltaTime;
}

// Each change of state also moves frame and time on, even into a pause. A step that resumes from a
// pause therefore advances here and again in UpdateProcess. PlayerProgress is tested because it
// exists only once PrepirePlayers has run.
void LevelBackend::SetState(Core::LevelState state) {
    _state = state;
    // The outcome is decided: the stars shown on the result screen are the stars credited.
    if ((state == Core::LevelState::Ended || state == Core::LevelState::Failed) && PlayerProgress)
        PlayerProgress->CloseStars();
    UpdateTimings();
}

void LevelBackend::Complite() {
    // A late completion must not turn a lost level into a won one, nor end it twice.
    if (_state == Core::LevelState::Failed || _state == Core::LevelState::Ended) return;
    SetState(Core::LevelState::Ended);
}

// One player's request is enough to pause, but play resumes only when nobody asks any more.
// Requests in other states are ignored, so a pause cannot replace the second-chance wait.
void LevelBackend::CheckPauseRequests() {
    if (_state != Core::LevelState::Process && _state != Core::LevelState::Paused) return;
    bool pause = false;
    for (const auto& player : _players)
        pause = pause || player->Socket->Controll.PauseRequest;
    if (_state == Core::LevelState::Process && pause)
        SetState(Core::LevelState::Paused);
    else if (_state == Core::LevelState::Paused && !pause)
        SetState(Core::LevelState::Process);
}

// Runs before the state switch in Update, so an exit choice reaches the plane ahead of the step's
// other work.
void LevelBackend::CheckQuit() {
    for (const auto& player : _players) {
        if (player->Socket->Controll.PlayerChoice ==
            static_cast<uint8_t>(Core::PlayerChoiceValue::exitChoice)) {
            player->PlayerDest->ForcedDestroyPlane();
        }
    }
}

void LevelBackend::CheckPlayerChoice() {
    for (const auto& player : _players) {
        const uint8_t choice = player->Socket->Controll.PlayerChoice;
        if (choice == static_cast<uint8_t>(Core::PlayerChoiceValue::yesChoice) ||
            choice == static_cast<uint8_t>(Core::PlayerChoiceValue::goldChoice)) {
            SetState(Core::LevelState::Process);
            // Choice 1 continues with 0.25, the other accepted choice with the full 1.0; both get
            // the same 3 seconds of immortality.
            player->PlaneComponent->SetHp(choice == 1 ? kSecondChanceAdvertHp : 1.0f);
            player->PlaneComponent->TurnOnImmortal(kSecondChanceInvulnerableSeconds);
        } else if (choice == static_cast<uint8_t>(Core::PlayerChoiceValue::noChoice)) {
            // The frame moves on first, so that the view still receives the plane's end.
            UpdateTimings();
            player->PlayerDest->ForcedDestroyPlane();
        }
        // Passed on in every step of the wait, also while the choice is none of the values handled
        // above.
        PlayerProgress->SetContinueAfterDefeat(choice);
    }
}

// The first loss stops the level for an offer; once DiedBefore is set, the plane is destroyed at
// once. Outside Process nothing happens, so a running offer is not restarted.
void LevelBackend::OfferAdvertisingPlayer(PlayerDataBack& player) {
    if (_state != Core::LevelState::Process) return;
    if (PlayerProgress->DiedBefore) {
        player.PlayerDest->ForcedDestroyPlane();
    } else {
        SetState(Core::LevelState::WaitAdv);
    }
}

// With two players the level fails only when the second plane is gone too. The state check keeps a
// plane lost after the end from turning a won level into a failed one.
void LevelBackend::PlayerDestroyed() {
    if (_state != Core::LevelState::WaitAdv && _state != Core::LevelState::Process) return;
    for (const auto& player : _players)
        if (player->PlayerDest->IsActive()) return;
    SetState(Core::LevelState::Failed);
}

// Takes the interval without adding it, so frame and time stand still until all players are ready.
void LevelBackend::UpdateWaitPlayer() {
    CurrentInterval = Core::UpdateInterval::Current();
    CheckPlayers();
}

// Every player is updated even after one was found not ready. With no players at all, the level
// starts at once.
void LevelBackend::CheckPlayers() {
    bool ready = true;
    for (const auto& player : _players) {
        player->Update();
        ready = ready && player->Socket->Controll.Ready;
    }
    if (ready) SetState(Core::LevelState::Process);
}

// The timings come first because the timeline is driven by the new CurrentTime.
void LevelBackend::UpdateProcess() {
    UpdateTimings();
    UpdateScrolling();
    _timeline.Update(CurrentTime);
    UpdateEntities();
}

// Updates and compacts the list in one pass, keeping its order: for A, B, C with B switched off, C
// moves to slot 1 and the size drops to 2. The loop uses an index and rereads the size, so entries
// appended during an update are visited in the same step. An entity switched off by its own Update
// stays listed until the next step.
void LevelBackend::UpdateEntities() {
    size_t dropped = 0;
    for (size_t i = 0; i < _activeEntities.size(); ++i) {
        EntityBack* entity = _activeEntities[i];
        if (entity->IsActivated()) {
            entity->Update();
            if (dropped) _activeEntities[i - dropped] = _activeEntities[i];
        } else {
            ++dropped;
        }
    }
    _activeEntities.resize(_activeEntities.size() - dropped);
}

void LevelBackend::Update() {
    CheckPauseRequests();
    CheckQuit();
    switch (_state) {
    case Core::LevelState::WaitAdv:
        CheckPlayerChoice();
        break;
    case Core::LevelState::Paused:
        break;
    case Core::LevelState::WaitPlayers:
        UpdateWaitPlayer();
        break;
    // Besides Process this covers Ended and Failed, so the simulation runs on after the outcome is
    // decided.
    default:
        UpdateProcess();
        break;
    }
    _camera->Update();
    // The state is tested again because the switch may have changed it: an offer raised in
    // UpdateProcess stops the managers within the same step.
    if (_state != Core::LevelState::Paused && _state != Core::LevelState::WaitAdv) {
        _shotManager->Update();
        _collision->Update();
        _pickups->Update();
        _interractables->Update();
        OnLevelUpdate.Raise();
    }
    // Runs in every state, also while paused or waiting for a choice.
    UpdateSynchronization();
}

} // namespace Tarvok::Battle::BackEnd
