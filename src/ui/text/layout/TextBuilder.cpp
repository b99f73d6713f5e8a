#include "ui/text/layout/TextBuilder.h"

#include "ui/elements/Metrics.h"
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
    TextBuilder::Preprocess preprocess;
    TextDirection direction = TextDirection::leftToRight;
};

Statics& G() {
    static Statics statics;
    return statics;
}

const core::ResetHook kReset([] { G() = Statics{}; });

// Ideographs and kana each make a word of their own.
bool IsOwnWord(char32_t c) { return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FAF); }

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
    stack_.reserve(kEmbedsPerText);
}

void TextBuilder::SetStringPreprocess(Preprocess preprocess) { G().preprocess = std::move(preprocess); }
void TextBuilder::SetTextDiretcion(TextDirection direction) { G().direction = direction; }
TextDirection TextBuilder::GetTextDirection() { return G().direction; }

float TextBuilder::ToPixels(Unit size) {
    switch (size.type) {
    case UnitType::points:
        return size.value * Metrics::pointScale;
    case UnitType::screenWidth:
        return size.value * Metrics::screenWidth;
    case UnitType::screenHeight:
        return size.value * Metrics::screenHeight;
    default:
        return size.value;
    }
}

float TextBuilder::Snap(float v) const { return pixelSnap_ ? std::nearbyint(v) : v; }

void TextBuilder::CreateTextMesh(std::string_view text, TextRenderingParams& params, TextMesh& textMesh) {
    BuildGuard guard(building_);
    rtl_ = G().direction == TextDirection::rightToLeft;
    text_ = G().preprocess ? core::DecodeUtf8(G().preprocess(text)) : core::DecodeUtf8(text);
    unitIndex_.resize(text_.size() + 1);
    size_t units = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
        unitIndex_[i] = units;
        units += core::Utf16Units(text_[i]);
    }
    unitIndex_[text_.size()] = units;

    const int count = PrecalculatePrintedGlyphsCount();
    SetActiveMesh(textMesh, count);
    ResetRendererState(params);
    if (params.generatePositionMap && params.charPosition.size() < units + 10)
        params.charPosition.resize(units + 50);
    StartLine();

    for (size_t i = 0; i < text_.size(); ++i) {
        const char32_t c = text_[i];
        if (c == '<' && i + 1 < text_.size()) {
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
    const engine::Bounds& bounds = textMesh.mesh->LocalBounds();
    params.calculatedSize = core::Vec2(bounds.Size());
}

int TextBuilder::PrecalculatePrintedGlyphsCount() {
    int count = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
        const char32_t c = text_[i];
        if (c == '\t' || c == '\n' || c == '\r' || c == ' ') continue;
        if (c == '<' && i + 1 < text_.size()) {
            if (text_[i + 1] == '*') {
                const size_t close = text_.find(U'>', i + 2);
                i = close == std::u32string::npos ? text_.size() : close;
                continue;
            }
            if (text_[i + 1] == '/') {
                i += 2;
                continue;
            }
        }
        if (font_.GetBestGlyph(c)) ++count;
    }
    return count;
}

void TextBuilder::SetActiveMesh(TextMesh& textMesh, int glyphs) {
    mesh_ = &textMesh;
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
    base_ = &params;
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
    current_ = params.style;
    stack_.clear();
    pixelSnap_ = params.pixelSnap;
    UpdateFontParams();
}

void TextBuilder::UpdateFontParams() {
    charSizeMul_ = ToPixels(current_.charSize);
    baseLineStep_ = current_.lineHeight * charSizeMul_;
    if (pixelSnap_) {
        currentBaseLine_ = std::nearbyint(currentBaseLine_);
        baseLineStep_ = std::ceil(baseLineStep_);
    }
}

void TextBuilder::StartLine() {
    totalOffsetX_ = rtl() ? current_.areaSize.x : 0.0f;
    printedOnLine_ = 0;
    wordStart_ = 0.0f;
    columnIndex_ = 0;
}

void TextBuilder::NewlineAndCorretReturn() {
    currentBaseLine_ = Snap(currentBaseLine_ + baseLineStep_);
    StartLine();
}

void TextBuilder::WritePositionMap(size_t index) {
    if (!base_->generatePositionMap) return;
    const core::Vec2 pen(totalOffsetX_, currentBaseLine_);
    for (size_t u = unitIndex_[index]; u < unitIndex_[index + 1]; ++u)
        base_->charPosition[u] = pen;
}

void TextBuilder::ProcessTab(size_t index) {
    ProcessNotWordChar();
    const std::vector<float>& columns = base_->columnsOffset;
    if (!columns.empty() && static_cast<size_t>(columnIndex_) < columns.size()) {
        const float column = columns[static_cast<size_t>(columnIndex_++)];
        totalOffsetX_ =
            rtl() ? std::min(totalOffsetX_, current_.areaSize.x - column) : std::max(totalOffsetX_, column);
    } else {
        Glyph* tab = font_.characterLists().front()->FindGlyph('\t');
        for (size_t i = 1; !tab && i < font_.characterLists().size(); ++i)
            tab = font_.characterLists()[i]->FindGlyph('\t');
        Glyph* step = tab ? tab : font_.GetBestGlyph(' ');
        if (step) totalOffsetX_ += (rtl() ? -1.0f : 1.0f) * step->addX * charSizeMul_;
    }
    WritePositionMap(index);
}

void TextBuilder::ProcessSpace(size_t index) {
    ProcessNotWordChar();
    if (Glyph* space = font_.GetBestGlyph(' '))
        totalOffsetX_ += (rtl() ? -1.0f : 1.0f) * space->addX * charSizeMul_;
    WritePositionMap(index);
}

void TextBuilder::ProcessNotWordChar() {
    if (!isWord_) return;
    isWord_ = false;
    wordLength_ = 0;
    wordStart_ = 0.0f;
    wordEnd_ = totalOffsetX_;
}

void TextBuilder::ProcessWordChar(char32_t c, size_t index) {
    if (!isWord_) {
        isWord_ = true;
        wordLength_ = 1;
        wordStart_ = totalOffsetX_;
        wordFirstChar_ = index;
    } else if (IsOwnWord(c)) {
        wordEnd_ = totalOffsetX_;
        wordLength_ = 1;
        wordStart_ = totalOffsetX_;
        wordFirstChar_ = index;
    } else {
        ++wordLength_;
    }
    ++printedOnLine_;
}

void TextBuilder::ProcessGlyph(Glyph& glyph, size_t index) {
    try {
        if (printedCount_ >= capacity_)
            throw std::out_of_range("glyph index " + std::to_string(printedCount_) + " is past the arrays");
        if (!glyph.packetToAtlas()) glyph.PackToAtlas();
        ProcessWordChar(text_[index], index);
        CreateGlyph(glyph);
        totalOffsetX_ += (rtl() ? -1.0f : 1.0f) * glyph.addX * charSizeMul_;
        WritePositionMap(index);
        ++printedCount_;
        CheckWordWarp(index);
    } catch (const std::exception& e) {
        core::Log::Error("font exp {}  {} {}", printedCount_, capacity_, e.what());
    }
}

void TextBuilder::CreateGlyph(Glyph& g) {
    const float m = charSizeMul_;
    const float pen = rtl() ? totalOffsetX_ - g.addX * m : totalOffsetX_;
    const float x0 =
        pixelSnap_ ? std::nearbyint(pen) + std::nearbyint(g.planeOffset.x * m) : pen + g.planeOffset.x * m;
    const float top = currentBaseLine_ + m * (current_.lineOffset * current_.lineHeight);
    const float y0 =
        pixelSnap_ ? std::nearbyint(top) + std::nearbyint(g.planeOffset.y * m) : top + g.planeOffset.y * m;
    const float x1 = x0 + g.planeSize.x * m, y1 = y0 + g.planeSize.y * m;
    const size_t v = static_cast<size_t>(printedCount_) * 4;
    TextMesh& tm = *mesh_;
    tm.vert[v] = {x0, y1, 0.0f};
    tm.vert[v + 1] = {x0, y0, 0.0f};
    tm.vert[v + 2] = {x1, y0, 0.0f};
    tm.vert[v + 3] = {x1, y1, 0.0f};
    const core::Vec2 uv = g.uvPosition, size = g.uvSize;
    tm.uv[v] = {uv.x, uv.y + size.y};
    tm.uv[v + 1] = uv;
    tm.uv[v + 2] = {uv.x + size.x, uv.y};
    tm.uv[v + 3] = uv + size;
    for (size_t k = 0; k < 4; ++k)
        tm.normal[v + k] = {0.0f, 0.0f, -1.0f};
    if (current_.colorFilling == FontColorFilling::solid) {
        for (size_t k = 0; k < 4; ++k)
            tm.cols[v + k] = current_.textColor;
    } else if (current_.colorFilling == FontColorFilling::verticalGradient) {
        tm.cols[v + 1] = tm.cols[v + 2] = current_.textColor;
        tm.cols[v] = tm.cols[v + 3] = current_.textColor2;
    }
    const size_t t = static_cast<size_t>(printedCount_) * 6;
    const auto i = static_cast<uint32_t>(v);
    tm.tris[t] = i;
    tm.tris[t + 1] = i + 1;
    tm.tris[t + 2] = i + 2;
    tm.tris[t + 3] = i;
    tm.tris[t + 4] = i + 2;
    tm.tris[t + 5] = i + 3;
}

void TextBuilder::MoveQuads(int first, int count, core::Vec2 offset) {
    for (int q = first; q < first + count; ++q)
        for (size_t k = 0; k < 4; ++k) {
            core::Vec3& p = mesh_->vert[static_cast<size_t>(q) * 4 + k];
            p.x += offset.x;
            p.y += offset.y;
        }
}

void TextBuilder::FinalMeshProcessing() {
    engine::Mesh& mesh = *mesh_->mesh;
    if (static_cast<size_t>(capacity_) * 4 > kMaxMeshVertices) {
        core::Log::Warning("more then 60 000");
        return;
    }
    // Only the glyphs printed: room the pre-count kept for glyphs that failed stays out.
    const size_t verts = static_cast<size_t>(printedCount_) * 4;
    const size_t indices = static_cast<size_t>(printedCount_) * 6;
    mesh.Clear();
    mesh.SetPositions(std::span(mesh_->vert.data(), verts));
    mesh.SetNormals(std::span(mesh_->normal.data(), verts));
    mesh.SetIndices(std::span(mesh_->tris.data(), indices));
    mesh.SetColors(std::span<const engine::Color>(mesh_->cols.data(), verts));
    mesh.SetUv0(std::span(mesh_->uv.data(), verts));
}

} // namespace Nimbra::UI
