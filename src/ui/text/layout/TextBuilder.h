#pragma once
// Lays a text out into glyph quads for one font: left to right (or right to left),
// line after line downwards from 0 at the top of the first line, with word wrap,
// alignment, inline tags for colour, size, offset and embeds, tab stops and vertex
// colours. One build at a time per font: the working state lives here.
#include "ui/text/layout/TextMesh.h"
#include "ui/text/layout/TextRenderingParams.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::UI {

class Font;
class Glyph;

class TextBuilder {
public:
    static constexpr int kMaxPrintedGlyphs = 15000;
    static constexpr size_t kMaxMeshVertices = 59999;
    static constexpr int kEmbedsPerText = 10;
    using Preprocess = std::function<std::string(std::string_view)>;

    explicit TextBuilder(Font& font);

    // Builds the mesh; writes params.calculatedSize and, when asked, params.charPosition.
    void CreateTextMesh(std::string_view text, TextRenderingParams& params, TextMesh& textMesh);

    static void SetStringPreprocess(Preprocess preprocess);
    static void SetTextDiretcion(TextDirection direction);
    static TextDirection GetTextDirection();

    // Character size in pixels of a size in any unit.
    static float ToPixels(Unit size);

private:
    bool rtl() const { return rtl_; }

    // Set-up of a build.
    void SetActiveText(std::string_view text);
    int PrecalculatePrintedGlyphsCount();
    void SetActiveMesh(TextMesh& textMesh, int glyphs);
    void ResetRendererState(TextRenderingParams& params);
    void GeneratePositionMap();
    void UpdateFontParams();

    // Lines and the position map.
    void ReturnCorrectToLineBegin();
    void NewlineAndCorretReturn();
    void WritePositionMap(size_t index);
    void WritePositionMap(size_t first, size_t last, core::Vec2 offset);

    // Blanks, tabs and printed glyphs.
    void ProcessTab(size_t index);
    void ApplayColumnOffset();
    void ProcessSpace(size_t index);
    void ProcessGlyph(Glyph& glyph, size_t index);
    void ProcessWordChar(char32_t c, size_t index);
    void ProcessNotWordChar();
    void CreateGlyphVertexes(const Glyph& glyph);
    void ApplyGlyphColorFiling();
    void CreateyGlyphUV(const Glyph& glyph);
    void CreateGlyphNormals();
    void CreateGlyphTriangles();
    void ApplayPrintedCharOffset(const Glyph& glyph);
    void FinalPrintProcessing(size_t index);

    // Wrapping and alignment.
    void CheckWordWarp(size_t index);
    void CheckWordWarp_LR(size_t index);
    void CheckWordWarp_RL(size_t index);
    void MoveWordToNextLine(size_t index, core::Vec2 offset, float pen);
    void ApplayCurrentLineTextAlign();
    float ApplayCurrentLineTextAlign_LR() const;
    float ApplayCurrentLineTextAlign_RL() const;
    void ApplyVerticalAligning();
    void MoveQuads(int first, int count, core::Vec2 offset);

    // Handing the result over.
    void FinalMeshProcessing();
    void EmbedsFinalProcessing();
    void CalculateResultTextBounds();

    // Returns the index after the tag, or 0 when the "<" at index is no tag.
    size_t ParseTags(size_t index);
    void ParseOpening(std::u32string_view content, TextStyle& style);
    void ParseTag_Color(std::u32string_view value, TextStyle& style);
    void ParseTag_AddColor(std::u32string_view value, TextStyle& style);
    void ParseTag_Scale(std::u32string_view value, TextStyle& style);
    void ParseTag_Offset(std::u32string_view value, TextStyle& style);
    void ParseTag_Embed(const std::string& value);
    void CloseTag();

    float Snap(float v) const;

    Font& font_;
    std::u32string processedText_;
    size_t processedTextLength_ = 0; // in UTF-16 units, the unit of the position map
    std::vector<size_t> unitIndex_;  // UTF-16 index of each code point, and the length
    TextRenderingParams* baseTextParams_ = nullptr;
    TextMesh* currentMesh_ = nullptr;
    TextStyle currentTextParams_;
    std::vector<TextStyle> textParamsStak_;
    bool rtl_ = false;
    bool building_ = false;
    bool pixelSnap_ = false;
    int capacity_ = 0;
    float charSizeMul_ = 0.0f;
    float baseLineStep_ = 0.0f;
    float totalOffsetX_ = 0.0f;
    float currentBaseLine_ = 0.0f;
    int printedCount_ = 0;
    int printedOnLine_ = 0;
    int columnIndex_ = 0;
    int wordLength_ = 0;
    float wordStart_ = 0.0f;
    float wordEnd_ = 0.0f;
    bool isWord_ = false;
    size_t wordFirstChar_ = 0;
    std::array<TextEmbed, kEmbedsPerText> embeds_;
    int embedsLineStart_ = -1;
    int embedsCount_ = 0;
};

} // namespace Nimbra::UI
