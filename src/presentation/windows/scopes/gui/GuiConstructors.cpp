/*
 * Builds a scope's interface from the components of a scene template. The descripter first walks
 * the scene objects to hand the build context to the processors, then walks them again to turn
 * constructors into elements nested like their objects. Each constructor makes its own kind of
 * element, taking text, sprite, offer or reward from a weakly held provider, and the shared build
 * step then colours, styles and post-processes it. The context has to be handed out first, because
 * context providers answer from lists filled in that pass.
 */
#include "presentation/windows/scopes/gui/GuiConstructors.h"

#include "core/Log.h"
#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferProduct.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <stdexcept>

namespace Tarvok::GUI::Scopes {

namespace UI = Nimbra::UI;

namespace {

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }
UI::TextAlign Align(int v) { return static_cast<UI::TextAlign>(v); }
UI::TextVAlign VAlign(int v) { return static_cast<UI::TextVAlign>(v); }

} // namespace

// The order matters: the authored style is applied after the colour, and the signal is raised
// last, so a modificator gets the finished element and its changes are not overwritten here. An
// empty style string is skipped.
core::Ref<UI::Element> GuiElementConstructor::Build() {
    core::Ref<UI::Element> element = CreateElement();
    element->SetColor(_color);
    if (!_style.empty()) element->Style(_style);
    if (!ElementPostProcess.Empty()) ElementPostProcess.Raise(*element);
    return element;
}

core::Ref<UI::Element> RectConstructor::CreateElement() { return UI::New<UI::Rect>(); }

core::Ref<UI::Element> PictureConstructor::CreateElement() {
    auto picture = UI::New<UI::TexturedRect>();
    // A picture without a provider is still built, only without a sprite; the label and the other
    // nodes that need a provider throw instead.
    if (SpriteProvider* provider = _spriteProvider.Get())
        picture->SetSprite(provider->GetSprite(), UI::SpriteSetMode::textureAndSize);
    return picture;
}

// The face comes from an authored int that is cast without a range check. Values 0 to 3 match a
// case; a 7, for example, matches none and reaches the throw below the switch.
core::Ref<UI::Font> LabelConstructor::GetFont(FontFace fontface) {
    switch (fontface) {
    case FontFace::Main:
        return UIParams::mainFont();
    case FontFace::Title:
        return UIParams::titleFont();
    case FontFace::Button:
        return UIParams::buttonFont();
    case FontFace::Digits:
        return UIParams::digitsFont();
    }
    throw std::logic_error("Unknown Font");
}

core::Ref<UI::Element> LabelConstructor::CreateElement() {
    StringProvider* provider = _textProvider.Get();
    if (!provider) throw std::runtime_error(kNoProvider);
    auto label = UI::New<UI::Label>(GetFont(static_cast<FontFace>(_font)), Pt(_size), Align(_horizontalAlign),
                                    VAlign(_verticalAlign));
    // The string is read once, at build time; a later change in the provider does not reach this
    // label.
    label->SetText(provider->GetString());
    if (_customColorFiling) label->SetColorFilling();
    return label;
}

core::Ref<UI::Element> BuysLeftLabel::CreateElement() {
    OfferProvider* provider = _provider.Get();
    if (!provider) throw std::runtime_error(kNoProvider);
    core::Ref<Progress::Offer> offer(&provider->GetOffer());
    // The limit is taken from the first product alone, even when the offer has several, and is
    // captured by value below, so it stays fixed for the life of the label.
    const int max = offer->OfferIapFirstProduct()->Config().MaxBuyCount();
    auto label = UI::New<UI::Label>(LabelConstructor::GetFont(static_cast<FontFace>(_font)), Pt(_size),
                                    Align(_horizontalAlign), UI::TextVAlign::middle);
    core::Weak<UI::Label> weak(label.Get());
    // Each new purchase count rewrites the text with what remains: with a limit of 5 and 2 bought,
    // the label is given 3. The handler holds the label weakly, so the subscription does not keep
    // it alive.
    BindWhileAlive(*label, offer->BuyCount(), [weak, max](int bought) {
        if (UI::Label* l = weak.Get())
            l->SetFormatedTextByID("offer.count.left", nullptr, {UI::LabelArg(max - bought)});
    });
    return label;
}

core::Ref<UI::Element> OfferExpireTimer::CreateElement() {
    OfferProvider* provider = _provider.Get();
    if (!provider) throw std::runtime_error(kNoProvider);
    // An offer that expires in some other way yields no timer here, and the throw stops the build,
    // so this node belongs only in templates of timed offers.
    auto* timer = provider->GetOffer().ExpireMethod().As<Progress::TimerExpired>();
    if (!timer) throw std::runtime_error(kNoTimer);
    auto view = UI::New<Helpers::ExpireTimer>(true, std::nullopt, Helpers::TimerStringType::lettersAndNumbers,
                                              1.3f, 4.0f, 0.0f);
    view->TextSetting(Pt(46.0f), UI::TextAlign::center, UI::TextVAlign::middle);
    view->StartTimer(timer->ExpireTime());
    view->Appear();
    return view;
}

core::Ref<UI::Element> ExtendedRewardSlot::CreateElement() {
    RewardProvider* provider = _rewardProvider.Get();
    if (!provider) throw std::runtime_error("Reward provider is null");
    return Common::RewardIconExtended::Create(provider->Get(), _scale);
}

// The corners are copied by hand, so a new authored field must be added here too, or instantiated
// copies would silently fall back to its default.
SetVertextColor::SetVertextColor(const SetVertextColor& other)
    : ComponentOf(other)
    , _topLeft(other._topLeft)
    , _topRight(other._topRight)
    , _bottomLeft(other._bottomLeft)
    , _bottomRight(other._bottomRight) {}

void SetVertextColor::ApplyFor(UI::TexturedRect& picture) {
    // Clockwise from the top left: the bottom right comes third.
    picture.VertexPaint(std::array<core::Vec4, 4>{_topLeft, _topRight, _bottomRight, _bottomLeft});
}

// An unset root builds nothing and reports nothing. Otherwise the whole context pass finishes
// before the first element is made, because a node may use a provider that sits on an object later
// in the tree.
void OfferScopeDescripter::BuildGUI(const BuildContext& context, UI::Element& container) {
    engine::SceneObject* root = _guiConstructorsRoot.Get();
    if (!root) return;
    SetBuildContext(*root, context);
    CreateGuiNode(container, *root);
}

// Visits the object itself and then its active children, depth first; an inactive child is skipped
// with everything below it. An object may carry several processors, and each of them gets the same
// context.
void OfferScopeDescripter::SetBuildContext(engine::SceneObject& object, const BuildContext& context) {
    for (const auto& component : object.Components())
        if (auto* processor = dynamic_cast<IContextProcessor*>(component.Get()))
            processor->ProcessContext(context);
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) SetBuildContext(*child, context);
}

// Only children are examined, so a constructor on the root itself makes no element. Each element
// is appended before its own children are built: for a root holding a rect that holds a label, the
// rect goes into the container and the label into the rect.
void OfferScopeDescripter::CreateGuiNode(UI::Element& parent, engine::SceneObject& node) {
    for (const auto& child : node.Children()) {
        auto* constructor = child->GetComponent<GuiElementConstructor>();
        if (!constructor) continue;
        core::Ref<UI::Element> element = constructor->Build();
        parent.Append(*element);
        CreateGuiNode(*element, *child);
    }
}

// Lists the concrete classes only, as the abstract provider and constructor bases cannot be
// instantiated. A new node or provider needs its own line here before templates can name it.
void RegisterGuiTemplateComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::RegisterFields<OfferScopeDescripter>("OfferScopeDescripter");
    ComponentRegistry::RegisterFields<RectConstructor>("RectConstructor");
    ComponentRegistry::RegisterFields<PictureConstructor>("PictureConstructor");
    ComponentRegistry::RegisterFields<LabelConstructor>("LabelConstructor");
    ComponentRegistry::RegisterFields<BuysLeftLabel>("BuysLeftLabel");
    ComponentRegistry::RegisterFields<OfferExpireTimer>("OfferExpireTimer");
    ComponentRegistry::RegisterFields<ExtendedRewardSlot>("ExtendedRewardSlot");
    ComponentRegistry::RegisterFields<SetVertextColor>("SetVertextColor");
    ComponentRegistry::RegisterFields<FixedStringProvider>("FixedStringProvider");
    ComponentRegistry::RegisterFields<LocalizedStringProvider>("LocalizedStringProvider");
    ComponentRegistry::RegisterFields<AtlasSpriteProvider>("AtlasSpriteProvider");
    ComponentRegistry::RegisterFields<WholeTextureSpriteProvider>("WholeTextureSpriteProvider");
    ComponentRegistry::RegisterFields<ContextOfferProvider>("ContextOfferProvider");
    ComponentRegistry::RegisterFields<ContextProductProvider>("ContextProductProvider");
    ComponentRegistry::RegisterFields<ProductRewardProvider>("ProductRewardProvider");
}

} // namespace Tarvok::GUI::Scopes
