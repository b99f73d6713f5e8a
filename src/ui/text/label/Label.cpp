#include "ui/text/label/Label.h"

#include "ui/text/label/LabelShaders.h"

#include "ui/render/RenderObject.h"
#include "ui/render/RenderPools.h"
#include "ui/text/packer/GlyphPacker.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "framework/statistic/MetricsController.h"

namespace Nimbra::UI {

namespace {} // namespace

core::FormatArg LabelArg::Arg() const {
    if (auto* text = std::get_if<std::string>(&value_)) return core::FormatArg(*text);
    if (auto* n = std::get_if<long long>(&value_)) return core::FormatArg(*n);
    return core::FormatArg(std::get<double>(value_));
}

void Label::Init() { LabelShaders::Find(); }

Label::Label(core::Ref<Font> font, Unit size, TextAlign align, TextVAlign valign,
             core::Ref<engine::Material> sharedMaterial)
    : Chain<Label, MeshRendererElement>(nullptr, LabelShaders::Normal()) {
    fontTexture = GlyphPacker::texture();
    if (sharedMaterial) {
        RenderPools::ReleaseMaterial(std::move(material_));
        material_ = std::move(sharedMaterial);
        materialIsShared_ = true;
    }
    material_->SetTexture("_MainTex", fontTexture);
    textMesh_.mesh = core::Ref<engine::Mesh>(&renderObject_->mesh());
    textMesh_.mesh->SetDynamic(true);
    font_ = font ? std::move(font) : Font::Get();
    fontParams.style.charSize = size;
    fontParams.style.align = align;
    fontParams.style.valign = valign;
    MarkRebuild();
    // Only the distance-field mode exists in practice; the modes of a fresh element
    // follow, without the virtual reset.
    fontRenderMode = FontRenderMode::destantionField;
    // A pooled or shared material may come with another label's effect.
    DrawWith(LabelShaders::Normal(), LabelEffect::none);
    Render_Correction(RMode_Correction::disabled);
    Render_Tint(RMode_TintColor::multiplay);
    Render_VertexProcessing(RMode_VetrexProcess::disabled);
    Render_Mask(RMode_Mask::dissable);
    Element::Render_Blending(RMode_Blending::normal);
    Render_MeshColor(RMode_MeshColor::disabled);
    _sdf_smooth = kDefaultSmooth;
    _sdf_threshold = kDefaultThreshold;
    SDF_ApplaySharedParams();
}

// A label removed from its tree has unbound already; one destroyed without that leaves
// its delegate, which is tied to it and never calls again. So the destructor does not
// reach for the localisation's list, which may be gone when the process ends.
Label::~Label() = default;

void Label::text(std::string value) {
    text_ = std::move(value);
    MarkRebuild();
}

Label& Label::SetText(std::string value, bool rebuilInmediatly) {
    if (IsRemoved()) {
        Statistic::MetricsController::LogError("gui.Removed", "Set text to removed label " + name(),
                                               parentStack());
        return *this;
    }
    text(std::move(value));
    if (rebuilInmediatly) RebuildTextMesh();
    return *this;
}

void Label::font(core::Ref<Font> font) {
    font_ = std::move(font);
    MarkRebuild();
}

void Label::RebuildTextMesh() {
    if (!renderObject_ || !textMesh_.mesh) return;
    if (!font_) font_ = Font::Get();
    if (text_.empty()) {
        textMesh_.mesh->Clear();
        fontParams.calculatedSize = core::Vec2(0.0f);
        return;
    }
    currentFontTextureVersion_ = GlyphPacker::packerTextureVersion();
    font_->CreateTextMesh(text_, fontParams, textMesh_);
    if (autoSizeRevers) {
        const StyleRect& pad = padding();
        const Unit size = fontParams.style.charSize;
        const float sizeTerm = size.type == UnitType::screenHeight  ? size.value * Metrics::screenHeight
                               : size.type == UnitType::screenWidth ? 0.0f
                                                                    : size.value;
        Width(Unit(fontParams.calculatedSize.x + pad.left + pad.right));
        Height(Unit(pad.top + pad.bottom + fontParams.calculatedSize.y + sizeTerm));
    }
    UI::Event e;
    e.eventType(EventType::textRenderingComplite);
    HandleEvent(e);
}

Label& Label::RebuildImmediately() {
    RebuildTextMesh();
    return *this;
}

Label& Label::SetEmbedProcess(std::function<void(TextEmbed&)> onEmbed) {
    textMesh_.embedProcess = std::move(onEmbed);
    return *this;
}

Label& Label::MakeDynamic() {
    if (textMesh_.mesh) textMesh_.mesh->SetDynamic(true);
    return *this;
}

Label& Label::SetFontSize(Unit size) {
    fontParams.charSize(size);
    return *this;
}

Label& Label::SetAlign(TextAlign align) {
    fontParams.style.align = align;
    MarkRebuild();
    return *this;
}

Label& Label::SetVAlign(TextVAlign valign) {
    fontParams.style.valign = valign;
    MarkRebuild();
    return *this;
}

Label& Label::SetLineHeight(float lineHeight) {
    fontParams.style.lineHeight = lineHeight;
    MarkRebuild();
    return *this;
}

Label& Label::SetMultyline(bool multyline) {
    fontParams.style.multyline = multyline;
    MarkRebuild();
    return *this;
}

Label& Label::SetColumnsOffset(std::vector<float> columns) {
    fontParams.columnsOffset = std::move(columns);
    MarkRebuild();
    return *this;
}

Label& Label::SetTextAreaSize(const core::Vec2& size) {
    fontParams.style.areaSize = size;
    MarkRebuild();
    return *this;
}

Label& Label::SetAutosize(bool autosize, bool revers) {
    autoSize = autosize;
    autoSizeRevers = revers;
    return *this;
}

Label& Label::SetColorFilling() { return SetColorFilling(core::Vec4(1.0f), FontColorFilling::solid); }

Label& Label::SetColorFilling(const core::Vec4& color, FontColorFilling fillingType) {
    return SetColorFilling(color, fontParams.style.textColor2, fillingType);
}

Label& Label::SetColorFilling(const core::Vec4& color, const core::Vec4& color2,
                              FontColorFilling fillingType) {
    fontParams.style.textColor = color;
    fontParams.style.textColor2 = color2;
    fontParams.style.colorFilling = fillingType;
    Render_MeshColor(RMode_MeshColor::multiplay);
    MarkRebuild();
    return *this;
}

Label& Label::SetColorFilling(const ColorFillingStyle& style) {
    return SetColorFilling(style.firstColor, style.secondColor, style.filling);
}

Label& Label::OnTextRebuild(Handler handler, const void* owner) {
    onTextRebuild.Connect(std::move(handler), owner);
    return *this;
}

Label& Label::OnClick_Remove(const void* owner) {
    onTextRebuild.DisconnectOwner(owner);
    return *this;
}

void Label::HandleEvent(UI::Event& e) {
    if (e.eventType() == EventType::textRenderingComplite) {
        onTextRebuild.Raise(*this, e);
        return;
    }
    Element::HandleEvent(e);
}

bool Label::TestPoint(const core::Vec2& point) const {
    const core::Vec2 p = FromScreen(point);
    const core::Vec2& at = v2Position();
    const core::Vec2& size = v2Size();
    return p.x >= at.x && p.y >= at.y && p.x <= at.x + size.x && p.y <= at.y + size.y;
}

void Label::ApplySize(const core::Vec2& size) {
    Element::ApplySize(size);
    if (!autoSize) return;
    const core::Vec2 d = size - fontParams.style.areaSize;
    if (d.x * d.x + d.y * d.y >= 1e-10f) {
        fontParams.style.areaSize = size;
        MarkRebuild();
    }
}

void Label::Update(float deltaSeconds) {
    if (font_ && renderObject_ &&
        (fontParams.needRebuild || currentFontTextureVersion_ != GlyphPacker::packerTextureVersion())) {
        // Cleared first: a rebuilt-text handler may change the text or size again,
        // and that change must wait for the next update instead of being lost.
        fontParams.needRebuild = false;
        RebuildTextMesh();
        if (material_ && !materialIsShared_) material_->SetTexture("_MainTex", fontTexture);
    }
    Element::Update(deltaSeconds);
}

void Label::OnRemoveElement() {
    // The mesh goes back to the pool with the render object; a removed label writes nothing.
    textMesh_.mesh.Reset();
    UnbindLocal();
    _formatedObjs.clear();
    _afterLocalSet = nullptr;
}

} // namespace Nimbra::UI
