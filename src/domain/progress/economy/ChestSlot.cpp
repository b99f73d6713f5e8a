/*
 * Opens crates for the player, sells them and keeps the waiting time of timed slots. OpenSingle
 * runs the common sequence and calls the virtual ChestOpened, where a buyable slot gives up one
 * crate and an interval slot starts its next wait. Buying only raises the crate count; opening is
 * a separate step. Changes to a count or a waiting time mark the owning collection dirty, and
 * analytics events are queued to run after the update.
 */
#include "domain/progress/economy/ChestSlot.h"

#include "core/Log.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/root/IProgressPresenter.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/FApplication.h"
#include "framework/statistic/MetricsController.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tarvok::Progress {
namespace {
using Nimbra::FApplication;
using Nimbra::Statistic::CustomEventParam;
using Nimbra::Statistic::MetricsController;

int32_t Now() { return FApplication::Time().LocalTime(); }

// The common parameters are collected now, so the event describes the moment of opening even
// though it is logged later. The event name is kept as a bare pointer and must outlive the queue;
// the callers here pass literals.
void QueueCrateEvent(GameProgress& progress, const char* action, const char* event,
                     std::vector<CustomEventParam> tail) {
    std::vector<CustomEventParam> params = progress.CommonEventParams();
    params.insert(params.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    FApplication::AfterUpdate().Add(
        [event, params = std::move(params)] { MetricsController::LogCustomEvent(event, params); }, action);
}
} // namespace

ChestSlot::ChestSlot(const ChestSlotPrefab& prefab, ChestsCollection& owner)
    : prefab_(&prefab)
    , crate_(core::Make<Chest>(prefab.ChestConfig()))
    , owner_(owner) {}

core::Ref<Reward> ChestSlot::OpenSingle() {
    core::Ref<Reward> drawn = crate_->GetReward();
    CrateOpeningRequest request(*this, drawn);
    try {
        owner_.OnOpeningRequest.Raise(request);
    } catch (const std::exception& failure) {
        // A failing handler does not cost the player the crate: opening goes on with the override
        // if one was already set, otherwise with the drawn reward.
        core::Log::Error("Crate opening handler failed: {}", failure.what());
    }
    // The drawn reward is settled already, but a replacement may not be, and its amount has to be
    // fixed before the card is recorded and shown.
    core::Ref<Reward> result = Settled(request.IsOverrided() ? request.OverridedReward : drawn);
    owner_.Progress().Stat().AddCard(*result);
    ChestOpened();
    QueueCrateEvent(owner_.Progress(), "CrateOpeningRequest.OpenSingle", "CrateOpenSingle",
                    {CustomEventParam("id", crate_->UnifyID()),
                     CustomEventParam("changed", request.IsOverrided() ? 1 : 0)});
    return result;
}

void ChestSlot::ChestOpened() { owner_.Progress().Stat().AddOpenedChest(); }

BuyableSlot::BuyableSlot(const BuyableSlotPrefab& prefab, ChestsCollection& owner)
    : ChestSlot(prefab, owner)
    , prefab_(prefab) {}

// Every refusal comes before the first change, so a false result leaves the count and the wallet
// untouched.
bool BuyableSlot::Buy(int crates) {
    Consumables& wallet = Owner().Progress().Consumables();
    // Multiplied in 64 bits: 50000 times 100000 would overflow an int, and such a purchase is
    // refused instead.
    const int64_t total = int64_t{Price()} * crates;
    if (total > INT32_MAX) return false;
    const auto cost = static_cast<int>(total);
    if (IsGold()) {
        // For gold the presenter decides, and a true answer ends the purchase; stars are simply
        // compared with the balance.
        if (Owner().Progress().Presenter().GoldShortage(cost, wallet.Gold().Value())) return false;
    } else if (wallet.Stars().Value() < cost) {
        return false;
    }
    IncrementCount(crates);
    const std::string target = fmt::format("Crate.{}.{}", Uid(), crates);
    if (IsGold())
        wallet.ReduceGold(cost, target);
    else
        wallet.ReduceStars(cost, target);
    return true;
}

bool BuyableSlot::BuyOne() { return Buy(1); }
bool BuyableSlot::BuyStack() { return Buy(StackSize()); }

// Draws the guaranteed reward first and puts it at a random position. This path raises no opening
// request and does not call ChestOpened, so the whole stack is taken off the count here. The
// caller should check IsReadyToOpenStack, because the count just stops at 0.
std::vector<core::Ref<Reward>> BuyableSlot::OpenStack() {
    const int size = StackSize();
    const int garanted = core::SharedRandom().Range(0, size);
    core::Ref<Reward> garant = Crate().GetReward(StackGarant());
    std::vector<core::Ref<Reward>> rewards;
    rewards.reserve(static_cast<size_t>(size));
    for (int position = 0; position < size; ++position)
        rewards.push_back(position == garanted ? garant : Crate().GetReward());
    DecrementCount(size);
    QueueCrateEvent(Owner().Progress(), "BuyableSlot.OpenStack", "CrateOpenStack",
                    {CustomEventParam("id", Crate().UnifyID())});
    return rewards;
}

// Negative amounts count as 0 and the sum stops at INT32_MAX, so adding never lowers the count.
void BuyableSlot::IncrementCount(int count) {
    const int64_t next = int64_t{count_.Value()} + std::max(count, 0);
    count_.Set(static_cast<int>(std::min<int64_t>(next, INT32_MAX)));
    Owner().MarkAsDirty();
}

void BuyableSlot::DecrementCount(int count) {
    count_.Set(std::max(count_.Value() - std::max(count, 0), 0));
    Owner().MarkAsDirty();
}

void BuyableSlot::ChestOpened() {
    ChestSlot::ChestOpened();
    DecrementCount(1);
}

void BuyableSlot::GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("cnt", count_.Value());
}

// A missing or negative saved count becomes 0.
void BuyableSlot::ParseCustomJSON(const core::Json& data) {
    count_.Set(std::max(data.Get("cnt").AsInt(0), 0));
}

IntervalSlot::IntervalSlot(const IntervalSlotPrefab& prefab, ChestsCollection& owner)
    : ChestSlot(prefab, owner)
    , interval_(prefab.CooldownInterval()) {}

// Compares the clock directly, so it can turn true before Update has set the observable flag.
bool IntervalSlot::IsReadyToOpen() const { return Now() >= readyTime_; }

void IntervalSlot::Update() {
    if (!ready_.Value() && Now() >= readyTime_) ready_.Set(true);
}

void IntervalSlot::ChestOpened() {
    ChestSlot::ChestOpened();
    // Added in 64 bits and capped, so a long interval cannot wrap into the past and make the slot
    // ready at once.
    readyTime_ = static_cast<int32_t>(std::min<int64_t>(int64_t{Now()} + interval_, INT32_MAX));
    ready_.Set(false);
    Owner().MarkAsDirty();
}

void IntervalSlot::GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("rdy", readyTime_);
}

void IntervalSlot::ParseCustomJSON(const core::Json& data) {
    readyTime_ = data.Get("rdy").AsInt(0);
    // A clock set back leaves at most one interval to wait.
    readyTime_ = static_cast<int32_t>(std::min<int64_t>(readyTime_, int64_t{Now()} + interval_));
    if (Now() >= readyTime_) ready_.Set(true);
}

} // namespace Tarvok::Progress
