/*
 * Checks labels from text to mesh: when they rebuild, which colours, effects and texture
 * coordinates reach the material and vertices, and how they follow style strings, languages and
 * key frames. Setters mostly mark a label, and its next Update builds the mesh, so tests change
 * something, update, then count builds or read the mesh. The default font, the glyph texture and
 * the loaded language are shared by all labels, which is why one label's growth of the texture can
 * force another to rebuild.
 */
#include "ui/text/TextFixture.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "framework/localization/Localization.h"
#include "framework/statistic/MetricsController.h"
#include "framework/statistic/MetricsEvents.h"
#include "support/LogGuard.h"
#include "ui/animation/KeyFrames.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/ColorFillingStyles.h"
#include "ui/text/label/FillingKeyFrame.h"
#include "ui/text/label/Label.h"
#include "ui/text/label/LabelKeyFrames.h"

#include <gtest/gtest.h>

using namespace Nimbra::UI;

namespace {

// Labels over a generated set "lab" (base 10, every printable ASCII character and
// the Cyrillic capitals, 4 x 6 pixels advancing 5) registered as the default font.
class LabelTest : public text_test::TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
        std::vector<text_test::GlyphLine> glyphs;
        for (int c = 33; c < 127; ++c)
            glyphs.push_back({c, 0, 0, 4, 6, 0.5f, 1, 5});
        // The range runs from U+0410 to U+044F, capital and small letters alike; the Russian word
        // in the language test needs both.
        for (int c = 0x410; c < 0x450; ++c)
            glyphs.push_back({c, 0, 0, 4, 6, 0.5f, 1, 5});
        glyphs.push_back({' ', 0, 0, 0, 0, 0, 0, 3});
        WriteSet("lab", 10, glyphs);
        Boot();
        // The font is made from the set by name, so the set has to be written first. A test that
        // boots again also sets its default font again.
        Font::SetDefault(Font::CreateDistanceFeildFont({"lab"}));
        Label::Init();
    }
    // Every label made here adds to the same counter, so with two labels builds is their sum. The
    // handler is attached before the text is set, so that no build is missed.
    core::Ref<Label> Make(const std::string& text = {}) {
        auto label = core::Make<Label>(Unit(10.0f));
        label->OnTextRebuild([this](Element&, Event&) { ++builds; });
        if (!text.empty()) label->SetText(text);
        return label;
    }
    int builds = 0;
};

TEST_F(LabelTest, BuildsOnceInTheNextUpdateAndSharesTheGlyphTexture) {
    auto label = Make();
    EXPECT_EQ(label->font(), Font::Get().Get());
    engine::Material& m = *label->GetMaterial();
    EXPECT_EQ(m.GetTexture("_MainTex"), GlyphPacker::texture());
    EXPECT_EQ(m.GetShader()->Name(), Label::kShaderNormal);
    EXPECT_FLOAT_EQ(m.GetFloat("_Smooth"), 0.1f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Threshold"), 0.5f);

    label->SetText("ab").SetText("abc");
    EXPECT_EQ(builds, 0) << "setters only mark";
    label->Update(0.016f);
    label->Update(0.016f);
    EXPECT_EQ(builds, 1);
    // Three glyphs of four vertices each.
    EXPECT_EQ(label->textMesh().mesh->VertexCount(), 12u);
    // The immediate build does not clear the mark, so the same text is built a second time by the
    // following Update.
    label->SetText("ab", true);
    EXPECT_EQ(builds, 2) << "at once";
    label->Update(0.016f);
    EXPECT_EQ(builds, 3) << "and again in the next update";
    label->SetText("");
    label->Update(0.016f);
    EXPECT_EQ(builds, 3) << "an empty text raises nothing";
    EXPECT_EQ(label->textMesh().mesh->VertexCount(), 0u);

    // A shared material that showed another label's outline.
    auto shared = core::Make<engine::Material>(engine::ShaderLibrary::Find(Label::kShaderAlpha));
    shared->SetInt(Label::kEffectProperty, int(LabelEffect::stroke));
    // Constructing a label on a shared material must put back everything the former user may have
    // left: shader, effect, glyph texture and threshold. Otherwise this label would be drawn with
    // the other's outline.
    auto withShared = core::Make<Label>(nullptr, Unit(10.0f), TextAlign::left, TextVAlign::top, shared);
    EXPECT_TRUE(withShared->materialIsShared());
    EXPECT_EQ(shared->GetTexture("_MainTex"), GlyphPacker::texture());
    EXPECT_EQ(shared->GetShader()->Name(), Label::kShaderNormal);
    EXPECT_EQ(shared->GetInt(Label::kEffectProperty), 0);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Threshold"), 0.5f);
}

TEST_F(LabelTest, AreaFollowsTheSizeAndTheSizeCanFollowTheText) {
    auto label = Make("ab");
    label->Update(0.016f);
    label->SetSize(core::Vec2(100, 40));
    EXPECT_EQ(label->fontParams.style.areaSize, core::Vec2(100, 40));
    label->Update(0.016f);
    // One build for the text and one for the new area.
    EXPECT_EQ(builds, 2);
    label->SetSize(core::Vec2(100, 40));
    label->Update(0.016f);
    EXPECT_EQ(builds, 2) << "an unchanged size builds nothing";

    auto grown = Make("abc");
    // Size 30 over base 10 scales the glyphs by 3: 4 x 6 becomes 12 x 18, the advance 15 and the
    // left offset 1.5. The last glyph starts two advances after the first, so the width is 2 * 15
    // + 12 = 42, and the height is 18 + 30 = 48.
    grown->SetAutosize(false, true).SetFontSize(Unit(30.0f));
    grown->Update(0.016f);
    // Three glyphs of 12 x 18 pixels, 15 apart from x = 1.5: 42 x 18, plus the size.
    EXPECT_EQ(grown->width(), Unit(42.0f));
    EXPECT_EQ(grown->height(), Unit(48.0f));
}

TEST_F(LabelTest, LabelStylePropertiesAndTheirFaults) {
    auto label = Make("ab");
    // The pair in "threshold" is given as smoothing first, threshold second.
    label->Style("line-height:1.5;threshold:0.1,0.4");
    EXPECT_FLOAT_EQ(label->fontParams.style.lineHeight, 1.5f);
    EXPECT_FLOAT_EQ(label->sdfSmooth(), 0.1f);
    EXPECT_FLOAT_EQ(label->sdfThreshold(), 0.4f);
    struct Case {
        const char* style;
        const char* message;
    };
    const Case faults[] = {
        {"line-height:", "Invalid format lineHeight property"},
        {"line-height:1,2", "Invalid format lineHeight property"},
        {"line-height:a", "Unexpected token Identificator expected Number in property 'lineHeight'"},
        {"threshold:0.1", "Invalid format threshold property"},
        {"threshold:0.1,#fff", "Unexpected token Color expected Number in property 'threshold'"},
    };
    for (const Case& c : faults) {
        testing_support::ExpectLog error(core::LogLevel::Error,
                                         std::string("Style parsing error ") + c.message);
        label->Style(c.style);
        // A faulty property is reported in the log and the threshold set above survives, even when
        // the first number of the pair was good.
        EXPECT_FLOAT_EQ(label->sdfThreshold(), 0.4f) << c.style;
    }
}

TEST_F(LabelTest, EffectsAreOneShaderWithTheEffectAsAValue) {
    auto label = Make("ab");
    engine::Material& m = *label->GetMaterial();
    // Read from the material at each call, since the effect is what changes between the checks.
    auto effect = [&] { return m.GetInt(Label::kEffectProperty); };
    EXPECT_EQ(effect(), 0);
    label->SDF_Effect_Stroke({0, 0, 0, 1}, 0.2f, 0.05f);
    EXPECT_EQ(m.GetShader()->Name(), Label::kShaderNormal);
    EXPECT_EQ(effect(), int(LabelEffect::stroke));
    // Setting the same effect again must still pass on its new colour and width.
    label->SDF_Effect_Stroke({1, 0, 0, 1}, 0.3f, 0.06f);
    EXPECT_EQ(m.GetColor("_effect_Color"), core::Vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_effect_Width"), 0.3f);
    label->SDF_Effect_Overglow({1, 1, 0, 1}, 0.4f, 0.1f);
    EXPECT_EQ(effect(), int(LabelEffect::overGlow));
    EXPECT_EQ(label->activeEffect(), LabelEffect::overGlow);
    // Neither of these modes counts as a change of blending, so the effect stays on.
    for (RMode_Blending mode : {RMode_Blending::dontChange, RMode_Blending::none}) {
        label->Render_Blending(mode);
        EXPECT_EQ(effect(), int(LabelEffect::overGlow));
    }
    // A change of blending draws the text plain.
    label->Render_Blending(RMode_Blending::additive);
    EXPECT_EQ(m.GetShader()->Name(), Label::kShaderNormal);
    EXPECT_EQ(effect(), 0);
    // The label's own record and the material's value part here: the material draws plain while
    // the label still remembers the glow.
    EXPECT_EQ(label->activeEffect(), LabelEffect::overGlow) << "the effect is kept";

    // Key frames drive the same operations.
    label->SDF_Effect_None();
    // From a clear shadow without offset to an opaque one at (4, -4): halfway the alpha is 0.5 and
    // the offset (2, -2).
    Animations::Shadow shadow({0, 0, 0, 0}, 0.1f, 0.1f, {0, 0}, {0, 0, 0, 1}, 0.3f, 0.1f, {4, -4});
    shadow.Init(*label);
    shadow.Update(0.5f);
    EXPECT_EQ(effect(), int(LabelEffect::dropShadow));
    // The material takes the offset as a share of the glyph texture, so pixels are divided by its
    // side of 512.
    EXPECT_EQ(m.GetVector("_effect_Offset"), core::Vec4(2.0f / 512, -2.0f / 512, 0, 0));
    EXPECT_EQ(m.GetColor("_effect_Color"), core::Vec4(0, 0, 0, 0.5f));
    auto rect = core::Make<Rect>();
    Animations::Stroke stroke({0, 0, 0, 1}, 0, 0, {0, 0, 0, 1}, 1, 0);
    // Caught by hand because the message matters too; reaching ADD_FAILURE means that Init
    // accepted an element that is no label.
    try {
        stroke.Init(*rect);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Need Label as target Stroke");
    }
}

TEST_F(LabelTest, PresetFillingsColourTheVertices) {
    ColorFillingStyles::Init();
    auto label = Make("a");
    label->SetColorFilling(*ColorFillingStyles::LightGold());
    label->Update(0.016f);
    // The gradient lives in the vertex colours, and this keyword has the shader multiply them in.
    EXPECT_TRUE(label->GetMaterial()->IsKeywordEnabled("SGUI_MESH_COLOR_MULTIPLAY"));
    const auto& colors = label->textMesh().mesh->Data().colors;
    ASSERT_EQ(colors.size(), 4u);
    // Vertex 0 of a glyph is at the bottom and vertex 1 at the top, so these two show both ends of
    // the gradient.
    EXPECT_EQ(colors[1], core::Vec4(0.9961f, 0.9765f, 0.7294f, 1)) << "top";
    EXPECT_EQ(colors[0], core::Vec4(0.8157f, 0.7765f, 0.0275f, 1)) << "bottom";
    // Addresses are compared, so it must be the very preset object and not an equal copy.
    EXPECT_EQ(&ColorFillingStyles::LightGold()->GetInactive(),
              ColorFillingStyles::LightGold_Inactive().Get());
    {
        testing_support::ExpectLog kind(core::LogLevel::Error, "Try to set not same filling styles");
        testing_support::ExpectLog twice(core::LogLevel::Error,
                                         "Try to set already setted inative filling style");
        // The first call offers a filling of another kind. The second offers the style itself,
        // whose kind matches, so what remains to refuse is that an inactive style is already set.
        ColorFillingStyles::DefaultWhite()->SetIactive(ColorFillingStyles::LightGold_Inactive());
        ColorFillingStyles::DefaultWhite()->SetIactive(ColorFillingStyles::DefaultWhite());
    }
    // After both refusals the original pairing still holds.
    EXPECT_EQ(&ColorFillingStyles::DefaultWhite()->GetInactive(),
              ColorFillingStyles::DefaultWhite_Inactive().Get());
}

TEST_F(LabelTest, KeyedLabelFollowsTheLanguageAndRemovedLabelsRefuse) {
    WriteFile("local/en/strings/main.json", R"({"play":"Play","score":"Score {0}"})");
    WriteFile("local/ru/strings/main.json", R"({"play":"Играть","score":"Счёт {0}"})");
    Boot();
    Font::SetDefault(Font::CreateDistanceFeildFont({"lab"}));
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
    auto label = Make();
    label->SetTextByID("play");
    auto formatted = Make();
    // The function and the argument are kept with the key: a new language formats its own pattern
    // with 7 and adds the "!" again.
    formatted->SetFormatedTextByID("score", [](const std::string& s) { return s + "!"; }, {LabelArg(7)});
    EXPECT_EQ(label->text(), "Play");
    EXPECT_EQ(formatted->text(), "Score 7!");
    Nimbra::Common::Localization::ReloadLocalization("ru", "local/ru/strings/");
    // The text changes as soon as the language is loaded; the mesh waits for the next Update.
    EXPECT_EQ(label->text(), "Играть");
    EXPECT_EQ(formatted->text(), "Счёт 7!");
    label->Update(0.016f);
    // Six letters of four vertices; the English word would have left 16.
    EXPECT_EQ(label->textMesh().mesh->VertexCount(), 24u) << "rebuilt in Russian";

    // A plain text on a keyed label lasts only until the next language is loaded, which looks the
    // key up again.
    label->SetText("other");
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
    EXPECT_EQ(label->text(), "Play") << "the key stays";

    // The queue is shared and may already hold events, so only its growth by one is checked.
    const size_t before = Nimbra::Statistic::MetricsController::Queued().size();
    label->SetName("title").Remove();
    label->SetText("late");
    EXPECT_EQ(label->text(), "Play");
    // A fatal check, because back() on an empty queue is undefined.
    ASSERT_EQ(Nimbra::Statistic::MetricsController::Queued().size(), before + 1);
    auto* error = dynamic_cast<const Nimbra::Statistic::ErrorEvent*>(
        Nimbra::Statistic::MetricsController::Queued().back().get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->group, "gui.Removed");
    EXPECT_EQ(error->message, "Set text to removed label title");
    label->Update(0.016f);
    Nimbra::Common::Localization::ReloadLocalization("ru", "local/ru/strings/");
    // Still the English word although Russian was loaded: a removed label no longer hears of
    // language changes.
    EXPECT_EQ(label->text(), "Play") << "unsubscribed on removal";
    core::ReleaseRemoved();
}

TEST_F(LabelTest, EveryLabelRebuildsOnceAfterTheGlyphTextureGrows) {
    // Glyphs of 60 x 60 texels: the printable ASCII set cannot fit in 512 x 512.
    std::vector<text_test::GlyphLine> big;
    // 94 glyphs of 3600 texels need 338400, more than the 262144 of a 512 x 512 texture but less
    // than the 524288 of 1024 x 512, so doubling the width once is enough.
    for (int c = 33; c < 127; ++c)
        big.push_back({c, 0, 0, 60, 60, 0, 0, 6});
    WriteSet("big", 10, big);
    Boot();
    Font::SetDefault(Font::CreateDistanceFeildFont({"big"}));
    auto early = Make("ABC");
    // This label is built while the texture is still small, so its coordinates go stale when the
    // other label makes it grow.
    early->Update(0.016f);
    Frame();
    std::string all;
    for (int c = 33; c < 127; ++c)
        all += static_cast<char>(c);
    auto late = Make(all);
    {
        testing_support::ExpectLog warn(core::LogLevel::Warning, "Needgrow texture");
        late->Update(0.016f);
    }
    auto texture = GlyphPacker::texture();
    EXPECT_EQ(texture->Width(), 1024);
    EXPECT_EQ(texture->Height(), 512);
    // Many glyphs were added in one Update, yet they share a single queued upload, which the
    // following Frame carries out.
    EXPECT_EQ(Nimbra::FApplication::AfterUpdate().Count(), 1u) << "one upload this frame";
    Frame();
    // Counting starts afresh, so that only rebuilds caused by the growth are seen.
    builds = 0;
    early->Update(0.016f);
    late->Update(0.016f);
    EXPECT_EQ(builds, 2) << "each label once, the one that grew it too";
    early->Update(0.016f);
    late->Update(0.016f);
    // A second round builds nothing: the growth is answered once and does not leave the labels
    // rebuilding every frame.
    EXPECT_EQ(builds, 2);
    Glyph& a = *Font::Get()->GetBestGlyph('A');
    // Coordinates are shares of the texture's size: a texel at 256 is 0.5 of a width of 512 but
    // 0.25 of 1024. A mesh kept from before the growth would show the wrong part of the texture.
    EXPECT_EQ(early->textMesh().mesh->Data().uv0[1], a.uvPosition) << "uv of the grown texture";
}

TEST_F(LabelTest, FillingAnimatesFromWhatTheLabelShowsAndRefusesOtherKinds) {
    auto label = Make("Hi");
    const core::Vec4 gold(1.0f, 0.8f, 0.2f, 1.0f), blue(0.2f, 0.4f, 1.0f, 1.0f);
    // The key frame is given only its end, with the colours swapped; the start is taken from the
    // label in Init.
    label->SetColorFilling(gold, blue, FontColorFilling::verticalGradient);
    auto key = core::Make<Animations::ColorFillingStyle>(
        ColorFillingStyle(blue, gold, FontColorFilling::verticalGradient));
    key->Init(*label);
    key->Update(0.5f);
    // Gold goes to blue while blue goes to gold, so halfway both colours meet at the mean, (0.6,
    // 0.6, 0.6, 1).
    EXPECT_LT(glm::distance(label->fontParams.style.textColor, (gold + blue) * 0.5f), 1e-6f);
    EXPECT_LT(glm::distance(label->fontParams.style.textColor2, (gold + blue) * 0.5f), 1e-6f);
    key->Update(2.0f); // clamped
    // Progress beyond 1 stops at the end colour instead of running past it.
    EXPECT_LT(glm::distance(label->fontParams.style.textColor, blue), 1e-6f);
    EXPECT_EQ(label->fontParams.style.colorFilling, FontColorFilling::verticalGradient);

    // A solid end on a gradient label, and a plain element, are refused in the log.
    {
        testing_support::ExpectLog error(
            core::LogLevel::Error, "Can't animate different CollorFillinStyles:verticalGradient->solid");
        core::Make<Animations::ColorFillingStyle>(ColorFillingStyle(gold))->Init(*label);
    }
    {
        testing_support::ExpectLog error(core::LogLevel::Error,
                                         "Can't animate CollorFillinStyles by not Labeled Element");
        auto plain = core::Make<Rect>();
        // Held in a variable because it is used twice: after the refused Init, Update must cope
        // with having no label to colour.
        auto onPlain = core::Make<Animations::ColorFillingStyle>(ColorFillingStyle(gold));
        onPlain->Init(*plain);
        onPlain->Update(1.0f);
    }
}

} // namespace
