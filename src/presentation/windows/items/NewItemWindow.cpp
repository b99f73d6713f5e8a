/*
 * Builds the shared frame of an item window, picks its picture and chooses the window class for a
 * fitting slot. SetUp first tries a rendered model and falls back to the wide icon, which may
 * become ready later. Visibility and opacity are handled apart: a texture makes the picture
 * visible, while Appear fades it in. Create ties this together by constructing the window for the
 * slot and starting its fade before handing it back.
 */
#include "presentation/windows/items/NewItemWindow.h"

#include "domain/progress/items/EquipmentKinds.h"
#include "engine/render/Texture.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/pictures/ThumbsRenderer.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"

#include <stdexcept>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
constexpr float kGlowEnlarge = 15.0f;
} // namespace

NewItemWindow::NewItemWindow(core::Ref<InventoryItem> item)
    : NewFullScreenWindow(true)
    , item_(std::move(item)) {}

NewItemWindow::~NewItemWindow() = default;

void NewItemWindow::SetUp() {
    NewFullScreenWindow::SetUp();
    ZIndex(kDepth);
    _itemNameLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Points(40), UI::TextAlign::center, UI::TextVAlign::middle)
            ->Style("width:100%;height:50;top:410;center:0;z-index:5;opacity:0;")
            .SetName("ItemNameTitle")
            .AppendTo(*this)
            .Ref();
    // The text key is built from the numeric item id, so id 12 reads "item.name.12". Renumbering
    // the ids would therefore change which names are shown.
    _itemNameLabel->SetTextByID("item.name." + std::to_string(static_cast<int>(item_->ItemID())));
    _itemIconHolder = UI::New<UI::Rect>();
    _itemIconHolder->Style("width:100%;height:440;center:0;top:390;").AppendTo(*this);
    _itemIconBackGlow = UI::New<UI::TexturedRect>()
                            ->SetSprite(UI::Atlas::Sprite("home", "circle.glow") * kGlowEnlarge,
                                        UI::SpriteSetMode::textureAndSize)
                            .Style("center:0;middle:55;opacity:0;")
                            .AppendTo(*_itemIconHolder)
                            .Ref();
    // The picture starts both transparent and hidden. Appear raises only the opacity; Show is
    // called where a texture is set, in ShowModel or SetIcon.
    itemIcon_ = UI::New<UI::TexturedRect>()
                    ->Style("size:100%;center:0;middle:0;z-index:2;opacity:0;")
                    .AppendTo(*_itemIconHolder)
                    .Hide()
                    .Ref();
    // A model fills the whole holder, so the size of 100% stays. The fallback icon passes true to
    // be resized to its own proportions.
    if (!ShowModel(item_->Prefab().InfoModel()))
        SetIcon(Common::ItemIcons::WideIcon(item_->Prefab()), *itemIcon_, true);
}

// Reads the scope sizes through pure virtual methods, so it must run from SetUp and not from the
// constructor, where the derived class does not exist yet. With a point scale of 0.75, a scope of
// 1250 by 440 gives a picture of 1875 by 660 pixels.
bool NewItemWindow::ShowModel(const std::string& infoModel) {
    // The picture has twice the window's points in screen pixels; it is rendered once
    // a model and kept for the run, so windows opened again cost nothing.
    const int width = static_cast<int>(UI::Metrics::pointScale * static_cast<float>(ItemScopeWidth()) * 2.0f);
    const int height =
        static_cast<int>(UI::Metrics::pointScale * static_cast<float>(ItemScopeHeight()) * 2.0f);
    Common::ItemThumb* thumb = Common::ThumbsRenderer::OfSize(width, height).CreateThumb(infoModel);
    // A null thumb leaves itemIcon_ untouched and hidden, and the false result sends SetUp to the
    // wide icon.
    if (!thumb) return false;
    itemIcon_->SetTexture(thumb->Image).Show();
    return true;
}

// Follows the loading state of a lazy texture and fills the target when it is ready. A null icon
// is accepted and leaves the target as it was.
void NewItemWindow::SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, UI::TexturedRect& target,
                            bool changeSize) {
    if (!iconLazy) return;
    // The callback holds the target weakly and the lazy texture strongly: the target may go away
    // before loading ends, while the texture stays available to the callback.
    BindWhileAlive(
        *this, iconLazy->StateFor(target),
        [weak = core::Weak<UI::TexturedRect>(&target), iconLazy, changeSize](Common::LazyTextureState s) {
            UI::TexturedRect* t = weak.Get();
            if (!t || s != Common::LazyTextureState::Ready || !iconLazy->Texture()) return;
            if (changeSize) {
                // Both sides use the same factor, which keeps the proportions. A texture 1000
                // pixels wide with a scale of 1 becomes 1000 * 0.55 = 550 wide.
                const float k = iconLazy->Scale() * kIconScale;
                t->Width(static_cast<float>(iconLazy->Texture()->Width()) * k);
                t->Height(static_cast<float>(iconLazy->Texture()->Height()) * k);
            }
            t->SetTexture(iconLazy->TextureRef());
            // Without a texture the quad would draw as a white box.
            t->Show();
        });
}

// Needs the elements made in SetUp, since it dereferences all three. The glow stops at
// kGlowOpacity, 0.65, while name and picture go to full opacity.
void NewItemWindow::Appear() {
    NewFullScreenWindow::Appear();
    FadeTo(*_itemNameLabel, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    FadeTo(*_itemIconBackGlow, kGlowOpacity, UIParams::appearTime, &UIParams::smoothStop());
    FadeTo(*itemIcon_, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

core::Ref<NewItemWindow> NewItemWindow::Create(FittingSlotID slot, core::Ref<ItemEquipment> item) {
    core::Ref<NewItemWindow> window;
    switch (slot) {
    case FittingSlotID::MainGun:
        window = UI::New<MainWeaponItemWindow>(slot, std::move(item));
        break;
    case FittingSlotID::SecondaryGun:
        window = UI::New<SecondWeaponItemWindow>(slot, std::move(item));
        break;
    case FittingSlotID::Armor:
        window = UI::New<ArmorItemWindow>(slot, std::move(item));
        break;
    // Both drone slots share one class; the slot passed to the constructor tells the two windows
    // apart.
    case FittingSlotID::Drone_1:
    case FittingSlotID::Drone_2:
        window = UI::New<DroneItemWindow>(slot, std::move(item));
        break;
    // Slots without a window class end here, before Appear could be called on an empty reference.
    // A new slot kind needs its own case above.
    default:
        throw std::invalid_argument(kUnknownEquipment);
    }
    window->Appear();
    return window;
}

} // namespace Tarvok::GUI::Components
