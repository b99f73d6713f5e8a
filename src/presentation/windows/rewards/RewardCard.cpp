/*
 * Turns one reward into a 3-D card. Create tests the reward's dynamic type and returns the
 * matching card, whose SetUp builds the shared face; derived kinds run that SetUp first and then
 * add their own parts through AddLabel and AddQuad. The picture comes either from a model rendered
 * in a small scope or from a lazily loaded texture, and SetIcon chooses between them. FitName is
 * queued for after the update, and OnRemove destroys the scope the card created.
 */
#include "presentation/windows/rewards/RewardCard.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "core/text/Utf8.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/ItemRewards.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/FApplication.h"
#include "framework/common/RoutineQueuePrivate.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/pictures/TumbsScopeDescripter.h"
#include "presentation/kit/scene/ScopeBackground.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/rewards/RewardCardKinds.h"
#include "presentation/windows/scopes/ScopeTemplates.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <cmath>
#include <stdexcept>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Tarvok::Progress;

namespace {

// One vector for every material that ProcessElement crops, so the parts of the face share a single
// clipping area.
constexpr core::Vec4 kCrop{50.0f, 50.0f, 6000.0f, 3000.0f};
constexpr float kGlowScale = 0.0125f;
constexpr float kPictureSide = 6.0f;
// Multiplied with the texture's pixel size and its own scale: 300 pixels at scale 1 give 300 *
// 0.02 = 6 units.
constexpr float kIconScale = 0.02f;

UI::Unit Px(float v) { return UI::Unit(v, UI::UnitType::pixel); }

// Tries one kind. A failed cast yields an empty Ref, which lets Create go on to its next test; a
// successful one points at the same reward object, so nothing is copied.
template <class Card, class Kind>
core::Ref<RewardCard> MakeIf(const core::Ref<Reward>& reward, int layer) {
    if (auto* kind = dynamic_cast<Kind*>(reward.Get())) return UI::New<Card>(core::Ref<Kind>(kind), layer);
    return nullptr;
}

} // namespace

// The tests run top to bottom and the first match wins, so a reward class derived from another
// listed one has to be tested before its base.
core::Ref<RewardCard> RewardCard::Create(const core::Ref<Reward>& reward, int layer) {
    if (!reward) return nullptr;
    if (auto card = MakeIf<UnlimFuelRewardCard, Reward_UnlimFuel>(reward, layer)) return card;
    if (auto card = MakeIf<NoAdsRewardCard, Reward_NoAds>(reward, layer)) return card;
    if (auto card = MakeIf<StarsRewardCard, Reward_Stars>(reward, layer)) return card;
    if (auto card = MakeIf<ResourceRewardCad, Reward_Resources>(reward, layer)) return card;
    if (auto* equipment = dynamic_cast<Reward_Equipment*>(reward.Get())) {
        core::Ref<Reward_Equipment> typed(equipment);
        // Equipment needs a second choice, by template class. The weapon, armor and drone cards
        // read their template without a null check, so each is built only after its cast has
        // succeeded.
        InventoryItemPrefab* prefab = equipment->Prefab();
        if (auto* weapon = dynamic_cast<ItemWeaponPrefab*>(prefab))
            return UI::New<WeaponRewardCad>(typed, weapon, layer);
        if (auto* armor = dynamic_cast<ItemArmorPrefab*>(prefab))
            return UI::New<ArmorRewardCad>(typed, armor, layer);
        if (auto* drone = dynamic_cast<ItemDroneBayPrefab*>(prefab))
            return UI::New<DroneRewardCad>(typed, drone, layer);
        return nullptr;
    }
    // Unlike equipment, a booster gets its card even when the template cast gives null.
    if (auto* booster = dynamic_cast<Reward_Booster*>(reward.Get()))
        return UI::New<BoosterRewardCad>(core::Ref<Reward_Booster>(booster),
                                         dynamic_cast<ItemBoosterPrefab*>(booster->Prefab()), layer);
    if (auto card = MakeIf<GoldRewardCard, Reward_Gold>(reward, layer)) return card;
    if (auto card = MakeIf<PlaneRewardCard, Reward_Plane>(reward, layer)) return card;
    if (auto card = MakeIf<CrateRewardCard, Reward_Crate>(reward, layer)) return card;
    return nullptr;
}

// The tier is only a starting value; EquipmentRewardCad replaces it with the reward's own in its
// SetUp.
RewardCard::RewardCard(core::Ref<Reward> reward, int layer)
    : reward_(std::move(reward))
    , layer_(layer)
    , itemTier_(ItemTier::tier_1) {}

RewardCard::~RewardCard() = default;

// AddLabel and AddQuad call this for what they create. Elements built in another way, such as the
// iconed value label and its icon, have to be passed through it too, or they miss the card's
// layer.
void RewardCard::ProcessElement(UI::Element& target) const {
    target.SetAs3D();
    target.SetLayer(layer_);
    // Fonts share their material between labels; only an element's own one is cut.
    if (engine::Material* material = target.GetMaterial(); material && !target.materialIsShared())
        material->SetVector("_Crop", kCrop);
}

// The atlas is fetched before the first quad, since the glows here and the tier stars of equipment
// cards read it. Derived kinds call this before their own additions, because atlasItems_ and
// descriptionLabel_ are empty until then.
void RewardCard::SetUp() {
    Chain::SetUp();
    atlasItems_ = &UI::Atlas::Get("items");
    Style("width:7.5px;height:12px;color:#6665;").SetName("RewardCard");
    SetAs3D();
    SetLayer(layer_);

    struct Glow {
        const char *name, *sprite, *style;
    };
    for (const Glow& g : {Glow{"_glowTop1", "card.glow.top", "center:-2.2px;top:-0.145px;"},
                          Glow{"_glowTop2", "card.glow.top", "center:2.2px;top:-0.145px;"},
                          Glow{"_glowBottom1", "card.glow.bottom", "center:-2.2px;bottom:0.07px;"},
                          Glow{"_glowBottom2", "card.glow.bottom", "center:2.2px;bottom:0.07px;"}})
        AddQuad((*atlasItems_)[g.sprite], kGlowScale, g.style, g.name);

    nameLabel_ = core::Ref<UI::Label>(&AddLabel(kNameSize, UI::TextAlign::center, UI::TextVAlign::top, ""));
    // Autosize on a single line lets the label take the natural width of the name, which is what
    // FitName compares with kNameMaxWidth.
    nameLabel_->SetAutosize(true, true);
    nameLabel_->SetMultyline(false);
    nameLabel_->SetText(reward_->Name());
    nameLabel_->Top(Px(kNameTop)).Center(Px(0.0f)).SetName("Name Label");
    // Fitting needs a measured width, so it waits for the step after the update. The callback is
    // bound weakly and does not hold the label.
    Nimbra::FApplication::AfterUpdate().Add(
        core::Weakly(nameLabel_.Get(), [](UI::Label& label) { FitName(label); }), kFitStepName);

    rarityLabel_ = core::Ref<UI::Label>(
        &AddLabel(0.59f, UI::TextAlign::center, UI::TextVAlign::top, "width:100%;top:0.18px;"));
    rarityLabel_->SetName("Ratity Label");
    // The numeric rarity is part of the key: a value of 2 looks up item.rarity.2.
    rarityLabel_->SetText(Nimbra::Common::Localization::GetString(
        "item.rarity." + std::to_string(static_cast<int>(reward_->Rarity()))));

    picture_ = UI::New<UI::TexturedRect>();
    picture_->Style("center:0;middle:-2px;");
    ProcessElement(*picture_);
    picture_->AppendTo(*this);
    core::Ref<Common::LazyTexture> icon;
    if (auto ref = reward_->IconTexture()) icon = Common::LazyTexture::For(*ref);
    SetIcon(icon, *picture_, reward_->CardModel());

    descriptionLabel_ = core::Ref<UI::Label>(&AddLabel(0.38f, UI::TextAlign::center, UI::TextVAlign::middle,
                                                       "width:88%;top:8.2px;height:3px;center:0;"));
    descriptionLabel_->SetLineHeight(1.3f);
    descriptionLabel_->SetName("RewardCard description");
}

void RewardCard::FitName(UI::Label& label) {
    // An auto-sized label keeps its measured width in its own unit; the layout rounds
    // to whole pixels.
    const float width = label.width().type == UI::UnitType::pixel ? label.width().value : label.v2Size().x;
    if (width <= kNameMaxWidth) return;
    const float size = kNameSize * kNameMaxWidth / width;
    label.SetFontSize(Px(size));
    label.Top(Px(kNameTop + (kNameSize - size) * 0.6f));
}

// The local Ref ends with this method, so the returned reference relies on the card holding the
// appended label. Callers that need the label later keep a Ref of their own.
UI::Label& RewardCard::AddLabel(float size, UI::TextAlign align, UI::TextVAlign valign,
                                const std::string& style) {
    auto label = UI::New<UI::Label>(UIParams::mainFont(), Px(size), align, valign);
    if (!style.empty()) label->Style(style);
    ProcessElement(*label);
    label->AppendTo(*this);
    return *label;
}

UI::TexturedRect& RewardCard::AddQuad(const UI::AtlasSprite& sprite, float scale, const std::string& style,
                                      const std::string& name) {
    auto quad = UI::New<UI::TexturedRect>();
    quad->SetSprite(sprite, UI::SpriteSetMode::textureAndSize).Style(style);
    // Set after the sprite, whose textureAndSize mode brings a size too; the scaled one has to
    // come last to win.
    quad->Width(Px(sprite.Width.value * scale)).Height(Px(sprite.Height.value * scale)).SetName(name);
    ProcessElement(*quad);
    quad->AppendTo(*this);
    return *quad;
}

// SetUp creates the description label without text, and only kinds that call this fill it. The
// call must therefore follow RewardCard::SetUp.
void RewardCard::ShowDescription() {
    descriptionLabel_->SetText(core::ToUpperUtf8(reward_->Decription().value_or("")));
}

// Counts of 0 and 1 add no label. A count of 5 reads x5 with the cross and 5 without it.
void RewardCard::AddCountLabel(int count, bool withCross) {
    if (count < 2) return;
    UI::Label& label = AddLabel(1.0f, UI::TextAlign::right, UI::TextVAlign::middle,
                                "width:94%;middle:0;height:3px;right:0;");
    label.Padding(UI::StyleRect(1.0f, 0.0f, 1.0f, 0.0f));
    label.SetText((withCross ? "x" : "") + std::to_string(count));
    label.SetName("Count Label");
}

void RewardCard::AddDurationLabel(int seconds) {
    UI::Label& label = AddLabel(0.6f, UI::TextAlign::right, UI::TextVAlign::middle,
                                "width:94%;middle:0.5;height:3px;right:0;z-index:10;");
    label.Padding(UI::StyleRect(1.0f, 0.0f, 1.0f, 0.0f));
    label.SetText(core::ToUpperUtf8(
        Helpers::ExpireTimer::GetOpenTime(seconds, false, Helpers::TimerStringType::lettersAndNumbers)));
    label.SetName("Duration Label");
}

// A card model takes precedence, and the icon texture is then not even bound. With neither of them
// the target stays blank.
void RewardCard::SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, UI::TexturedRect& target,
                         const std::string& thumbModel) {
    if (!thumbModel.empty()) {
        CreateScope(target, thumbModel);
        return;
    }
    if (!iconLazy) return;
    // Weak both ways: the texture keeps its observers, so a strong hold would be a cycle.
    core::Weak<Common::LazyTexture> weakTexture(iconLazy.Get());
    core::Weak<UI::TexturedRect> weak(&target);
    // The texture may become ready after the card is built, so picture and size are set from its
    // state. The checks cover a picture or texture that has gone by then.
    BindWhileAlive(*this, iconLazy->StateFor(target), [weak, weakTexture](Common::LazyTextureState state) {
        Common::LazyTexture* texture = weakTexture.Get();
        if (state != Common::LazyTextureState::Ready || weak.Dead() || !texture || !texture->Texture())
            return;
        UI::TexturedRect& picture = *weak.Lock();
        picture.SetTexture(texture->TextureRef());
        picture.Width(Px(static_cast<float>(texture->Texture()->Width()) * texture->Scale() * kIconScale));
        picture.Height(Px(static_cast<float>(texture->Texture()->Height()) * texture->Scale() * kIconScale));
    });
}

void RewardCard::CreateScope(UI::TexturedRect& target, const std::string& thumbModel) {
    _scopeGO = Scopes::InstantiateScope(kThumbScope);
    if (!_scopeGO) return;
    // Adding 0.5 before the cast rounds to the nearest pixel: a pointScale of 0.8 gives 819.7, cut
    // to 819, which is 819.2 rounded.
    const int side = static_cast<int>(UI::Metrics::pointScale * 512.0f * 2.0f + 0.5f);
    Helpers::ScopeBackground::Bind(*_scopeGO, target, {side, side, [](UI::TexturedRectBase& picture) {
                                                           picture.Width(Px(kPictureSide));
                                                           picture.Height(Px(kPictureSide));
                                                       }});
    auto* descripter = _scopeGO->GetComponentInChildren<Common::TumbsScopeDescripter>(true);
    // A scope template lacking the descripter ends in an exception, while a missing scope or model
    // only leaves the card without its model.
    if (!descripter) throw std::runtime_error(kNoDescripterError);
    engine::SceneObject* holder = descripter->ModelHolder();
    // Without a separate holder the scope's root carries the model.
    if (!holder) holder = _scopeGO.Get();
    core::Ref<engine::SceneObject> model = Scopes::InstantiateScope(thumbModel, holder);
    if (model) {
        // Overwrites any offset or turn stored in the template, so the holder decides where the
        // model stands.
        model->SetLocalPosition(core::Vec3(0.0f));
        model->SetLocalRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void RewardCard::RemoveScope() {
    if (!_scopeGO) return;
    engine::Destroy(*_scopeGO);
    // Clearing the Ref turns a second call into a no-op.
    _scopeGO = nullptr;
}

void RewardCard::OnRemove() {
    Chain::OnRemove();
    RemoveScope();
}

} // namespace Tarvok::GUI::Components
