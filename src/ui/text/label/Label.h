#pragma once
// The text element: one string in one font, laid out in the element's own area and
// drawn with a distance-field material over the shared glyph texture. Setters only
// mark the label; the text is built once in its next update (or at once when
// asked), and again after the glyph texture grows. A label given a string key
// follows language changes. Its material can add an outline, a glow or a drop
// shadow.
#include "ui/render/MeshRendererElement.h"
#include "ui/text/Font.h"
#include "ui/text/label/ColorFillingStyle.h"
#include "ui/text/layout/TextMesh.h"
#include "ui/text/layout/TextRenderingParams.h"

#include "core/text/Format.h"
#include "engine/render/Material.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Shader;
}

namespace Nimbra::Common {
class LocalizationChanged;
}

namespace Nimbra::UI {

enum class LabelEffect : int { none = 0, stroke = 1, overGlow = 2, dropShadow = 3 };

// A formatting argument a label keeps, to format its keyed text again after a
// language change.
class LabelArg {
public:
    LabelArg(std::string text)
        : value_(std::move(text)) {}
    LabelArg(const char* text)
        : value_(std::string(text ? text : "")) {}
    LabelArg(int v)
        : value_(static_cast<long long>(v)) {}
    LabelArg(long long v)
        : value_(v) {}
    LabelArg(double v)
        : value_(v) {}
    LabelArg(float v)
        : value_(static_cast<double>(v)) {}
    core::FormatArg Arg() const;

private:
    std::variant<std::string, long long, double> value_;
};

class Label : public MeshChain<Label> {
public:
    static constexpr const char* kLocalizationAttribute = "lacalization.string";
    // The distance-field shader draws every effect, chosen by the int property
    // kEffectProperty (a LabelEffect); the effects' shader names are aliases of it,
    // so that one program serves all labels.
    static constexpr const char* kShaderNormal = "OrvSDK/Gui/Font/DistantionField";
    static constexpr const char* kShaderStroke = "OrvSDK/Gui/Font/DistantionFieldStroke";
    static constexpr const char* kShaderOverGlow = "OrvSDK/Gui/Font/DistantionFieldOverGlow";
    static constexpr const char* kShaderDropShadow = "OrvSDK/Gui/Font/DistantionFieldDropShadow";
    static constexpr const char* kShaderAlpha = "OrvSDK/Gui/Font/Alpha";
    static constexpr const char* kEffectProperty = "_effect_Type";
    static constexpr float kDefaultSmooth = 0.1f;
    static constexpr float kDefaultThreshold = 0.5f;

    using AfterLocalSet = std::function<std::string(const std::string&)>;
    using Handler = std::function<void(Element&, Event&)>;

    Label(core::Ref<Font> font, Unit size, TextAlign align = TextAlign::left,
          TextVAlign valign = TextVAlign::top, core::Ref<engine::Material> sharedMaterial = nullptr);
    explicit Label(Unit size = Unit(10.0f), TextAlign align = TextAlign::left,
                   TextVAlign valign = TextVAlign::top, core::Ref<engine::Material> sharedMaterial = nullptr)
        : Label(nullptr, size, align, valign, std::move(sharedMaterial)) {}
    ~Label() override;

    // Finds the font shaders; the GUI's start runs it.
    static void Init();
    // Adds "line-height" and "threshold" to the label's style properties.
    static void InitParser();
    const Style::PropertyTable& propertyTable() const override;

    // Text.
    const std::string& text() const { return text_; }
    void text(std::string value);
    Label& SetText(std::string value, bool rebuilInmediatly = false);
    Label& SetTextByID(const std::string& stringID, AfterLocalSet afterLocalSet = nullptr);
    Label& SetFormatedTextByID(const std::string& stringID, AfterLocalSet afterLocalSet,
                               std::vector<LabelArg> obj);
    void RebuildTextMesh();
    Label& RebuildImmediately();
    Label& ForcedRebuildText() { return RebuildImmediately(); }
    Label& SetEmbedProcess(std::function<void(TextEmbed&)> onEmbed);
    Label& MakeDynamic();
    Label& SetFonts() { return *this; }

    // Layout parameters.
    Font* font() const { return font_.Get(); }
    void font(core::Ref<Font> font);
    Label& SetFont(core::Ref<Font> font) {
        this->font(std::move(font));
        return *this;
    }
    Label& SetFontSize(Unit size);
    Label& SetAlign(TextAlign align);
    Label& SetVAlign(TextVAlign valign);
    Label& SetLineHeight(float lineHeight);
    Label& SetMultyline(bool multyline);
    Label& SetColumnsOffset(std::vector<float> columns);
    Label& SetTextAreaSize(const core::Vec2& size);
    Label& SetTextAreaSize(float length) { return SetTextAreaSize(core::Vec2(length, 0.0f)); }
    Label& SetAutosize(bool autosize, bool revers);

    // Colour filling; each also makes vertex colours tint the text.
    Label& SetColorFilling();
    Label& SetColorFilling(const core::Vec4& color, FontColorFilling fillingType);
    Label& SetColorFilling(const core::Vec4& color, const core::Vec4& color2, FontColorFilling fillingType);
    Label& SetColorFilling(const ColorFillingStyle& style);

    // Distance field and effects.
    Label& SDF_SetThreshold(float smooth, float threshold);
    void SDF_ApplaySharedParams();
    Label& SDF_Effect_None();
    Label& SDF_Effect_Stroke(const core::Vec4& color, float width, float smooth);
    Label& SDF_Effect_Overglow(const core::Vec4& color, float width, float smooth);
    Label& SDF_Effect_DropShadow(const core::Vec4& color, float width, float smooth,
                                 const core::Vec2& offset);
    Label& SetFontRenderMode(FontRenderMode mode);
    LabelEffect activeEffect() const { return activeEffect_; }
    float sdfSmooth() const { return _sdf_smooth; }
    float sdfThreshold() const { return _sdf_threshold; }

    // Raised after every rebuild that built a mesh.
    EventHandler onTextRebuild;
    EventHandler onTextRendered;
    Label& OnTextRebuild(Handler handler, const void* owner = nullptr);
    // Drops the rebuild handlers the owner added.
    Label& OnClick_Remove(const void* owner);

    TextRenderingParams fontParams;
    bool autoSize = true;
    bool autoSizeRevers = false;
    const TextMesh& textMesh() const { return textMesh_; }
    int currentFontTextureVersion() const { return currentFontTextureVersion_; }

    void HandleEvent(UI::Event& e) override;
    bool TestPoint(const core::Vec2& point) const override;
    void Update(float deltaSeconds) override;
    Element& SetSharedMaterial(core::Ref<engine::Material> material) override;
    void Render_Blending(RMode_Blending blending) override;

protected:
    void ApplySize(const core::Vec2& size) override;
    void OnRemoveElement() override;

private:
    void MarkRebuild() { fontParams.needRebuild = true; }
    void SetEffect(LabelEffect effect);
    // Draws with the shader, showing the effect (the active one or none).
    void DrawWith(engine::Shader* shader, LabelEffect shown);
    void SetEffectValues(const core::Vec4& color, float width, float smooth);
    void BindLocal();
    void UnbindLocal();
    void UpdateLocal(Common::LocalizationChanged& change);
    std::string LocalText(const std::string& key) const;

    std::string text_;
    core::Ref<Font> font_;
    float _sdf_smooth = kDefaultSmooth;
    float _sdf_threshold = kDefaultThreshold;
    LabelEffect activeEffect_ = LabelEffect::none;
    FontRenderMode fontRenderMode = FontRenderMode::destantionField;
    core::Ref<engine::Texture> fontTexture;
    int currentFontTextureVersion_ = 0;
    TextMesh textMesh_;
    bool _localBindex = false;
    std::vector<LabelArg> _formatedObjs;
    AfterLocalSet _afterLocalSet;
};

} // namespace Nimbra::UI
