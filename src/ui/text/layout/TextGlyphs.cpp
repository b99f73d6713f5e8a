// Blanks, tabs and printed glyphs of a build: word bookkeeping, the pen, and the
// quad of each glyph with its uv, normals, indices and vertex colours.
#include "ui/text/Font.h"
#include "ui/text/layout/TextBuilder.h"

#include "core/Log.h"

#include <cmath>
#include <stdexcept>

namespace Nimbra::UI {

namespace {

// Ideographs and kana each make a word of their own.
bool IsOwnWord(char32_t c) { return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FAF); }

} // namespace

// Ending the word comes first: wordEnd_ then holds the pen from before the jump, and the position
// map gets the pen after it.
void TextBuilder::ProcessTab(size_t index) {
    ProcessNotWordChar();
    ApplayColumnOffset();
    WritePositionMap(index);
}

void TextBuilder::ApplayColumnOffset() {
    const std::vector<float>& columns = baseTextParams_->columnsOffset;
    const float areaWidth = currentTextParams_.areaSize.x;
    if (!columns.empty() && static_cast<size_t>(columnIndex_) < columns.size()) {
        const float column = columns[static_cast<size_t>(columnIndex_++)];
        // A stop only pushes the pen forward. With stops 50 and 120 and the pen at 70, the first
        // tab uses up stop 50 and stays at 70, the second goes to 120. Right to left a stop is
        // measured from the right edge: 50 in an area of 300 is 250.
        totalOffsetX_ = rtl() ? std::min(totalOffsetX_, areaWidth - column) : std::max(totalOffsetX_, column);
        return;
    }
    // Past the stops a tab advances like the tab glyph, or like a space without one.
    Glyph* tab = nullptr;
    for (size_t i = 0; !tab && i < font_.characterLists().size(); ++i)
        tab = font_.characterLists()[i]->FindGlyph('\t');
    Glyph* step = tab ? tab : font_.GetBestGlyph(' ');
    if (step) totalOffsetX_ += (rtl() ? -1.0f : 1.0f) * step->addX * charSizeMul_;
}

void TextBuilder::ProcessSpace(size_t index) {
    ProcessNotWordChar();
    if (Glyph* space = font_.GetBestGlyph(' '))
        totalOffsetX_ += (rtl() ? -1.0f : 1.0f) * space->addX * charSizeMul_;
    WritePositionMap(index);
}

// Only the first blank of a run gets past the check, so wordEnd_ stays where the last word ended.
// MoveWordToNextLine puts the pen back there, which keeps trailing blanks out of the line's
// alignment.
void TextBuilder::ProcessNotWordChar() {
    if (!isWord_) return;
    isWord_ = false;
    wordLength_ = 0;
    wordStart_ = 0.0f;
    wordEnd_ = totalOffsetX_;
}

// Must run before the pen advances: wordStart_ is the pen in front of the word's first glyph, and
// wrapping subtracts it to bring the word to the line start.
void TextBuilder::ProcessWordChar(char32_t c, size_t index) {
    if (!isWord_) {
        isWord_ = true;
        wordLength_ = 1;
        wordStart_ = totalOffsetX_;
        wordFirstChar_ = index;
    } else if (IsOwnWord(c)) {
        // The word before ends here without a blank, so a line may break in front of this
        // character.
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
        // Checked before any array or counter is touched. The exception is caught below, so a
        // glyph past the capacity is logged and left out while the build goes on.
        if (printedCount_ >= capacity_)
            throw std::out_of_range("glyph index " + std::to_string(printedCount_) + " is past the arrays");
        if (!glyph.packetToAtlas()) glyph.PackToAtlas();
        ProcessWordChar(processedText_[index], index);
        CreateGlyphVertexes(glyph);
        ApplyGlyphColorFiling();
        CreateyGlyphUV(glyph);
        CreateGlyphNormals();
        CreateGlyphTriangles();
        ApplayPrintedCharOffset(glyph);
        FinalPrintProcessing(index);
    } catch (const std::exception& e) {
        core::Log::Error("font exp {}  {} {}", printedCount_, capacity_, e.what());
    }
}

void TextBuilder::CreateGlyphVertexes(const Glyph& g) {
    const float m = charSizeMul_;
    // Right to left the glyph stands to the left of the pen.
    const float pen = rtl() ? totalOffsetX_ - g.addX * m : totalOffsetX_;
    // Pen and glyph offset are rounded separately, so a glyph keeps the same whole-pixel offset
    // from its pen wherever it stands. Pen 10.4 and offset 0.4 give 10 + 0 = 10, where rounding
    // the sum would give 11.
    const float x0 =
        pixelSnap_ ? std::nearbyint(pen) + std::nearbyint(g.planeOffset.x * m) : pen + g.planeOffset.x * m;
    // lineOffset counts in line heights and positive values go down: 0.5 with lineHeight 20 and a
    // multiplier of 0.5 lowers the glyph by 5.
    const float top = currentBaseLine_ + m * (currentTextParams_.lineOffset * currentTextParams_.lineHeight);
    const float y0 =
        pixelSnap_ ? std::nearbyint(top) + std::nearbyint(g.planeOffset.y * m) : top + g.planeOffset.y * m;
    const float x1 = x0 + g.planeSize.x * m, y1 = y0 + g.planeSize.y * m;
    core::Vec3* v = currentMesh_->vert.data() + static_cast<size_t>(printedCount_) * 4;
    // Corner order is bottom left, top left, top right, bottom right; the uv, gradient colours and
    // indices rely on it.
    v[0] = {x0, y1, 0.0f};
    v[1] = {x0, y0, 0.0f};
    v[2] = {x1, y0, 0.0f};
    v[3] = {x1, y1, 0.0f};
}

void TextBuilder::ApplyGlyphColorFiling() {
    // Without a filling the colours are left as they were: the label then ignores them.
    engine::Color* c = currentMesh_->cols.data() + static_cast<size_t>(printedCount_) * 4;
    const TextStyle& style = currentTextParams_;
    if (style.colorFilling == FontColorFilling::solid) {
        c[0] = c[1] = c[2] = c[3] = style.textColor;
    } else if (style.colorFilling == FontColorFilling::verticalGradient) {
        // Corners 1 and 2 are the top edge, so the gradient runs from textColor down to
        // textColor2.
        c[1] = c[2] = style.textColor;
        c[0] = c[3] = style.textColor2;
    }
}

void TextBuilder::CreateyGlyphUV(const Glyph& g) {
    core::Vec2* uv = currentMesh_->uv.data() + static_cast<size_t>(printedCount_) * 4;
    const core::Vec2 at = g.uvPosition, size = g.uvSize;
    uv[0] = {at.x, at.y + size.y};
    uv[1] = at;
    uv[2] = {at.x + size.x, at.y};
    uv[3] = at + size;
}

void TextBuilder::CreateGlyphNormals() {
    core::Vec3* n = currentMesh_->normal.data() + static_cast<size_t>(printedCount_) * 4;
    n[0] = n[1] = n[2] = n[3] = {0.0f, 0.0f, -1.0f};
}

void TextBuilder::CreateGlyphTriangles() {
    uint32_t* t = currentMesh_->tris.data() + static_cast<size_t>(printedCount_) * 6;
    // Two triangles share the diagonal from corner 0 to corner 2. The third glyph, with
    // printedCount_ 2, owns vertices 8 to 11 and gets 8, 9, 10 and 8, 10, 11.
    const auto i = static_cast<uint32_t>(printedCount_) * 4;
    t[0] = i;
    t[1] = i + 1;
    t[2] = i + 2;
    t[3] = i;
    t[4] = i + 2;
    t[5] = i + 3;
}

void TextBuilder::ApplayPrintedCharOffset(const Glyph& glyph) {
    totalOffsetX_ += (rtl() ? -1.0f : 1.0f) * glyph.addX * charSizeMul_;
}

// The order matters: a wrap shifts the map entries up to this index and counts quads back from
// printedCount_, so both must already include this glyph.
void TextBuilder::FinalPrintProcessing(size_t index) {
    WritePositionMap(index);
    ++printedCount_;
    CheckWordWarp(index);
}

} // namespace Nimbra::UI
