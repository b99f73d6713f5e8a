#pragma once
// The configuration of an item: identity, rarity, icons and models, and how to make
// an owned item of its kind. The kinds add their own members.
#include "core/Ref.h"
#include "progress/items/ItemID.h"

#include <string>

namespace Tarvok::Progress {

class InventoryItem;
class ConfigNode;

class InventoryItemPrefab : public core::Object {
public:
    Tarvok::Progress::ItemID ItemID() const { return itemID_; }
    ItemRarity Rariry() const { return rarity_; }
    // Texture paths of the packaged icons; the wide icon may be empty.
    const std::string& IconRect() const { return icon_; }
    const std::string& IconWide() const { return wideIcon_; }
    float IconScale() const { return iconScale_ < 0.1f ? 1.0f : iconScale_; }
    const std::string& ThumbsModel() const { return thumbsModel_; }
    const std::string& CardModel() const { return cardModel_; }
    const std::string& InfoModel() const { return infoModel_; }

    // A new owned item of this configuration: uid 0, tier 1, count 0.
    core::Ref<InventoryItem> BuildItem();

    // Reads the members every configuration has.
    void ReadCommon(const ConfigNode& node);

protected:
    virtual core::Ref<InventoryItem> CreateItem() = 0;

private:
    Tarvok::Progress::ItemID itemID_ = Tarvok::Progress::ItemID::none;
    ItemRarity rarity_ = ItemRarity::Common;
    std::string icon_;
    std::string wideIcon_;
    float iconScale_ = 1.0f;
    std::string thumbsModel_;
    std::string cardModel_;
    std::string infoModel_;
};

} // namespace Tarvok::Progress
