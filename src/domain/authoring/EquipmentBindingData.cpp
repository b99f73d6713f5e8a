/*
 * Derives an equipment's battle configuration from an authored asset and level, and writes it as
 * JSON. GetConfig builds a temporary inventory item, feeds it level and tier, and asks it for the
 * configuration. Both writers start from that result and share WriteConfig for the map's content,
 * so the two outputs hold the same entries.
 */
#include "domain/authoring/EquipmentBindingData.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/progress/items/ItemEquipment.h"
#include "framework/json/JSON_Writer.h"

#include <stdexcept>

namespace Tarvok::Battle::Authoring {

namespace {
void WriteConfig(Nimbra::DataProcess::JSON_Writer& writer, const Model::EquipmentConfig& config) {
    writer.WriteString(Model::EquipmentConfig::JSON_ENTITY, config.EntityID);
    // The configuration entry is left out entirely when there is no object to write.
    if (config.Config.IsObject())
        writer.WriteRaw(Model::EquipmentConfig::JSON_CONFIG, core::WriteJson(config.Config));
}
} // namespace

int EquipmentBindingData::GetTier(int level) { return level <= 15 ? 1 : level <= 30 ? 2 : 3; }

Model::EquipmentConfig EquipmentBindingData::GetConfig() const {
    if (!Equipment) throw std::runtime_error("EquipmentNotSeted");
    // The reference keeps the new item alive while the plain pointer below is in use.
    core::Ref<Progress::InventoryItem> item = Equipment->BuildItem();
    auto* equipment = dynamic_cast<Progress::ItemEquipment*>(item.Get());
    // An asset that builds some other kind of item fails with the same text as a missing asset.
    if (!equipment) throw std::runtime_error("EquipmentNotSeted");
    core::JsonError error;
    // Level 20 gives {"lvl":20,"tier":2}, which the item must parse before it is asked for its
    // configuration.
    const core::Json data = core::ParseJson(
        "{\"lvl\":" + std::to_string(Level) + ",\"tier\":" + std::to_string(GetTier(Level)) + "}", &error);
    equipment->Parse(data);
    return equipment->GetConfig();
}

void EquipmentBindingData::WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    // Fetched before the map is opened, so a throw leaves the writer untouched.
    const Model::EquipmentConfig config = GetConfig();
    writer.BeginMap();
    WriteConfig(writer, config);
    writer.EndMap();
}

std::string EquipmentBindingData::GetSerializedString() const {
    const Model::EquipmentConfig config = GetConfig();
    std::string text;
    Nimbra::DataProcess::JSON_Writer writer(text);
    writer.BeginDocument();
    writer.BeginMap("data");
    WriteConfig(writer, config);
    writer.EndMap();
    writer.EndDocument();
    return text;
}

} // namespace Tarvok::Battle::Authoring
