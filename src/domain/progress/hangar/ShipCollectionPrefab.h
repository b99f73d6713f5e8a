#pragma once
// The planes of the game from "config/ShipsCollection", in order; the first is the
// one every player starts with. Each has a designer-set uid that saves refer to.
#include "core/Ref.h"
#include "domain/model/ShipCharacteristics.h"
#include "domain/progress/items/LazyIcon.h"
#include "domain/progress/root/ConfigFile.h"

#include <string>
#include <vector>

namespace Tarvok::Progress {

class ShipPrefab : public core::Object {
public:
    int Uid = 0;
    std::string EntityID;
    std::string Name;
    LazyIcon Icon;
    int Tier = 1;
    Model::ShipCharacteristics Characteristics;
};

class ShipCollectionPrefab : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/ShipsCollection";

    // Throws ConfigError: no plane, a repeated uid, a missing member.
    static core::Ref<ShipCollectionPrefab> Load(const ConfigSource& source);
    static core::Ref<ShipCollectionPrefab> FromJson(const core::Json& collection, std::string_view file);

    const std::vector<core::Ref<ShipPrefab>>& ShipPrefabs() const { return ships_; }
    // Throws std::out_of_range naming the uid when no plane has it.
    ShipPrefab& GetShipPrefabData(int uid) const;

private:
    std::vector<core::Ref<ShipPrefab>> ships_;
};

} // namespace Tarvok::Progress
