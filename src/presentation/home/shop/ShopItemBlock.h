#pragma once
// A titled block of pack cards laid out in rows of three, 384 points apart and
// 550 points a row; a last, shorter row is centred on its own. The block is as tall
// as its rows, the last one included.
#include "ui/elements/Rect.h"

#include <string>
#include <vector>

namespace Tarvok::GUI::Components {
class ShopItem;
}
namespace Tarvok::GUI::Helpers {
class TitleLine;
}

namespace Tarvok::Emvironments::Base {

class ShopItemBlock : public Nimbra::UI::Chain<ShopItemBlock, Nimbra::UI::Rect> {
public:
    static constexpr int kRowSize = 3;
    static constexpr float kColumnPoints = 384.0f;
    static constexpr float kRowPoints = 550.0f;
    static constexpr float kFirstRowTopPoints = 200.0f;
    static constexpr float kStaggerSeconds = 0.05f;

    struct Place {
        float center;
        float top;
    };
    // Where card i of n sits, and how tall a block of n cards is.
    static Place PlaceOf(int index, int count);
    static float HeightFor(int count);

    explicit ShopItemBlock(std::string titleLabelID);
    ~ShopItemBlock() override;

    void AddItems(const std::vector<core::Ref<GUI::Components::ShopItem>>& items);
    virtual void Appear();

    const std::vector<core::Ref<GUI::Components::ShopItem>>& itemsList() const { return _itemsList; }
    GUI::Helpers::TitleLine& title() const { return *_title.Get(); }

protected:
    void SetUp() override;

private:
    std::string _titleLabelID;
    core::Ref<GUI::Helpers::TitleLine> _title;
    std::vector<core::Ref<GUI::Components::ShopItem>> _itemsList;
};

} // namespace Tarvok::Emvironments::Base
