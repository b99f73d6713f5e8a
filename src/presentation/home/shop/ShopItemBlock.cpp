/*
 * Lays shop cards out in centred rows under a title and shows them one after the other. AddItems
 * appends cards, places the whole list anew and fits the height; Appear then staggers the cards in
 * list order.
 */
#include "presentation/home/shop/ShopItemBlock.h"

#include "framework/common/Timer.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/windows/shop/ShopItem.h"

#include <algorithm>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ShopItem;
using GUI::Helpers::TitleLine;
using GUI::Helpers::TitleLineStyle;

// A short last row is centred by its own count. With a row size of 3, index 4 of 5 cards is in row
// 1 beside one other, and 1 - 0.5 puts it half a column right of the middle. Expects index to be
// from 0 to count - 1.
ShopItemBlock::Place ShopItemBlock::PlaceOf(int index, int count) {
    const int row = index / kRowSize;
    const int rowStart = row * kRowSize;
    const int inRow = std::min(kRowSize, count - rowStart);
    const float column = static_cast<float>(index - rowStart) - static_cast<float>(inRow - 1) * 0.5f;
    return {column * kColumnPoints, static_cast<float>(row) * kRowPoints + kFirstRowTopPoints};
}

// Rounds up, so 4 cards in rows of 3 take 2 rows; no cards leave just the offset above the first
// row.
float ShopItemBlock::HeightFor(int count) {
    const int rows = (count + kRowSize - 1) / kRowSize;
    return static_cast<float>(rows) * kRowPoints + kFirstRowTopPoints;
}

ShopItemBlock::ShopItemBlock(std::string titleLabelID)
    : _titleLabelID(std::move(titleLabelID)) {}

ShopItemBlock::~ShopItemBlock() = default;

void ShopItemBlock::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:760;").SetName("ShopItemBlock");
    _title = UI::New<TitleLine>(TitleLineStyle::LargeGradient, _titleLabelID, true);
    _title->Top(10.0f).AppendTo(*this);
}

void ShopItemBlock::AddItems(const std::vector<core::Ref<ShopItem>>& items) {
    _itemsList.insert(_itemsList.end(), items.begin(), items.end());
    const int count = static_cast<int>(_itemsList.size());
    // Cards from earlier calls are placed again too, since a longer last row shifts its centre.
    for (int i = 0; i < count; ++i) {
        ShopItem& card = *_itemsList[static_cast<size_t>(i)];
        const Place place = PlaceOf(i, count);
        card.Center(place.center).Top(place.top);
        if (!card.parentNode()) card.AppendTo(*this);
    }
    // Replaces the 760 set in SetUp, so AddItems has to come after it.
    Height(HeightFor(count));
}

void ShopItemBlock::Appear() {
    _title->ShowAnimation();
    for (size_t i = 0; i < _itemsList.size(); ++i)
        Nimbra::Common::Timer::Create(
            kStaggerSeconds * static_cast<float>(i),
            [card = core::Weak<ShopItem>(_itemsList[i].Get())] {
                if (ShopItem* c = card.Get(); c && !c->IsRemoved()) c->Appear();
            },
            "show items " + std::to_string(i));
}

} // namespace Tarvok::Emvironments::Base
