#pragma once
// The interface a scope template carries above its 3-D content: a tree of scene
// objects of which each may hold one node that makes one element, coloured and styled
// as authored; modificators on the same object adjust each element made. A child
// object without a node hides its whole subtree from the build.
#include "core/Log.h"
#include "core/Signal.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "presentation/windows/scopes/gui/Providers.h"
#include "ui/elements/Element.h"

#include <string>

namespace Nimbra::UI {
class Font;
class Label;
class TexturedRect;
} // namespace Nimbra::UI

namespace Tarvok::GUI::Scopes {

enum class FontFace : int32_t { Main = 0, Title = 1, Button = 2, Digits = 3 };

class GuiElementConstructor : public engine::Component {
public:
    core::Vec4 _color{1.0f};
    std::string _style;

    GuiElementConstructor() = default;
    // A copy keeps the authored values; its subscribers are its own.
    GuiElementConstructor(const GuiElementConstructor& other)
        : engine::Component(other)
        , _color(other._color)
        , _style(other._style) {}

    // Creates, colours, styles and post-processes one element.
    core::Ref<Nimbra::UI::Element> Build();
    core::Signal<Nimbra::UI::Element&> ElementPostProcess;

protected:
    virtual core::Ref<Nimbra::UI::Element> CreateElement() = 0;
};

class RectConstructor : public engine::ComponentOf<RectConstructor, GuiElementConstructor> {
public:
    static constexpr auto kFields = core::Fields(core::Field("_color", &RectConstructor::_color),
                                                 core::Field("_style", &RectConstructor::_style));

protected:
    core::Ref<Nimbra::UI::Element> CreateElement() override;
};

class PictureConstructor : public engine::ComponentOf<PictureConstructor, GuiElementConstructor> {
public:
    core::Weak<SpriteProvider> _spriteProvider;
    static constexpr auto kFields =
        core::Fields(core::Field("_color", &PictureConstructor::_color),
                     core::Field("_style", &PictureConstructor::_style),
                     core::Field("_spriteProvider", &PictureConstructor::_spriteProvider));

protected:
    core::Ref<Nimbra::UI::Element> CreateElement() override;
};

class LabelConstructor : public engine::ComponentOf<LabelConstructor, GuiElementConstructor> {
public:
    static constexpr const char* kNoProvider = "StringProvider is null";

    int _font = static_cast<int>(FontFace::Main);
    float _size = 20.0f; // points
    int _horizontalAlign = 0;
    int _verticalAlign = 0;
    core::Weak<StringProvider> _textProvider;
    bool _customColorFiling = false;
    static constexpr auto kFields = core::Fields(
        core::Field("_color", &LabelConstructor::_color), core::Field("_style", &LabelConstructor::_style),
        core::Field("_font", &LabelConstructor::_font), core::Field("_size", &LabelConstructor::_size),
        core::Field("_horizontalAlign", &LabelConstructor::_horizontalAlign),
        core::Field("_verticalAlign", &LabelConstructor::_verticalAlign),
        core::Field("_textProvider", &LabelConstructor::_textProvider),
        core::Field("_customColorFiling", &LabelConstructor::_customColorFiling));

    // Throws "Unknown Font" for another face.
    static core::Ref<Nimbra::UI::Font> GetFont(FontFace fontface);

protected:
    core::Ref<Nimbra::UI::Element> CreateElement() override;
};

class BuysLeftLabel : public engine::ComponentOf<BuysLeftLabel, GuiElementConstructor> {
public:
    static constexpr const char* kNoProvider = "_provider is null";

    int _font = static_cast<int>(FontFace::Main);
    float _size = 20.0f;
    int _horizontalAlign = 2;
    core::Weak<OfferProvider> _provider;
    static constexpr auto kFields = core::Fields(
        core::Field("_color", &BuysLeftLabel::_color), core::Field("_style", &BuysLeftLabel::_style),
        core::Field("_font", &BuysLeftLabel::_font), core::Field("_size", &BuysLeftLabel::_size),
        core::Field("_horizontalAlign", &BuysLeftLabel::_horizontalAlign),
        core::Field("_provider", &BuysLeftLabel::_provider));

protected:
    core::Ref<Nimbra::UI::Element> CreateElement() override;
};

class OfferExpireTimer : public engine::ComponentOf<OfferExpireTimer, GuiElementConstructor> {
public:
    static constexpr const char* kNoProvider = "_provider is null";
    static constexpr const char* kNoTimer = "Offer must contains `TimerExpired` expire method";

    core::Weak<OfferProvider> _provider;
    static constexpr auto kFields = core::Fields(core::Field("_color", &OfferExpireTimer::_color),
                                                 core::Field("_style", &OfferExpireTimer::_style),
                                                 core::Field("_provider", &OfferExpireTimer::_provider));

protected:
    core::Ref<Nimbra::UI::Element> CreateElement() override;
};

class ExtendedRewardSlot : public engine::ComponentOf<ExtendedRewardSlot, GuiElementConstructor> {
public:
    core::Weak<RewardProvider> _rewardProvider;
    float _scale = 1.0f;
    static constexpr auto kFields =
        core::Fields(core::Field("_color", &ExtendedRewardSlot::_color),
                     core::Field("_style", &ExtendedRewardSlot::_style),
                     core::Field("_rewardProvider", &ExtendedRewardSlot::_rewardProvider),
                     core::Field("_scale", &ExtendedRewardSlot::_scale));

protected:
    core::Ref<Nimbra::UI::Element> CreateElement() override;
};

// Adjusts each element made by the node of type Node on its own object. Bound when
// the template is instantiated; an element of another type than Ttarget is left as
// the node made it.
template <class Ttarget, class Node>
class Modificator : public engine::Component {
public:
    Modificator() = default;
    // A copy binds to the copy's own node when it wakes.
    Modificator(const Modificator& other)
        : engine::Component(other) {}

    void PostProcess(Nimbra::UI::Element& element) {
        auto* target = dynamic_cast<Ttarget*>(&element);
        if (!target) {
            core::Log::Error("invalid modification target expexted '{}' real '{}' ", TargetTypeName(),
                             element.TypeName());
            return;
        }
        ApplyFor(*target);
    }

protected:
    virtual void ApplyFor(Ttarget& target) = 0;
    virtual const char* TargetTypeName() const = 0;
    virtual const char* NodeTypeName() const = 0;

    void Awake() override {
        auto* node = Owner().template GetComponent<Node>();
        if (!node) {
            core::Log::Error("modification target '{}' not found ", NodeTypeName());
            return;
        }
        node->ElementPostProcess.Connect([this](Nimbra::UI::Element& e) { PostProcess(e); }, this);
    }
};

class PictureModificator : public Modificator<Nimbra::UI::TexturedRect, PictureConstructor> {
protected:
    const char* TargetTypeName() const override { return "TexturedRect"; }
    const char* NodeTypeName() const override { return "PictureConstructor"; }
};

// Paints a picture's four corners, clockwise from the top left.
class SetVertextColor : public engine::ComponentOf<SetVertextColor, PictureModificator> {
public:
    core::Vec4 _topLeft{1.0f}, _topRight{1.0f}, _bottomLeft{1.0f}, _bottomRight{1.0f};
    static constexpr auto kFields = core::Fields(core::Field("_topLeft", &SetVertextColor::_topLeft),
                                                 core::Field("_topRight", &SetVertextColor::_topRight),
                                                 core::Field("_bottomLeft", &SetVertextColor::_bottomLeft),
                                                 core::Field("_bottomRight", &SetVertextColor::_bottomRight));

    SetVertextColor() = default;
    SetVertextColor(const SetVertextColor& other);

protected:
    void ApplyFor(Nimbra::UI::TexturedRect& picture) override;
};

// On the template's root: where the node tree starts.
class OfferScopeDescripter : public engine::ComponentOf<OfferScopeDescripter> {
public:
    core::Weak<engine::SceneObject> _cameraHolder;
    core::Weak<engine::SceneObject> _guiConstructorsRoot;
    static constexpr auto kFields =
        core::Fields(core::Field("_cameraHolder", &OfferScopeDescripter::_cameraHolder),
                     core::Field("_guiConstructorsRoot", &OfferScopeDescripter::_guiConstructorsRoot));

    // Hands the context to the processors, then builds the nodes into the container.
    // A node's failure leaves the elements built before it and reaches the caller.
    void BuildGUI(const BuildContext& context, Nimbra::UI::Element& container);

private:
    static void SetBuildContext(engine::SceneObject& object, const BuildContext& context);
    static void CreateGuiNode(Nimbra::UI::Element& parent, engine::SceneObject& node);
};

// Names the node, provider and modificator components for templates.
void RegisterGuiTemplateComponents();

} // namespace Tarvok::GUI::Scopes
