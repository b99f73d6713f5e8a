#pragma once
// One displayable stat line of an item or a perk: its id, the current value, the
// value after the next upgrade step, and the localized, colour-marked line the
// item windows show. A line may be an ability that unlocks at a tier.
#include "core/Object.h"
#include "core/Ref.h"
#include "domain/model/CharacteristicID.h"
#include "domain/progress/items/ItemID.h"

#include <string>
#include <vector>

namespace Tarvok::Progress {

using Model::CharacteristicID;

// The member name ("Armor_hp"), or the number for a value without one.
std::string CharacteristicName(CharacteristicID id);

class Characteristic : public core::Object {
public:
    static constexpr const char* kTitleColor = "c:fff798;";
    // The line of a characteristic the tables have no template for.
    static constexpr const char* kUnknownKey = "characteristic.unknown";

    explicit Characteristic(CharacteristicID id)
        : Id(id) {}

    // upgrade asks for the preview of the next step; animationProgress (0 to 1) moves
    // the shown value from the current one to the upgraded one.
    virtual std::string GetString(bool upgrade, float animationProgress) const = 0;
    Characteristic& SetAsAbility(ItemTier tier) {
        IsAblility = true;
        Tier = tier;
        return *this;
    }
    static const char* GetPrecisionFormat(int precision);

    const CharacteristicID Id;
    bool IsAblility = false;
    ItemTier Tier = ItemTier::tier_1;

protected:
    // The template "characteristic.<id>" with the value text, or a plain fallback.
    std::string Wrap(const std::string& value) const;
};

class Characteristic_Int final : public Characteristic {
public:
    Characteristic_Int(int current, int upgraded, CharacteristicID id, bool invert = false)
        : Characteristic(id)
        , _currentValue(current)
        , _upgradedValue(upgraded)
        , _invert(invert) {}
    std::string GetString(bool upgrade, float animationProgress) const override;

private:
    int _currentValue, _upgradedValue;
    bool _invert;
};

class Characteristic_Duration final : public Characteristic {
public:
    Characteristic_Duration(int current, int upgraded, CharacteristicID id, bool invert = false)
        : Characteristic(id)
        , _currentDuration(current)
        , _upgradedDiration(upgraded)
        , _invert(invert) {}
    std::string GetString(bool upgrade, float animationProgress) const override;
    // 60 s or less as "45s", longer as "2m 05s".
    static std::string TimeText(int seconds);

private:
    int _currentDuration, _upgradedDiration;
    bool _invert;
};

class Characteristic_Float : public Characteristic {
public:
    static constexpr float THRESHOLD = 0.001f;
    Characteristic_Float(float current, float upgraded, int precision, CharacteristicID id,
                         bool invert = false)
        : Characteristic(id)
        , _currentValue(current)
        , _upgradedValue(upgraded)
        , precision_(precision)
        , _invert(invert) {}
    std::string GetString(bool upgrade, float animationProgress) const override;

protected:
    // The value alone, and the value with its change.
    virtual const char* ValueFormat() const { return "<* c:fff;>{0}</>"; }
    virtual const char* ChangeFormat() const { return "<* c:fff;>{0}</>  {1}{2}</>"; }

private:
    float _currentValue, _upgradedValue;
    int precision_;
    bool _invert;
};

class Characteristic_Persent final : public Characteristic_Float {
public:
    using Characteristic_Float::Characteristic_Float;

protected:
    const char* ValueFormat() const override { return "<* c:fff;>{0}%</>"; }
    const char* ChangeFormat() const override { return "<* c:fff;>{0}%</>  {1}{2}%</>"; }
};

class Characteristic_Tier final : public Characteristic {
public:
    Characteristic_Tier(ItemTier current, ItemTier upgraded, CharacteristicID id)
        : Characteristic(id)
        , _currentTier(current)
        , _upgradedTier(upgraded) {}
    std::string GetString(bool upgrade, float animationProgress) const override;

private:
    ItemTier _currentTier, _upgradedTier;
};

class Characteristic_CustomString final : public Characteristic {
public:
    Characteristic_CustomString(CharacteristicID id, std::string value)
        : Characteristic(id)
        , _value(std::move(value)) {}
    std::string GetString(bool upgrade, float animationProgress) const override;

private:
    std::string _value;
};

class Characteristic_SingleString final : public Characteristic {
public:
    using Characteristic::Characteristic;
    std::string GetString(bool upgrade, float animationProgress) const override;
};

using CharacteristicList = std::vector<core::Ref<Characteristic>>;

} // namespace Tarvok::Progress
