#pragma once
// A per-kind upgrade record: the kind's id with a level and a stage, each an
// observable named after the id ("upgrade.1.level", "upgrade.1.Stage"). The four
// kinds only fix their id. Equipment items keep their own level and tier; these
// records belong to the upgrades section, which the profile does not hold.
#include "core/Object.h"
#include "domain/progress/root/OwnedValue.h"

#include <cstdint>
#include <string>

namespace Tarvok::Progress {

enum class UpgradeID : int32_t {
    MainGun = 1,
    SecondaryGun = 2,
    Missile = 3,
    Armor = 4,
};

class Upgrade : public core::Object {
public:
    explicit Upgrade(Tarvok::Progress::UpgradeID id)
        : id_(id)
        , level_(Key(id, "level"))
        , stage_(Key(id, "Stage")) {}

    Tarvok::Progress::UpgradeID UpgradeID() const { return id_; }
    int Level() const { return level_.Value(); }
    int Stage() const { return stage_.Value(); }
    Nimbra::Common::IObservableValueProvider<int>& LevelObservable() const { return level_.Get(); }
    Nimbra::Common::IObservableValueProvider<int>& StageObservable() const { return stage_.Get(); }

private:
    static std::string Key(Tarvok::Progress::UpgradeID id, const char* what) {
        return "upgrade." + std::to_string(static_cast<int32_t>(id)) + "." + what;
    }

    Tarvok::Progress::UpgradeID id_;
    OwnedValue<int> level_;
    OwnedValue<int> stage_;
};

class MainGun final : public Upgrade {
public:
    MainGun()
        : Upgrade(Tarvok::Progress::UpgradeID::MainGun) {}
};

class SecondarGun final : public Upgrade {
public:
    SecondarGun()
        : Upgrade(Tarvok::Progress::UpgradeID::SecondaryGun) {}
};

class MisssileLauncher final : public Upgrade {
public:
    MisssileLauncher()
        : Upgrade(Tarvok::Progress::UpgradeID::Missile) {}
};

class Armor final : public Upgrade {
public:
    Armor()
        : Upgrade(Tarvok::Progress::UpgradeID::Armor) {}
};

} // namespace Tarvok::Progress
