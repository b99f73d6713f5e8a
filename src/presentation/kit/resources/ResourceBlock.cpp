/*
 * Lays out a resource slot from an icon and a count label, in a size fixed at construction, and
 * fills in the icon once its texture is ready. SetUp creates both children and then calls
 * UpdateIcon, which finds the resource's picture and passes it to SetIcon; ChangeResource takes
 * the same path later. SetCount and SetIcon write to those children, so SetUp must have run before
 * them.
 */
#include "presentation/kit/resources/ResourceBlock.h"

#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "ui/drawables/Atlas.h"

#include <stdexcept>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

// Being noreturn, it lets IconScale end its default case without a value.
[[noreturn]] void UnknownSize(ResourceBlockSize size) {
    throw std::invalid_argument("Unknown Resoure slot size " + std::to_string(static_cast<int>(size)));
}
} // namespace

ResourceBlock::~ResourceBlock() = default;

void ResourceBlock::SetUp() {
    QuadApi::SetUp();
    SetName("ResourceBlock");
    resourceIcon_ = UI::New<UI::TexturedRect>()->SetName("_resourceIcon").AppendTo(*this).Ref();
    countLabel_ = UI::New<UI::Label>(UIParams::mainFont(), Points(30), style_.CountAlign, UI::TextVAlign::top)
                      ->Style("width:100%;")
                      .SetName("_recourceCount")
                      .AppendTo(*this)
                      .Ref();
    countLabel_->SetColorFilling().SDF_SetThreshold(0.15f, 0.5f);
    const UI::Atlas& main = UI::Atlas::Get("main");
    switch (style_.Size) {
    case ResourceBlockSize::Large:
        SetSprite(main["resourceSlot.large.back"]);
        resourceIcon_->Style("center:-10;middle:-20;");
        countLabel_->SetFontSize(Points(50));
        // Centred on the dark band along the back's bottom edge; higher up it would run
        // over the band's edge into the icon. Placed by its bottom edge, so it needs a
        // height of its own.
        countLabel_->Style("height:56;bottom:8;center:-5;");
        break;
    case ResourceBlockSize::Small:
        SetSprite(main["resourceSlot.back"]);
        resourceIcon_->Style("center:-10;middle:-5;");
        countLabel_->Style("height:40;bottom:15;center:-5;");
        // Clipped by the block's parent, whichever it becomes, so it may draw beyond the block.
        countLabel_->SetOuter(true, nullptr);
        break;
    default:
        UnknownSize(style_.Size);
    }
    // Applied after the switch, so the caller's style is laid over the placement chosen for the
    // size.
    if (!style_.CountStyle.empty()) countLabel_->Style(style_.CountStyle);
    UpdateIcon();
}

// Shrinks the icon to the slot; the result is multiplied with the picture's own scale in SetIcon.
float ResourceBlock::IconScale() const {
    switch (style_.Size) {
    case ResourceBlockSize::Large:
        return 1.0f;
    case ResourceBlockSize::Small:
        return 0.55f;
    default:
        UnknownSize(style_.Size);
    }
}

void ResourceBlock::UpdateIcon() {
    const float scale = IconScale();
    // Without game state, or without an entry for the resource, SetIcon is not reached and the
    // icon stays as it is.
    if (!Progress::Game::HasState()) return;
    const Progress::ItemResoursePrefab* prefab = Progress::Game::State().Items().GetResource(_resourceID);
    if (!prefab) return;
    SetIcon(Common::LazyTexture::For(prefab->IconRect(), prefab->IconScale()), scale);
}

void ResourceBlock::SetCount(const std::string& count) { countLabel_->SetText(count); }

void ResourceBlock::ChangeResource(Progress::ResourceID resource) {
    _resourceID = resource;
    UpdateIcon();
}

void ResourceBlock::SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, float scale) {
    // Returning before the generation advances leaves an earlier icon's load in force.
    if (!iconLazy) return;
    // Only the latest icon may draw: an older one still loading must not replace it.
    const int generation = ++iconGeneration_;
    // The callback holds the lazy texture by Ref, so it lasts as long as the binding, but the
    // block only weakly, so a pending load does not keep the block alive.
    GUI::BindWhileAlive(
        *resourceIcon_, iconLazy->StateFor(*resourceIcon_),
        [weak = core::Weak<ResourceBlock>(this), iconLazy, scale, generation](Common::LazyTextureState s) {
            ResourceBlock* self = weak.Get();
            // After two calls the generation is 2; a late Ready from the first call carries 1 and
            // is dropped here.
            if (!self || self->iconGeneration_ != generation) return;
            if (s != Common::LazyTextureState::Ready || !iconLazy->Texture()) return;
            engine::Texture& texture = *iconLazy->Texture();
            self->resourceIcon_->SetTexture(iconLazy->TextureRef());
            // Both scales apply to the texture's pixel size: a texture 200 wide with a scale of 1
            // in a small slot gets 200 * 0.55 = 110.
            const float k = iconLazy->Scale() * scale;
            self->resourceIcon_->Width(static_cast<float>(texture.Width()) * k);
            self->resourceIcon_->Height(static_cast<float>(texture.Height()) * k);
        });
}

void ResourceBlock::SetAsInterractale(std::function<void()> tapAction) {
    // The controller is added once and reused, so calling again gives it the new action instead of
    // adding a second component.
    if (!tapController_) tapController_ = &AddComponent<TapController>();
    tapController_->SetAction(std::move(tapAction), false);
    tapController_->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
}

void UsingResourceBlock::SetUp() {
    ResourceBlock::SetUp();
    SetName("UsingResourceBlock");
}

// Only the owned number is coloured, as the tag closes before the slash. With 5 required and 3
// owned the text reads 3/5 with the 3 in the short colour; 5 owned of 5 already counts as enough.
void UsingResourceBlock::SetCounts(int required, int existing) {
    SetCount(std::string(existing < required ? kShortTag : kEnoughTag) + std::to_string(existing) + "</>/" +
             std::to_string(required));
}

} // namespace Tarvok::GUI::Components
