/*
 * Keeps two flag words together with an observable per bit position and holds the two in step.
 * SetFlag changes the word, then the observable, then raises the event; Parse replaces both words
 * and republishes the bits without raising it. Lookups go from a flag's value to a bit position
 * through GetFlagIndex.
 */
#include "domain/progress/features/ProgressFlags.h"

#include "core/json/Json.h"
#include "framework/events/EvensExtention.h"
#include "framework/json/JSON_Writer.h"
#include "framework/save/SavedFields.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace Tarvok::Progress {

ProgressFlags::ProgressFlags() { CreateFlagsData(); }

void ProgressFlags::CreateFlagsData() {
    for (int i = 0; i < FLAGS_COUNT; ++i) {
        // Both sets are filled before first use, since GetFlagData and SetFlag dereference these
        // pointers unchecked.
        tutorialData_[static_cast<size_t>(i)] =
            std::make_unique<OwnedValue<bool>>("flag." + std::to_string(i));
        featureData_[static_cast<size_t>(i)] =
            std::make_unique<OwnedValue<bool>>("flag." + std::to_string(i));
    }
}

int ProgressFlags::GetFlagIndex(uint64_t value) {
    // SecondFail is 8, which has three trailing zero bits, so its index is 3. Zero has no set bit;
    // it is mapped to 64 so that the range check below throws.
    const int index = value == 0 ? 64 : std::countr_zero(value);
    if (index >= FLAGS_COUNT) throw std::out_of_range("flag:" + std::to_string(index));
    return index;
}

bool ProgressFlags::GetFlag(TutorialFlags flag) const {
    const auto bits = static_cast<uint32_t>(flag);
    // Comparing with bits rather than with zero makes a combined value need all its bits: a word
    // of 1 does not satisfy a value of 9.
    return (tutorial_ & bits) == bits;
}

bool ProgressFlags::GetFlag(FeatureFlags flag) const {
    const auto bits = static_cast<uint64_t>(flag);
    return (feature_ & bits) == bits;
}

Nimbra::Common::IObservableValueProvider<bool>& ProgressFlags::GetFlagData(TutorialFlags flag) const {
    return tutorialData_[static_cast<size_t>(GetFlagIndex(static_cast<uint32_t>(flag)))]->Get();
}

Nimbra::Common::IObservableValueProvider<bool>& ProgressFlags::GetFlagData(FeatureFlags flag) const {
    return featureData_[static_cast<size_t>(GetFlagIndex(static_cast<uint64_t>(flag)))]->Get();
}

void ProgressFlags::SetFlag(TutorialFlags flag) {
    // The index is worked out first, so a value without a valid position throws before the word is
    // touched.
    const int index = GetFlagIndex(static_cast<uint32_t>(flag));
    tutorial_ |= static_cast<uint32_t>(flag);
    tutorialData_[static_cast<size_t>(index)]->Set(true);
    // By now the word and the observable both hold the new flag, so a listener may read either
    // one.
    ProgressFlagChanged changed(ProgressFlagScope::Tutorial);
    Nimbra::Events::EvensExtention::Execute(OnFlagChanged, changed);
}

void ProgressFlags::SetFlag(FeatureFlags flag) {
    const int index = GetFlagIndex(static_cast<uint64_t>(flag));
    feature_ |= static_cast<uint64_t>(flag);
    featureData_[static_cast<size_t>(index)]->Set(true);
    ProgressFlagChanged changed(ProgressFlagScope::Feature);
    Nimbra::Events::EvensExtention::Execute(OnFlagChanged, changed);
}

void ProgressFlags::Publish(Bits& bits, uint64_t word) {
    // Clear bits are published as well as set ones, so a loaded word of 9 turns positions 0 and 3
    // true and the rest false.
    for (int i = 0; i < FLAGS_COUNT; ++i)
        bits[static_cast<size_t>(i)]->Set(((word >> i) & 1u) != 0);
}

void ProgressFlags::Parse(const core::Json& data) {
    namespace Saved = Nimbra::DataProcess::Saved;
    tutorial_ = static_cast<uint32_t>(Saved::Int64(data, JSON_TUTORIAL, 0, UINT32_MAX));
    feature_ = static_cast<uint32_t>(Saved::Int64(data, JSON_FEATURE, 0, UINT32_MAX));
    // Publishing waits until both words are assigned, so an observer that calls GetFlag sees the
    // loaded state of either word.
    Publish(tutorialData_, tutorial_);
    Publish(featureData_, feature_);
}

void ProgressFlags::GetJSON(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.WriteInt(JSON_FEATURE, static_cast<int32_t>(static_cast<uint32_t>(feature_)));
    writer.WriteInt(JSON_TUTORIAL, static_cast<int32_t>(tutorial_));
    writer.EndMap();
}

} // namespace Tarvok::Progress
