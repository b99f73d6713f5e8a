/*
 * Turns an offer and its window configuration into a pop-up and sells the offer's products from
 * it. OfferWindow::Create hands the offer a builder, and the offer calls back the method for its
 * kind of template, which makes the matching class. Each SetUp runs its base's SetUp first,
 * because the base creates the content rectangle that the variants then fill. Payment goes through
 * OfferWindow::Take, both from the common button and from the entries of OneToChooseWindow, so a
 * single flag guards them together. The scoped variants also own a scene object outside the
 * interface tree and release it in OnRemove.
 */
#include "presentation/windows/offers/OfferWindows.h"

#include "core/Deferred.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OfferProduct.h"
#include "domain/progress/offers/OfferTemplates.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/EventLoggers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/scene/ScopeBackground.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/rewards/RewardCard.h"
#include "presentation/windows/scopes/CardOfferScope.h"
#include "presentation/windows/scopes/ScopeTemplates.h"
#include "presentation/windows/scopes/gui/GuiConstructors.h"
#include "presentation/windows/scopes/gui/OfferContext.h"
#include "presentation/windows/shop/ProductTake.h"
#include "presentation/windows/shop/ShopGoldItemOffer.h"
#include "presentation/windows/stats/ShipStatsBlock.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Metrics.h"
#include "ui/render/RenderModes.h"
#include "ui/text/Font.h"
#include "ui/text/label/Label.h"

#include <cmath>
#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }

// Designer fonts are named loosely ("roboto"); an unknown one falls back to the main font.
core::Ref<UI::Font> DesignerFont(const std::string& name) {
    // The two interface fonts match whatever their case, so "ROBOTO" and "roboto" find the same
    // one if either is such a name. The lengths are compared first because this form of std::equal
    // takes no end for the second string and would read past it when the name is longer.
    for (const char* known : {UIParams::mainFontName, UIParams::titleFontName})
        if (name.size() == std::string_view(known).size() &&
            std::equal(name.begin(), name.end(), known, [](char a, char b) {
                // std::tolower is undefined for negative values other than EOF, and a plain char
                // can be negative, hence the casts.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return UI::Font::Get(known);
    if (auto font = UI::Font::Get(name)) return font;
    return UIParams::mainFont();
}

// The frame's parts by name, wherever the base put them.
UI::Element* FindNamed(UI::Element& root, const std::string& name) {
    // Gives null when no element has the name, so callers test the result and skip a part the
    // frame lacks.
    return root.GetChild([&](UI::Element& e) { return e.name() == name; }, true);
}

// Adding 0.5 before the cast, which truncates, rounds a positive size to the nearest pixel. With a
// pointScale of 0.4, 812 points give 649.6, then 650.1, so 650 pixels.
int PixelsOf(float points) { return static_cast<int>(UI::Metrics::pointScale * points * 2.0f + 0.5f); }

} // namespace

// The prefab is a plain pointer and must outlive the window, while the offer is held by reference
// count. Either may be null, as OfferCardWindow passes them, so SetUp tests each before use.
OfferWindow::OfferWindow(const Progress::OfferWindowPrefab* prefab, Progress::Offer* offer)
    : PopUpWindow(kWidth, kHeight, true)
    , _prefab(prefab)
    , _offer(offer) {}

// Defined here because the header merely forward-declares several types its references hold, and
// this file includes them in full.
OfferWindow::~OfferWindow() = default;

namespace {

// Builds the window class each window template names.
class WindowBuilder final : public Progress::IOfferWindows {
public:
    // The window keeps the address of the prefab it is given, so the caller must pass the lasting
    // configuration object and not a temporary copy. The same holds for the other methods of the
    // builder.
    core::Ref<core::Object> OfferJetWindow(const Progress::JetOfferWindowPrefab& prefab,
                                           Progress::Offer& offer) override {
        return UI::New<Components::OfferJetWindow>(&prefab, &offer);
    }
    core::Ref<core::Object> OneToChooseWindow(const Progress::OneToChooseWindowPrefab& prefab,
                                              Progress::Offer& offer) override {
        return UI::New<Components::OneToChooseWindow>(&prefab, &offer);
    }
    core::Ref<core::Object> ScopedWindow(const Progress::RenderScopeWindowPrefab& prefab,
                                         Progress::Offer& offer) override {
        return UI::New<Components::ScopedWindow>(&prefab, &offer);
    }
    core::Ref<core::Object> SingleCardScopedWindow(const Progress::RenderScopeCardWindow& prefab,
                                                   Progress::Offer& offer) override {
        // The card shows one reward; another kind of offer keeps the plain scope.
        if (!dynamic_cast<Progress::SingleRewardOffer*>(&offer))
            return UI::New<Components::ScopedWindow>(&prefab, &offer);
        // The cast above has already ruled out offers without a single reward, so the card scope
        // gets one to show.
        return UI::New<Components::SingleCardScopedWindow>(&prefab, &offer);
    }
    core::Ref<core::Object> SimplePictureWindow(const Progress::SimplePictureWindowPrefab& prefab,
                                                Progress::Offer& offer) override {
        return UI::New<Components::SimplePictureWindow>(&prefab, &offer);
    }
};

} // namespace

// The builder lives on the stack and ends with this call, so it must not be kept beyond
// CreateWindow.
core::Ref<OfferWindow> OfferWindow::Create(Progress::Offer& offer, bool autoShow) {
    WindowBuilder builder;
    return offer.CreateWindow(builder, autoShow).As<OfferWindow>();
}

// Keeps the prefab a second time under its own type, since the base stores it as the general one
// and the jet fields could not be read from there.
OfferJetWindow::OfferJetWindow(const Progress::JetOfferWindowPrefab* prefab, Progress::Offer* offer)
    : OfferWindow(prefab, offer)
    , _jetPrefab(prefab) {}

SimplePictureWindow::SimplePictureWindow(const Progress::SimplePictureWindowPrefab* prefab,
                                         Progress::Offer* offer)
    : OfferWindow(prefab, offer)
    , _picturePrefab(prefab) {}

ScopedWindow::ScopedWindow(const Progress::RenderScopeWindowPrefab* prefab, Progress::Offer* offer)
    : OfferWindow(prefab, offer)
    , _scopePrefab(prefab) {}

// The content rectangle is made before the timer, texts and pictures because each of them is
// appended to it. HasTakeButton is virtual and is asked here, not in the constructor, where an
// override would not yet apply.
void OfferWindow::SetUp() {
    PopUpWindow::SetUp();
    SetName("OfferWindow");
    if (auto* top = FindNamed(*this, "_canvasGradientTop")) top->Hide();
    if (auto* bottom = FindNamed(*this, "_canvasGradientBottom")) bottom->Hide();
    window()->Middle(-80.0f);
    _contaner = UI::New<UI::Rect>()
                    ->Style("top:168;center:0;width:812;height:1195;z-index:2;")
                    .SetName("_backgroundImage")
                    .AppendTo(*window())
                    .Ref();
    if (_offer) CreateTimer();
    if (_prefab) {
        CreateTexts();
        CreatePictures();
        SetTitle(_prefab->Title());
    }
    // Opening is reported under the offer's own prefab name with a prefix, so an offer named
    // "spring" is raised as "offer_window-spring". Without a loaded game state there is no bus to
    // raise it on, and the window still opens.
    if (_offer && Progress::Game::HasState()) {
        Progress::ShopOpened opened(kShopPrefix + _offer->Prefab().Name());
        Progress::Game::State().EventBus().RaiseImmediately(opened);
    }
    if (_offer && HasTakeButton() && !_offer->OfferIapProducts().empty()) {
        _takeButton = UI::New<LabelButton>(ButtonStyles::GreenButton, 48.0f, "offer.take", true);
        _takeButton->Style("bottom:45;center:0;width:480;height:160;z-index:40;")
            .SetName("_takeButton")
            .AppendTo(*window());
        // The action below captures this counted reference, so the product stays alive as long as
        // the button can call it.
        core::Ref<Progress::OfferProduct> product = _offer->OfferIapFirstProduct();
        // A product sold for money says so on a button that takes no taps.
        ProductTake::ShowPrice(*_takeButton, *product);
        if (ProductTake::Takeable(*product))
            _takeButton->SetAction(core::Keep(this, [product](OfferWindow& self) { self.Take(*product); }),
                                   true);
        _takeButton->Appear();
    }
}

// The flag is set before the payment starts, so a second tap arriving while the first is being
// handled returns at once. It stays set after a grant and is cleared only when nothing was
// granted. The closing callback holds the window weakly and checks that it is not already removed,
// since it may run after the window has gone.
void OfferWindow::Take(Progress::OfferProduct& product) {
    if (_taken) return;
    _taken = true;
    const bool granted = ProductTake::Take(product, core::Weakly(this, [](OfferWindow& self) {
                                               if (!self.IsRemoved()) self.Close();
                                           }));
    // Not paid (yet): the window stays, and its button takes another tap.
    if (!granted) _taken = false;
}

void OfferWindow::CreateTimer() {
    // Needs an offer, which SetUp checks. An expiry rule of another kind makes the cast null, and
    // the window then shows no count-down.
    auto* rule = _offer->ExpireMethod().As<Progress::TimerExpired>();
    if (!rule) return;
    _timerBack = UI::New<UI::TexturedRect>()
                     ->SetColor(core::Vec4(0.0f, 0.0f, 0.0f, 0.2f))
                     .Style("width:100%;height:72;top:30;center:0;")
                     .ZIndex(35)
                     .SetName("timerBack")
                     .AppendTo(*_contaner)
                     .Ref();
    _timer = UI::New<Helpers::ExpireTimer>(true, std::nullopt, Helpers::TimerStringType::lettersAndNumbers,
                                           1.4f, 4.0f, 0.0f);
    _timer->Style("middle:-5;center:0;width:100%;height:100%;").SetName("timer").AppendTo(*_timerBack);
    _timer->TextSetting(Pt(46.0f), UI::TextAlign::center, UI::TextVAlign::middle);
    _timer->Appear();
    // Started last, once the timer has its parent and text settings, and given the rule's expiry
    // time as the target.
    _timer->StartTimer(rule->ExpireTime());
}

void OfferWindow::CreateTexts() {
    // Alignments are stored as numbers and cast straight to the label's enumerations, so the
    // configuration must use the same values as those.
    for (const Progress::StringDefinition& definition : _prefab->Strings()) {
        auto label = UI::New<UI::Label>(DesignerFont(definition.Font()), Pt(definition.Size()),
                                        static_cast<UI::TextAlign>(definition.AlignH()),
                                        static_cast<UI::TextVAlign>(definition.AlignV()));
        const auto& c = definition.ColorFill();
        label->SetColorFilling(core::Vec4(c[0], c[1], c[2], c[3]), UI::FontColorFilling::solid);
        label->ZIndex(15);
        // The configured style comes after the z-index of 15, so a z-index written in it takes the
        // place of that default. For pictures the order is the other way round and 15 holds.
        if (!definition.Style().empty()) label->Style(definition.Style());
        label->AppendTo(*_contaner);
        label->SetText(definition.Text());
    }
}

void OfferWindow::CreatePictures() {
    for (const Progress::PictureData& data : _prefab->Pictures()) {
        auto picture = UI::New<UI::TexturedRect>();
        if (!data.Style().empty()) picture->Style(data.Style());
        picture->ZIndex(15).AppendTo(*_contaner);
        // A sprite takes precedence over a picture path. With neither set, the rectangle remains
        // in place with its style but gets no image.
        if (data.UseSprite()) {
            picture->SetSprite(UI::Atlas::Sprite("main", data.Sprite()), UI::SpriteSetMode::textureAndSize);
        } else if (!data.Picture().path.empty()) {
            Common::LazyTexture::For(data.Picture())->SimpleBindTo(*picture, 1.0f);
        }
    }
}

// The stats strip must exist before the block is put in it, and the block before the comparison,
// which writes to it. Without a game state the strip stays empty, while the jet's picture is still
// shown.
void OfferJetWindow::SetUp() {
    OfferWindow::SetUp();
    SetName("OfferJetWindow");
    char offset[32];
    // The "%g" format drops trailing zeros, so an offset of 850 becomes "top:850" and 12.5 becomes
    // "top:12.5". It prints at most six significant digits, which fits well inside the buffer.
    std::snprintf(offset, sizeof offset, "%g", static_cast<double>(_jetPrefab->StatsTopOffset()));
    _statsBack = UI::New<UI::TexturedRect>()
                     ->Style(std::string("top:") + offset +
                             ";center:0;width:100%;height:100;color:#000000;opacity:0.45;z-index:10;")
                     .SetName("_statsBack")
                     .AppendTo(Contaner())
                     .Ref();
    if (Progress::Game::HasState()) {
        _statsBlock = UI::New<ShipStatsBlock>(Progress::Game::State().Inventory().Fitting());
        _statsBlock->Style("middle:0;center:45;").AppendTo(*_statsBack);
        CompareWithOffer();
    }
    _image = UI::New<UI::TexturedRect>()
                 ->SetSprite(UI::Atlas::Sprite("home", "offer.kaban"), UI::SpriteSetMode::textureAndSize)
                 .Style("middle:0;center:0;")
                 .SetName("_image")
                 .AppendTo(Contaner())
                 .Ref();
    // The sprite set above stays as the picture when the configuration names none.
    if (!_jetPrefab->BackPicture().path.empty())
        Common::LazyTexture::For(_jetPrefab->BackPicture())->SimpleBindTo(*_image, 1.0f);
}

// Runs only with a game state and a stats block, as SetUp ensures. A single reward is compared if
// it is a plane. Other offers than single and bundle ones get no comparison.
void OfferJetWindow::CompareWithOffer() {
    if (auto* single = dynamic_cast<Progress::SingleRewardOffer*>(_offer.Get())) {
        if (auto* plane = dynamic_cast<Progress::Reward_Plane*>(single->Reward().Get())) ComparePlane(*plane);
        return;
    }
    if (!dynamic_cast<Progress::BundleRewardOffer*>(_offer.Get())) return;
    // Stops at the first plane that could be compared. For a bundle of gold, a plane without a
    // slot in the hangar and a plane with one, the first two are passed over and the third is
    // shown.
    for (const core::Ref<Progress::Reward>& reward : _offer->Rewards())
        if (auto* plane = dynamic_cast<Progress::Reward_Plane*>(reward.Get()); plane && ComparePlane(*plane))
            return;
}

// Returns true only when a comparison was shown, which lets the bundle loop go on to its next
// reward. The offered plane is found by name among the hangar's slots, because the characteristics
// come from a slot and not from the reward.
bool OfferJetWindow::ComparePlane(const Progress::Reward_Plane& plane) {
    const Progress::Hangar& hangar = Progress::Game::State().Hangar();
    const core::Ref<Progress::ShipSlot> active = hangar.ActiveSlot().Value();
    // With no active slot there is nothing to compare against, so the strip keeps the plain
    // fitting.
    if (!active) return false;
    for (const core::Ref<Progress::ShipSlot>& slot : hangar.Slots())
        if (slot->Ship().Name == plane.Name()) {
            // The active ship goes first and the offered one second; swapping them would turn the
            // comparison round.
            _statsBlock->CompareShip(active->Characteristics(), slot->Characteristics());
            return true;
        }
    return false;
}

void SimplePictureWindow::SetUp() {
    OfferWindow::SetUp();
    _image = UI::New<UI::TexturedRect>()
                 ->Style("middle:-0;center:-0;")
                 .SetName("_image")
                 .AppendTo(Contaner())
                 .Ref();
    // Without a configured path the rectangle stays without an image, and the frame, texts and
    // button are unaffected.
    if (!_picturePrefab->BackPicture().path.empty())
        Common::LazyTexture::For(_picturePrefab->BackPicture())->SimpleBindTo(*_image, 1.0f);
}

void OneToChooseWindow::SetUp() {
    OfferWindow::SetUp();
    // Sizes are changed after the base SetUp because it creates the content and places the frame
    // that are resized here.
    window()->Width(1120.0f).Height(1100.0f);
    if (auto* line = FindNamed(*this, "_topCanvasLine"))
        line->Center(2.0f).Width(UI::Unit(102.5f, UI::UnitType::percent));
    if (auto* line = FindNamed(*this, "_bottomCanvasLine"))
        line->Center(2.0f).Width(UI::Unit(102.5f, UI::UnitType::percent));
    Contaner().Width(UI::Unit(90.0f, UI::UnitType::percent));
    canvas()->Width(UI::Unit(90.0f, UI::UnitType::percent)).Height(UI::Unit(80.0f, UI::UnitType::percent));
    // The title is tested because the base sets one only when there is a configuration.
    if (title()) {
        title()->Top(60.0f);
        title()->SetFontSize(Pt(50.0f));
    }
    // Reads the offer without a test, so this window must be created with one, as the builder
    // does.
    const auto& products = _offer->OfferIapProducts();
    for (size_t i = 0; i < products.size(); ++i) {
        const auto& rewards = products[i]->Config().Rewards();
        // Products that do not start with gold are skipped, but the index still counts them, so
        // the others keep their places and a gap is left.
        if (rewards.empty() || !dynamic_cast<Progress::Reward_Gold*>(rewards.front().Get())) continue;
        // The entry is the shop's gold card of the product; its button takes through the
        // window, so one take closes it and no second product is granted.
        // Three packs 335 points apart about the canvas's middle: each stands whole
        // inside it.
        const int center = (static_cast<int>(i) - 1) * 335;
        // With the arithmetic above, indexes 0, 1 and 2 stand at -335, 0 and 335.
        auto entry = UI::New<ShopGoldItemOffer>(*products[i], 0.91f, nullptr);
        entry->Style("top:350;center:" + std::to_string(center) + ";").AppendTo(*canvas());
        core::Ref<Progress::OfferProduct> product = products[i];
        // An entry whose product cannot be taken is still shown, but its button gets no action
        // from this window.
        if (ProductTake::Takeable(*product))
            entry->buyButton().SetAction(
                core::Keep(this, [product](OneToChooseWindow& self) { self.Take(*product); }), true);
        entry->Appear();
        _productItems.push_back(entry);
    }
}

// The scope is bound to the view and activated before ProcessScope, so overrides of that step find
// it running.
void ScopedWindow::SetUp() {
    OfferWindow::SetUp();
    _scopeView = UI::New<UI::TexturedRect>()
                     ->Style("middle:-0;center:-0;size:812,1195;")
                     .SetName("_image")
                     .AppendTo(Contaner())
                     .Ref();
    const std::string& name = _scopePrefab->ScopeName();
    // The name is used twice, as folder and in the file, so "jet" loads
    // "RenderScopes/Offers/jet/window_jet". If nothing is found, the window stays open with its
    // frame and an empty view.
    _scopeGO = Scopes::InstantiateScope(std::string(kScopeFolder) + name + "/window_" + name);
    if (!_scopeGO) return;
    // The render size is given in pixels while the view is laid out in points; both describe the
    // same 812 by 1195 area, so the proportions must be changed together.
    Helpers::ScopeBackground::Bind(*_scopeGO, *_scopeView, {PixelsOf(812.0f), PixelsOf(1195.0f), {}});
    // With blending off, the rendered scope replaces what lies beneath it in the view.
    _scopeView->Render_Blending(UI::RMode_Blending::none);
    _scopeGO->SetActive(true);
    ProcessScope();
}

void ScopedWindow::ProcessScope() {
    // A scope without this component is shown without an interface template.
    auto* descripter = _scopeGO->GetComponent<Scopes::OfferScopeDescripter>();
    if (!descripter) return;
    descripter->BuildGUI(Scopes::GetContext(*_offer), Contaner());
}

// The scope is a scene object and not a child of the window, so it has to be destroyed explicitly.
// Clearing the reference makes a second call harmless, and the test covers a scope that never
// loaded.
void ScopedWindow::OnRemove() {
    OfferWindow::OnRemove();
    if (_scopeGO) engine::Destroy(*_scopeGO);
    _scopeGO = nullptr;
}

// Called from ScopedWindow::SetUp once the scope has loaded, so the scope object is not tested
// again. The interface template is built first, then the card is added if there are both a reward
// and a card scope.
void SingleCardScopedWindow::ProcessScope() {
    ScopedWindow::ProcessScope();
    auto* single = dynamic_cast<Progress::SingleRewardOffer*>(_offer.Get());
    core::Ref<Progress::Reward> reward = single ? single->Reward() : nullptr;
    auto* scope = _scopeGO->GetComponentInChildren<Scopes::CardOfferScope>(true);
    if (!reward || !scope) return;
    scope->SetReward(*reward);
    // The card takes the layer of the scope object, so that it is on the same layer as the scene
    // around it.
    _card = RewardCard::Create(reward, _scopeGO->Layer());
    if (!_card) return;
    // The scope may name the object that carries the card; without one the card attaches to its
    // default root.
    if (engine::SceneObject* root = scope->CardUIRoot()) {
        _card->AppendToRoot3d(*root);
    } else {
        _card->AppendToRoot3d();
    }
}

// The card is a separate object from the scope, so it gets its own removal. It is absent when the
// scope, the reward or the card itself was missing.
void SingleCardScopedWindow::OnRemove() {
    ScopedWindow::OnRemove();
    if (_card) _card->Remove();
    _card = nullptr;
}

// With no configuration and no offer, the base SetUp builds just the frame and the content
// rectangle: no timer, no opening event and no take button. The title is therefore set here by
// hand.
void OfferCardWindow::SetUp() {
    OfferWindow::SetUp();
    SetName("OfferCardWindow");
    SetTitle("item.name.9");
    _descLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(29.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:128;center:0;width:90%;")
            .SetName("_decsLabel")
            .AppendTo(Contaner())
            .Ref();
    _descLabel->SetLineHeight(1.15f);
    // Colour filling, so the markup colours the weapon orange-red.
    _descLabel->SetColorFilling().SetTextByID(kDescKey);
}

} // namespace Tarvok::GUI::Components
