/*
 * Turns stat values into the localized, colour-marked lines of the item windows. Each GetString
 * formats its value, with the remaining change where there is one, and most then pass the text to
 * Wrap, which picks the template by the numeric id or falls back to a plainer line. Whole numbers
 * and durations share IntLine and differ only in how a number becomes text. Nothing here changes a
 * characteristic, so a line can be asked for again at each animation step.
 */
#include "domain/progress/items/Characteristic.h"

#include "framework/localization/Localization.h"

#include <cmath>
#include <fmt/format.h>

namespace Tarvok::Progress {
namespace {
using Nimbra::Common::Localization;

struct NamedId {
    CharacteristicID id;
    const char* name;
};

// Searched from the top by CharacteristicName. An id without a row still works but appears as its
// number in the fallback lines.
constexpr NamedId kNames[] = {
    {CharacteristicID::EqupmentBasicTier, "EqupmentBasicTier"},
    {CharacteristicID::EqupmentBasicLevel, "EqupmentBasicLevel"},
    {CharacteristicID::EqupmentBasicMaxLevel, "EqupmentBasicMaxLevel"},
    {CharacteristicID::WeaponBasicDamage, "WeaponBasicDamage"},
    {CharacteristicID::WeaponBasicRateOfFire, "WeaponBasicRateOfFire"},
    {CharacteristicID::WeaponBasicPiercing, "WeaponBasicPiercing"},
    {CharacteristicID::DroneBayBasicDroneTier, "DroneBayBasicDroneTier"},
    {CharacteristicID::DroneBayBasicRespawnTime, "DroneBayBasicRespawnTime"},
    {CharacteristicID::DroneBayBasicDroneCount, "DroneBayBasicDroneCount"},
    {CharacteristicID::DroneBayAbilityDroneTimer, "DroneBayAbilityDroneTimer"},
    {CharacteristicID::DroneBayAbilityDroneRange, "DroneBayAbilityDroneRange"},
    {CharacteristicID::DroneBayAbilityDronePower, "DroneBayAbilityDronePower"},
    {CharacteristicID::DroneBayAbilityDroneBossAffect, "DroneBayAbilityDroneBossAffect"},
    {CharacteristicID::Armor_hp, "Armor_hp"},
    {CharacteristicID::WeaponMachingunSecondBullet, "WeaponMachingunSecondBullet"},
    {CharacteristicID::WeaponMachingunRicochet, "WeaponMachingunRicochet"},
    {CharacteristicID::WeaponPulseLaserWave, "WeaponPulseLaserWave"},
    {CharacteristicID::WeaponHomingMissileMIRV, "WeaponHomingMissileMIRV"},
    {CharacteristicID::WeaponHomingMissileVolume, "WeaponHomingMissileVolume"},
    {CharacteristicID::WeaponFlexLaserWave, "WeaponFlexLaserWave"},
    {CharacteristicID::WeaponPulseLaserContinues, "WeaponPulseLaserContinues"},
    {CharacteristicID::ArmorDeflectorShield, "ArmorDeflectorShield"},
    {CharacteristicID::SpawnStarsMultypler, "SpawnStarsMultypler"},
    {CharacteristicID::AutoRestore, "AutoRestore"},
    {CharacteristicID::SpeedBoost, "SpeedBoost"},
    {CharacteristicID::HpMultipler, "HpMultipler"},
    {CharacteristicID::InterractAgentSpeed, "InterractAgentSpeed"},
    {CharacteristicID::StarsMultiplier, "StarsMultiplier"},
    {CharacteristicID::BoosterType, "BoosterType"},
    {CharacteristicID::BoosterDuration, "BoosterDuration"},
    {CharacteristicID::ConsumeType, "ConsumeType"},
};

// The key holds the number of the id, not its name, so renumbering the enum would pair stats with
// the wrong templates.
std::string TemplateKey(CharacteristicID id) {
    return fmt::format("characteristic.{}", static_cast<int>(id));
}

// A gain is green with its plus sign, a loss red; an inverted stat swaps the colours.
template <class T>
std::string Prefix(T change, bool invert, T threshold) {
    // Strictly between the two thresholds counts as no change. With the whole-number threshold of
    // 1 only 0 qualifies; with 0.001 tiny float remainders do too.
    if (change < threshold && change > -threshold) return {};
    if (change > 0) return invert ? "<* c:c88;>+" : "<* c:8c8;>+";
    // No sign is added for a loss, because the formatted number brings its own minus.
    return invert ? "<* c:8c8;>" : "<* c:c88;>";
}

std::string Number(float value, int precision) {
    const char* format = Characteristic::GetPrecisionFormat(precision);
    // The digit count comes from the pattern's length: "0.00" has 4 characters, less the "0."
    // makes 2. The plain "0" has no point at index 1 and gives 0 digits, which is also the result
    // for a precision outside 1 to 3.
    const int digits = format[1] == '.' ? static_cast<int>(std::char_traits<char>::length(format)) - 2 : 0;
    return fmt::format("{:.{}f}", value, digits);
}

template <class Text>
std::string IntLine(int current, int upgraded, bool upgrade, float progress, bool invert, Text text) {
    // The part already animated is cut towards zero and the rest stays in d, so the two always add
    // up to the full change. From 10 to 15 at progress 0.5, a is 2 and d is 3, shown as 12 with
    // +3; at progress 1, a is 5 and d is 0.
    const int a = static_cast<int>(static_cast<float>(upgraded - current) * progress);
    const int d = (upgraded - current) - a;
    // The second test keeps the two-part form during a preview even once d has reached 0, so the
    // line keeps its shape at the end of the animation.
    if (d != 0 || (upgrade && upgraded != current))
        return fmt::format("<* c:fff;>{0}</>  {1}{2}</>", text(current + a), Prefix(d, invert, 1), text(d));
    return fmt::format("<* c:fff;>{0}</>", text(current));
}
} // namespace

std::string CharacteristicName(CharacteristicID id) {
    for (const NamedId& named : kNames)
        if (named.id == id) return named.name;
    return std::to_string(static_cast<int>(id));
}

const char* Characteristic::GetPrecisionFormat(int precision) {
    switch (precision) {
    case 1:
        return "0.0";
    case 2:
        return "0.00";
    case 3:
        return "0.000";
    default:
        return "0";
    }
}

std::string Characteristic::Wrap(const std::string& value) const {
    // The two templates take their arguments in different orders: the stat's own one gets the
    // value and then the title colour, the unknown one gets the name and then the value.
    if (Localization::StringExists(TemplateKey(Id)))
        return Localization::GetFormatetString(TemplateKey(Id), value, std::string(kTitleColor));
    // The tables may lack the fallback too: then the built-in line.
    if (Localization::StringExists(kUnknownKey))
        return Localization::GetFormatetString(kUnknownKey, CharacteristicName(Id), value);
    return "Характеристика " + CharacteristicName(Id) + ":  " + value;
}

std::string Characteristic_Int::GetString(bool upgrade, float progress) const {
    return Wrap(IntLine(_currentValue, _upgradedValue, upgrade, progress, _invert,
                        [](int value) { return std::to_string(value); }));
}

std::string Characteristic_Duration::TimeText(int seconds) {
    // Exactly 60 stays "60s" and 61 becomes "1m 01s". IntLine also sends differences through here,
    // and a negative one takes this branch whatever its size: -90 gives "-90s".
    if (seconds <= 60) return fmt::format("{}s", seconds);
    return fmt::format("{}m {:02}s", seconds / 60, seconds % 60);
}

std::string Characteristic_Duration::GetString(bool upgrade, float progress) const {
    return Wrap(IntLine(_currentDuration, _upgradedDiration, upgrade, progress, _invert, &TimeText));
}

std::string Characteristic_Float::GetString(bool upgrade, float progress) const {
    const float change = _upgradedValue - _currentValue;
    // From 1.0 to 1.5 at progress 0.5 the line shows 1.25 and a remaining change of 0.25.
    const float shown = _currentValue + change * progress;
    const float d = change - change * progress;
    // Float arithmetic may leave a tiny remainder where the change should be 0, so d is compared
    // with a threshold.
    const bool quiet = d < THRESHOLD && d > -THRESHOLD;
    // The format strings come from virtual methods, which is how the percent line adds its sign.
    // They are unknown at compile time and therefore need fmt::runtime.
    if ((!upgrade || _upgradedValue == _currentValue) && quiet)
        return Wrap(fmt::format(fmt::runtime(ValueFormat()), Number(_currentValue, precision_)));
    return Wrap(fmt::format(fmt::runtime(ChangeFormat()), Number(shown, precision_),
                            Prefix(d, _invert, THRESHOLD), Number(d, precision_)));
}

std::string Characteristic_Tier::GetString(bool upgrade, float) const {
    auto name = [](ItemTier tier) {
        return Localization::GetString(fmt::format("item.tiername.{}", static_cast<int>(tier)));
    };
    // The current tier is white and a differing one green. Tiers have no steps between them, so
    // the animation progress is ignored.
    auto color = [this](ItemTier tier) { return tier == _currentTier ? "<* c:fff>" : "<* c:8c8>"; };
    if (upgrade && _upgradedTier != _currentTier)
        return Wrap(fmt::format("{0}{1}</>{2} -> {3}</>", color(_currentTier), name(_currentTier),
                                color(_upgradedTier), name(_upgradedTier)));
    return Wrap(fmt::format("{0}{1}</>", color(_currentTier), name(_currentTier)));
}

std::string Characteristic_CustomString::GetString(bool, float) const {
    // The stored value is a localization key, not the text to show.
    const std::string value = fmt::format("<* c:fff;>{0}</>", Localization::GetString(_value));
    // This goes to the template directly, without the fallbacks of Wrap, so an id used here needs
    // its own entry in the tables.
    return Localization::GetFormatetString(TemplateKey(Id), value, std::string(kTitleColor));
}

std::string Characteristic_SingleString::GetString(bool, float) const {
    // The template needs no value; the 0 fills the first place so that the title colour stays the
    // second argument, as in the other templates.
    return Localization::GetFormatetString(TemplateKey(Id), 0, std::string(kTitleColor));
}

} // namespace Tarvok::Progress
