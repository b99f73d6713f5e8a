#pragma once
// The configuration of an item: identity, rarity, icons and models, and how to make
// an owned item of its kind. The kinds add their own members.
#include "core/Ref.h"
#include "domain/progress/items/ItemID.h"
#include "domain/progress/items/LazyIcon.h"

#include <string>

namespace Tarvok::Progress {

class InventoryItem;
class ConfigNode;

class InventoryItemPrefab : public core::Object {
public:
    Tarvok::Progress::ItemID ItemID() const { return _itemID; }
    ItemRarity Rariry() const { return _itemRarity; }
    // Texture paths of the packaged icons; the wide icon may be empty.
    const std::string& IconRect() const { return _iconRectData.path; }
    const std::string& IconWide() const { return _iconWideData.path; }
    float IconScale() const { return _iconRectData.Scale(); }
    float IconWideScale() const { return _iconWideData.Scale(); }
    const std::string& ThumbsModel() const { return _thumbsModel; }
    const std::string& CardModel() const { return _cardModel; }
    const std::string& InfoModel() const { return _infoModel; }

    // A new owned item of this configuration: uid 0, tier 1, count 0.
    core::Ref<InventoryItem> BuildItem();

    // Reads the members every configuration has.
    void ReadCommon(const ConfigNode& node);

protected:
    virtual core::Ref<InventoryItem> CreateItem() = 0;

private:
    Tarvok::Progress::ItemID _itemID = Tarvok::Progress::ItemID::none;
    ItemRarity _itemRarity = ItemRarity::Common;
    LazyIcon _iconRectData;
    // Equipment and boosters show a wide icon in slots; other items leave it empty.
    LazyIcon _iconWideData;
    std::string _thumbsModel;
    std::string _cardModel;
    std::string _infoModel;
};

} // namespace Tarvok::Progress
