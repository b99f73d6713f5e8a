#pragma once
// The tutorial and feature flag words, with one observable a bit so that equipment
// and offers can wait for a flag, and an event when one is set. Flags are only
// ever set.
#include "domain/progress/root/OwnedValue.h"
#include "framework/events/FEvent.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Nimbra::DataProcess {
class JSON_Writer;
}
namespace core {
class Json;
}

namespace Tarvok::Progress {

enum class TutorialFlags : uint32_t {
    FirstFail = 1,
    EquipmentInstall = 2,
    CrateOpened = 4,
    SecondFail = 8,
    EquipmentUpgrade = 16,
    FirstStart = 32,
};
enum class FeatureFlags : uint64_t { HangarEquipment = 1 };
enum class ProgressFlagScope { Tutorial = 0, Shop = 1, Feature = 2 };

class ProgressFlagChanged : public Nimbra::Events::FEvent {
public:
    explicit ProgressFlagChanged(ProgressFlagScope scope)
        : FEvent("ProgressFlagChanged")
        , scope(scope) {}
    ProgressFlagScope scope;
};

class ProgressFlags {
public:
    static constexpr int FLAGS_COUNT = 32;
    static constexpr const char* JSON_TUTORIAL = "ttr";
    static constexpr const char* JSON_FEATURE = "ftr";

    ProgressFlags();

    // True when every bit of the value is set.
    bool GetFlag(TutorialFlags flag) const;
    bool GetFlag(FeatureFlags flag) const;
    // The observable of the lowest set bit.
    Nimbra::Common::IObservableValueProvider<bool>& GetFlagData(TutorialFlags flag) const;
    Nimbra::Common::IObservableValueProvider<bool>& GetFlagData(FeatureFlags flag) const;
    void SetFlag(TutorialFlags flag);
    void SetFlag(FeatureFlags flag);
    uint32_t TutorialWord() const { return tutorial_; }

    void Parse(const core::Json& data);
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const;

    Nimbra::Events::FEventHandler<ProgressFlagChanged> OnFlagChanged;

private:
    using Bits = std::array<std::unique_ptr<OwnedValue<bool>>, FLAGS_COUNT>;
    static int GetFlagIndex(uint64_t value);
    // One observable for each bit position of both words, named "flag." and the position.
    void CreateFlagsData();
    void Publish(Bits& bits, uint64_t word);

    uint32_t tutorial_ = 0;
    uint64_t feature_ = 0;
    Bits tutorialData_;
    Bits featureData_;
};

} // namespace Tarvok::Progress
