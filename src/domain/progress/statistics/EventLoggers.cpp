/*
 * Subscribes to the progress bus and turns each event handled here into one analytics event. A
 * handler picks the event name and its own parameters, then passes them to EventLogger::Send,
 * which puts the common group in front and hands the list to MetricsController. The loggers keep
 * no counters, so what they send comes from the event and from the parameter provider at that
 * moment.
 */
#include "domain/progress/statistics/EventLoggers.h"

#include "domain/progress/career/AchievementEvents.h"
#include "domain/progress/career/AchivementData.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/equipment/EquipmentEvents.h"
#include "framework/statistic/MetricsController.h"

namespace Tarvok::Progress {
namespace {
using Nimbra::Statistic::CustomEventParam;

// Both equipment events share this shape and differ only in the last key: "level" for an upgrade,
// "tier" for a reforge.
EventParams EquipmentParams(const ItemEquipment& equipment, const char* key, int value) {
    return {CustomEventParam("item", static_cast<int>(equipment.ItemID())),
            CustomEventParam("itemName", ItemName(equipment.ItemID())), CustomEventParam(key, value)};
}
} // namespace

// The common group is built on each call, so it shows the profile at the moment of sending. params
// is taken by value, which lets its elements be moved out.
void EventLogger::Send(const std::string& event, EventParams params) const {
    EventParams list = paramsProvider_.GetCommonEventParams();
    list.insert(list.end(), std::make_move_iterator(params.begin()), std::make_move_iterator(params.end()));
    Nimbra::Statistic::MetricsController::LogCustomEvent(event, std::move(list));
}

void ConsumablesLogger::RegisterHandlers(ProgressBus& eventBus) {
    // The logger is passed beside the lambda as the handler's owner; the lambda itself captures a
    // bare this and relies on that tie.
    eventBus.RegisterHandler<GoldAdded>(
        {this, [this](GoldAdded& e) { LogEarnCurrence("Gold", e.Delta, e.Source); }});
    eventBus.RegisterHandler<GoldSpended>(
        {this, [this](GoldSpended& e) { LogSpendingCurrence("Gold", e.Delta, e.Target); }});
    eventBus.RegisterHandler<StarsEarned>(
        {this, [this](StarsEarned& e) { LogEarnCurrence("Stars", e.Delta, e.Source); }});
    eventBus.RegisterHandler<StarsSpended>(
        {this, [this](StarsSpended& e) { LogSpendingCurrence("Stars", e.Delta, e.Target); }});
}

void ConsumablesLogger::LogEarnCurrence(const std::string& currency, int delta,
                                        const std::string& source) const {
    // The currency is part of the event name: "Gold" gives "EarnGold" here and "SpentGold" when
    // spending.
    Send("Earn" + currency, {CustomEventParam("Count", delta), CustomEventParam("Source", source)});
}

void ConsumablesLogger::LogSpendingCurrence(const std::string& currency, int delta,
                                            const std::string& target) const {
    Send("Spent" + currency, {CustomEventParam("Count", delta), CustomEventParam("Target", target)});
}

void InventoryLoger::RegisterHandlers(ProgressBus& eventBus) {
    // The handler dereferences Equipment without a check, so whoever raises this event must set
    // it; the same holds for EquipmentReforged.
    eventBus.RegisterHandler<EquipmentUpgraded>({this, [this](EquipmentUpgraded& e) {
                                                     Send("EquipmentUpgraded",
                                                          EquipmentParams(*e.Equipment, "level", e.Level));
                                                 }});
    eventBus.RegisterHandler<EquipmentReforged>({this, [this](EquipmentReforged& e) {
                                                     Send("EquipmentRegorged",
                                                          EquipmentParams(*e.Equipment, "tier", e.Tier));
                                                 }});
}

void PilotLoger::RegisterHandlers(ProgressBus& eventBus) {
    eventBus.RegisterHandler<AchivementsStageTaked>(
        {this, [this](AchivementsStageTaked& e) {
             // The stage is sent by its index and the achievement by its ID.
             Send("ChallengeStageTaked", {CustomEventParam("stage", e.Stage.Index()),
                                          CustomEventParam("achivement", e.Achivement.ID())});
         }});
}

void ShopLogger::RegisterHandlers(ProgressBus& eventBus) {
    eventBus.RegisterHandler<ShopOpened>(
        {this, [this](ShopOpened& e) { Send("ShopOpened", {CustomEventParam("StoreID", e.ShopID)}); }});
}

} // namespace Tarvok::Progress
