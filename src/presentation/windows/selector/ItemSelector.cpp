/*
 * Builds the selector window and fills it with rows from its source. SetUp makes the frame, calls
 * CreateItems and registers the window for the back key; Appear then fades the frame in, and
 * OnRemove takes the back-key entry out again. A booster row can ask for a rebuild through its
 * OnItemRemove callback, which leads to BoostersListChanged and from there to CreateItems once
 * more.
 */
#include "presentation/windows/selector/ItemSelector.h"

#include "core/Deferred.h"
#include "engine/render/Texture.h"
#include "framework/FApplication.h"
#include "framework/environments/Environment.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/selector/BoosterSelectorItem.h"
#include "presentation/windows/selector/SelectorItem.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/ScreenSized.h"
#include "ui/elements/Metrics.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

ItemSelector::ItemSelector(std::string localStringID, std::shared_ptr<IItemsSource> source,
                           Processors processors)
    : titleLocalStringID(std::move(localStringID))
    , _source(std::move(source))
    , _processors(std::move(processors)) {}

ItemSelector::~ItemSelector() = default;

void ItemSelector::SetUp() {
    QuadApi::SetUp();
    ZIndex(kDepth);
    Style("size:100%;").SetName("SelectorWindow").AppendToRoot();
    // The background, title and bottom line start at opacity 0 and stay unseen until Appear is
    // called. The back button and the rows are given no such start value here.
    _background = UI::New<UI::TexturedRect>()
                      ->Style("size:100%;opacity:0;")
                      .SetName("Background")
                      .AppendTo(*this)
                      .Ref();
    if (auto texture = Nimbra::UI::LoadScreenPicture("ui/menu.back")) _background->SetTexture(texture);
    _titleLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Points(80), UI::TextAlign::center, UI::TextVAlign::middle)
            ->Style("width:100%;height:80;top:265;center:0;z-index:5;opacity:0;")
            .SetName("ItemNameTitle")
            .AppendTo(*this)
            .Ref();
    // The white block is put in front of the looked-up text by a function, so it need not be part
    // of the localized string.
    _titleLabel->SetTextByID(titleLocalStringID,
                             [](const std::string& text) { return "<* c:fff;>█</> " + text; });
    _bottomLine = UI::New<UI::TexturedRect>()
                      ->SetSprite(UI::Atlas::Sprite("main", "window.h.line"), UI::SpriteSetMode::textureOnly)
                      .Style("center:0;bottom:350;width:1170;height:10;opacity:0;")
                      .SetName("bottomLine")
                      .AppendTo(*this)
                      .Ref();
    _backButton = UI::New<BottomBackButton>();
    _backButton->Style("left:-21;bottom:125;z-index:10;").AppendTo(*this);
    _backButton->SetAction(core::Weakly(this, [](ItemSelector& self) { self.Close(); }));
    _scrollingZone = UI::New<UI::ScrollingZoneVertical>()
                         ->Style("top:392;center:0;width:100%;height:1780;")
                         .SetName("scrolling zone")
                         .AppendTo(*this)
                         .Ref();
    CreateItems();
    // Without environments the window gets no back-key entry and sends no navigation event; the
    // back button still closes it.
    if (Nimbra::FApplication::HasEnvironments()) {
        if (auto* env = Nimbra::FApplication::Environments().Current()) {
            // Remembered together with the ID, because the entry must be removed from the
            // environment that issued it, even if another one is current by then.
            escapeOwner_ = env;
            escapeId_ = env->PushEscapeAction([weak = core::Weak<ItemSelector>(this)] {
                if (ItemSelector* self = weak.Get()) self->Remove();
                // Our removal takes the entry out itself.
                return false;
            });
        }
        Nimbra::FApplication::AfterUpdate().Add(
            core::Weakly(
                this,
                [](ItemSelector& self) { Nimbra::Statistic::NavigationEvents::NavigatedToWindow(&self); }),
            "windowSendNavigation");
    }
}

// Each processor receives the previous one's result, so their order matters; null entries are
// skipped.
void ItemSelector::CreateItems() {
    ItemList list = _source->GetItemsList();
    for (const std::shared_ptr<IItemsListProcessor>& processor : _processors)
        if (processor) list = processor->Process(std::move(list));
    // The height is set from the number of listed items: 3 items give 3 * 254 + 8 = 770 points,
    // which pointScale converts to the zone's units.
    _scrollingZone->SetScrollingZoneSize(
        UI::Metrics::pointScale * (static_cast<float>(list.size()) * kRowStepPoints + kFirstRowTopPoints));
    _items.clear();
    float top = kFirstRowTopPoints;
    for (const core::Ref<Progress::InventoryItem>& item : list) {
        core::Ref<SelectorItem> row = _source->CreateItem(*item);
        // An item without a row leaves no gap, since top moves on only after a row is added: the
        // rows stand at 8, 262, 516 and so on.
        if (!row) continue;
        if (auto* booster = row->As<BoosterSelectorItem>())
            booster->OnItemRemove =
                core::Weakly(this, [](ItemSelector& self) { self.BoostersListChanged(); });
        row->Center(0.0f).Top(top).AppendTo(*_scrollingZone);
        _items.push_back(std::move(row));
        top += kRowStepPoints;
    }
}

void ItemSelector::BoostersListChanged() {
    // A row's callback may come after the window was removed, and rebuilding then would put new
    // rows into a dead window.
    if (IsRemoved()) return;
    // The local list keeps the old rows alive while they are removed, including the one whose
    // callback may have led here.
    const std::vector<core::Ref<SelectorItem>> rows = std::move(_items);
    _items.clear();
    for (const core::Ref<SelectorItem>& row : rows)
        row->Remove();
    CreateItems();
}

void ItemSelector::Appear() {
    // The casts give the three elements one common pointer type, which the braced list needs.
    for (UI::Element* e :
         {static_cast<UI::Element*>(_bottomLine.Get()), static_cast<UI::Element*>(_titleLabel.Get()),
          static_cast<UI::Element*>(_background.Get())})
        FadeTo(*e, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

void ItemSelector::OnRemove() {
    QuadApi::OnRemove();
    // The environment is held weakly, so if it is already gone there is no entry left to take out.
    if (auto* env = escapeOwner_.Get()) env->RemoveEscapeAction(escapeId_);
    escapeOwner_ = core::Weak<Nimbra::Environments::Environment>();
}

} // namespace Tarvok::GUI::Components
