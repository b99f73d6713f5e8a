#pragma once
// The "consumables" section: stars, gold and the fuel tank. Every change names its
// source or target, goes on the profile's bus and marks the profile dirty. Balances
// never go below zero; an overdraft is clamped and reported.
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/root/OwnedValue.h"
#include "domain/progress/root/ProgressComponent.h"
#include "domain/simulation/core/LevelProgress.h"

#include <string_view>

namespace Tarvok::Progress {

class Consumables : public ProgressComponent {
public:
    explicit Consumables(GameProgress& progress);

    Nimbra::Common::IObservableValueProvider<int>& Stars() const { return stars_.Get(); }
    Nimbra::Common::IObservableValueProvider<int>& Gold() const { return gold_.Get(); }
    FuerState& Fuel() { return fuel_; }

    void AddStars(int delta, std::string_view source);
    void AddGold(int delta, std::string_view source);
    void ReduceStars(int delta, std::string_view target);
    void ReduceGold(int delta, std::string_view target);
    // Where a battle's end screen credits the stars it collected.
    Battle::Core::IStarsSink& StarsSink() { return sink_; }

    void Parse(const core::Json& map) override;
    void InitNew() override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    void PushRequest(NotificationRequest& request) override;
    // The tank reports to the statistics once every section exists.
    void PlayerCreated() override;
    std::string ClassName() const override { return "Tarvok::Progress::Consumables"; }

    // The tank refills before the profile saves, so a refill is written on its tick.
    void EarlyUpdate() override;

private:
    OwnedValue<int> stars_{"stars", 0};
    OwnedValue<int> gold_{"gold", 0};
    FuerState fuel_;

    class Sink final : public Battle::Core::IStarsSink {
    public:
        explicit Sink(Consumables& owner)
            : owner_(owner) {}
        void AddStars(int32_t count, const std::string& source) override { owner_.AddStars(count, source); }

    private:
        Consumables& owner_;
    } sink_{*this};
};

} // namespace Tarvok::Progress
