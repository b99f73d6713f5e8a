/*
 * Turns the chest configuration into crates and slot prefabs and rejects bad values while loading.
 * Crates are created first, then their pools are read, then the slots, because pools and slots
 * refer to crates by uid. A slot prefab later acts as a factory: CreateSlot makes the live slot of
 * the matching kind for a ChestsCollection.
 */
#include "domain/progress/economy/ChestsCollectionPrefab.h"

#include "domain/progress/economy/ChestSlot.h"

#include <fmt/format.h>
#include <stdexcept>
#include <unordered_map>

namespace Tarvok::Progress {

void ChestSlotPrefab::ReadCommon(const ConfigNode& node, core::Ref<Tarvok::Progress::ChestConfig> crate) {
    instanceHash_ = node.Int("uid");
    _chestConfig = std::move(crate);
    // The colour is optional; without it the slot keeps the opaque white set in the header.
    if (!node.Has("titleColor")) return;
    const core::Json& color = node.Value().Get("titleColor");
    if (!color.IsArray() || color.Size() != 4) node.Fail("titleColor", "must be an array of four numbers");
    for (size_t i = 0; i < 4; ++i)
        _titleColor[i] = color.At(i).AsFloat(1.0f);
}

void BuyableSlotPrefab::Read(const ConfigNode& node) {
    price_ = node.Int("price");
    // A price of 0 is accepted.
    if (price_ < 0) node.Fail("price", "must not be negative");
    isGold_ = node.Bool("gold", false);
    _bonusStack = node.Int("stack", kDefaultStack);
    // The stack size is what a bought slot's count is compared with for reminders, so it has to be
    // positive.
    if (_bonusStack < 1) node.Fail("stack", "must be at least 1");
    _garantRariry = ReadRarity(node, "garant", ItemRarity::Common);
}

// The class made here matters later: crate rewards and reminders recognise a bought-crates slot by
// a dynamic_cast to BuyableSlot.
core::Ref<ChestSlot> BuyableSlotPrefab::CreateSlot(ChestsCollection& owner) const {
    return core::Make<BuyableSlot>(*this, owner);
}

void IntervalSlotPrefab::Read(const ConfigNode& node) {
    _cooldownInterval = node.Int("cooldown");
    if (_cooldownInterval < 0) node.Fail("cooldown", "must not be negative");
}

core::Ref<ChestSlot> AdaSlotPrefab::CreateSlot(ChestsCollection& owner) const {
    return core::Make<AdsIntervalSlot>(*this, owner);
}

core::Ref<ChestsCollectionPrefab> ChestsCollectionPrefab::Load(const ConfigSource& source,
                                                               const ItemRegistry& items,
                                                               const ShipCollectionPrefab& ships) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath, items, ships);
}

core::Ref<ChestsCollectionPrefab> ChestsCollectionPrefab::FromJson(const core::Json& collection,
                                                                   std::string_view file,
                                                                   const ItemRegistry& items,
                                                                   const ShipCollectionPrefab& ships) {
    auto result = core::Make<ChestsCollectionPrefab>();
    const ConfigNode root(std::string(file), "", collection);
    const std::vector<ConfigNode> crates = root.Array("crates");
    // Borrowed pointers for lookups during this call; the references in _cratesPrefab keep the
    // crates alive.
    std::unordered_map<int32_t, ChestConfig*> byUid;
    for (const ConfigNode& node : crates) {
        auto crate = core::Make<ChestConfig>();
        crate->ReadHead(node);
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated uid shows.
        if (!byUid.emplace(crate->Uid(), crate.Get()).second)
            node.Fail("uid", fmt::format("repeats crate uid {}", crate->Uid()));
        // Kept in the order of the configuration nodes, because the pool pass below pairs crate
        // and node by index.
        result->_cratesPrefab.push_back(crate);
    }
    // Pools are read once every crate exists, so a pool may name any crate.
    const std::function<ChestConfig*(int32_t)> pending = [&byUid](int32_t uid) -> ChestConfig* {
        auto found = byUid.find(uid);
        return found == byUid.end() ? nullptr : found->second;
    };
    // The context points at the local lookup, so it is usable only until this function returns.
    const RewardPrefabContext context{items, &ships, nullptr, &pending};
    for (size_t i = 0; i < crates.size(); ++i)
        result->_cratesPrefab[i]->ReadPools(crates[i], context);

    std::unordered_map<int32_t, bool> slotUids;
    for (const ConfigNode& node : root.Array("slots")) {
        // Goes through the same uid table as the pools. Several slots may name one crate.
        ChestConfig* crate = pending(node.Int("crate"));
        if (!crate) node.Fail("crate", fmt::format("names no crate (uid {})", node.Int("crate")));
        const std::string kind = node.String("kind");
        core::Ref<ChestSlotPrefab> slot;
        // Read isn't virtual, so the fields of a kind are read here, while the concrete type is
        // still known, before the prefab is stored as its base.
        if (kind == "buy") {
            auto buyable = core::Make<BuyableSlotPrefab>();
            buyable->Read(node);
            slot = buyable;
        } else if (kind == "ads") {
            auto ads = core::Make<AdaSlotPrefab>();
            ads->Read(node);
            slot = ads;
        } else {
            node.Fail("kind", "must be \"buy\" or \"ads\"");
        }
        // Shares the crate object already held in _cratesPrefab instead of making a second one.
        slot->ReadCommon(node, core::Ref<ChestConfig>(crate));
        // The uid is set by ReadCommon, so the check for repeats can't come earlier.
        if (!slotUids.emplace(slot->Uid(), true).second)
            node.Fail("uid", fmt::format("repeats slot uid {}", slot->Uid()));
        result->_slotPrefabs.push_back(slot);
    }
    return result;
}

// A linear search that returns null for an unknown uid; loading has ruled out repeats, so at most
// one crate matches.
ChestConfig* ChestsCollectionPrefab::FindCrate(int32_t uid) const {
    for (const core::Ref<ChestConfig>& crate : _cratesPrefab)
        if (crate->Uid() == uid) return crate.Get();
    return nullptr;
}

// For callers that can't go on without the crate: uid 7 with no such crate throws "Unknown crate
// 7".
ChestConfig& ChestsCollectionPrefab::GetCrateData(int32_t uid) const {
    ChestConfig* crate = FindCrate(uid);
    if (!crate) throw std::out_of_range("Unknown crate " + std::to_string(uid));
    return *crate;
}

} // namespace Tarvok::Progress
