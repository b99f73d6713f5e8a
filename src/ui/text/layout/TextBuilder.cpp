#include "ui/text/layout/TextBuilder.h"

#include "ui/elements/ScreenPixels.h"
#include "ui/text/Font.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "core/text/Utf8.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <stdexcept>

namespace Nimbra::UI {

namespace {

struct Statics {
    TextBuilder::Preprocess stringPreprocess;
    TextDirection direction = TextDirection::leftToRight;
};

Statics& G() {
    static Statics statics;
    return statics;
}

const core::ResetHook kReset([] { G() = Statics{}; });

class BuildGuard {
public:
    explicit BuildGuard(bool& flag)
        : flag_(flag) {
        if (flag_) throw std::logic_error("a text build is already running on this font");
        flag_ = true;
    }
    ~BuildGuard() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

TextBuilder::TextBuilder(Font& font)
    : font_(font) {
    textParamsStak_.reserve(kEmbedsPerText);
}

void TextBuilder::SetStringPreprocess(Preprocess preprocess) { G().stringPreprocess = std::move(preprocess); }
void TextBuilder::SetTextDiretcion(TextDirection direction) { G().direction = direction; }
TextDirection TextBuilder::GetTextDirection() { return G().direction; }

// A character size in a unit without a length of its own counts as pixels.
float TextBuilder::ToPixels(Unit size) { return ScreenPixels(size).value_or(size.value); }

float TextBuilder::Snap(float v) const { return pixelSnap_ ? std::nearbyint(v) : v; }

void TextBuilder::CreateTextMesh(std::string_view text, TextRenderingParams& baseParams, TextMesh& textMesh) {
    BuildGuard guard(building_);
    rtl_ = G().direction == TextDirection::rightToLeft;
    SetActiveText(text);
    SetActiveMesh(textMesh, PrecalculatePrintedGlyphsCount());
    ResetRendererState(baseParams);
    GeneratePositionMap();
    ReturnCorrectToLineBegin();

    for (size_t i = 0; i < processedText_.size(); ++i) {
        const char32_t c = processedText_[i];
        if (c == '<' && i + 1 < processedText_.size()) {
            if (const size_t next = ParseTags(i)) {
                i = next - 1;
                continue;
            }
        }
        switch (c) {
        case '\t':
            ProcessTab(i);
            break;
        case '\n':
            ProcessNotWordChar();
            ApplayCurrentLineTextAlign();
            NewlineAndCorretReturn();
            WritePositionMap(i);
            break;
        case '\r':
            break;
        case ' ':
            ProcessSpace(i);
            break;
        default:
            if (Glyph* glyph = font_.GetBestGlyph(c)) ProcessGlyph(*glyph, i);
            break;
        }
        if (printedCount_ > kMaxPrintedGlyphs) break;
    }
    ApplayCurrentLineTextAlign();
    ApplyVerticalAligning();
    FinalMeshProcessing();
    EmbedsFinalProcessing();
    CalculateResultTextBounds();
}

void TextBuilder::SetActiveText(std::string_view text) {
    const Preprocess& filter = G().stringPreprocess;
    processedText_ = filter ? core::DecodeUtf8(filter(text)) : core::DecodeUtf8(text);
    unitIndex_.resize(processedText_.size() + 1);
    size_t units = 0;
    for (size_t i = 0; i < processedText_.size(); ++i) {
        unitIndex_[i] = units;
        units += core::Utf16Units(processedText_[i]);
    }
    unitIndex_[processedText_.size()] = units;
    processedTextLength_ = units;
}

int TextBuilder::PrecalculatePrintedGlyphsCount() {
    const std::u32string& text = processedText_;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == '\t' || c == '\n' || c == '\r' || c == ' ') continue;
        if (c == '<' && i + 1 < text.size()) {
            if (text[i + 1] == '*') {
                const size_t close = text.find(U'>', i + 2);
                i = close == std::u32string::npos ? text.size() : close;
                continue;
            }
            if (text[i + 1] == '/') {
                i += 2;
                continue;
            }
        }
        if (font_.GetBestGlyph(c)) ++count;
    }
    return count;
}

void TextBuilder::SetActiveMesh(TextMesh& textMesh, int glyphs) {
    currentMesh_ = &textMesh;
    if (!textMesh.mesh) textMesh.mesh = core::Make<engine::Mesh>();
    if (textMesh.charCount != glyphs) {
        const size_t n = static_cast<size_t>(glyphs);
        textMesh.vert.assign(n * 4, core::Vec3(0.0f));
        textMesh.uv.assign(n * 4, core::Vec2(0.0f));
        textMesh.normal.assign(n * 4, core::Vec3(0.0f, 0.0f, -1.0f));
        textMesh.cols.assign(n * 4, engine::Color(1.0f));
        textMesh.tris.assign(n * 6, 0);
        textMesh.charCount = glyphs;
    }
    capacity_ = glyphs;
}

void TextBuilder::ResetRendererState(TextRenderingParams& params) {
    baseTextParams_ = &params;
    totalOffsetX_ = 0.0f;
    currentBaseLine_ = 0.0f;
    baseLineStep_ = 0.0f;
    wordLength_ = 0;
    wordStart_ = wordEnd_ = 0.0f;
    isWord_ = false;
    columnIndex_ = 0;
    printedCount_ = 0;
    printedOnLine_ = 0;
    embedsLineStart_ = -1;
    embedsCount_ = 0;
    currentTextParams_ = params.style;
    textParamsStak_.clear();
    pixelSnap_ = params.pixelSnap;
    UpdateFontParams();
}

void TextBuilder::GeneratePositionMap() {
    TextRenderingParams& params = *baseTextParams_;
    if (params.generatePositionMap && params.charPosition.size() < processedTextLength_ + 10)
        params.charPosition.resize(processedTextLength_ + 50);
}

void TextBuilder::UpdateFontParams() {
    charSizeMul_ = ToPixels(currentTextParams_.charSize);
    baseLineStep_ = currentTextParams_.lineHeight * charSizeMul_;
    if (pixelSnap_) {
        currentBaseLine_ = std::nearbyint(currentBaseLine_);
        baseLineStep_ = std::ceil(baseLineStep_);
    }
}

void TextBuilder::ReturnCorrectToLineBegin() {
    totalOffsetX_ = rtl() ? currentTextParams_.areaSize.x : 0.0f;
    printedOnLine_ = 0;
    wordStart_ = 0.0f;
    columnIndex_ = 0;
}

void TextBuilder::NewlineAndCorretReturn() {
    currentBaseLine_ = Snap(currentBaseLine_ + baseLineStep_);
    ReturnCorrectToLineBegin();
}

void TextBuilder::WritePositionMap(size_t index) {
    if (!baseTextParams_->generatePositionMap) return;
    const core::Vec2 pen(totalOffsetX_, currentBaseLine_);
    for (size_t u = unitIndex_[index]; u < unitIndex_[index + 1]; ++u)
        baseTextParams_->charPosition[u] = pen;
}

void TextBuilder::WritePositionMap(size_t first, size_t last, core::Vec2 offset) {
    if (!baseTextParams_->generatePositionMap) return;
    for (size_t u = unitIndex_[first]; u < unitIndex_[last + 1]; ++u)
        baseTextParams_->charPosition[u] += offset;
}

void TextBuilder::FinalMeshProcessing() {
    engine::Mesh& mesh = *currentMesh_->mesh;
    if (static_cast<size_t>(capacity_) * 4 > kMaxMeshVertices) {
        core::Log::Warning("more then 60 000");
        return;
    }
    // Only the glyphs printed: room the pre-count kept for glyphs that failed stays out.
    const size_t verts = static_cast<size_t>(printedCount_) * 4;
    const size_t indices = static_cast<size_t>(printedCount_) * 6;
    mesh.Clear();
    mesh.SetPositions(std::span(currentMesh_->vert.data(), verts));
    mesh.SetNormals(std::span(currentMesh_->normal.data(), verts));
    mesh.SetIndices(std::span(currentMesh_->tris.data(), indices));
    mesh.SetColors(std::span<const engine::Color>(currentMesh_->cols.data(), verts));
    mesh.SetUv0(std::span(currentMesh_->uv.data(), verts));
}

void TextBuilder::EmbedsFinalProcessing() {
    for (int e = 0; e < embedsCount_; ++e) {
        TextEmbed& embed = embeds_[static_cast<size_t>(e)];
        if (embed.finalProcessing) embed.finalProcessing(embed);
    }
}

void TextBuilder::CalculateResultTextBounds() {
    const engine::Bounds& bounds = currentMesh_->mesh->LocalBounds();
    baseTextParams_->calculatedSize = core::Vec2(bounds.Size());
}

} // namespace Nimbra::UI
