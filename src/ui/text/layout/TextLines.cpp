// Lines of a build: word wrap, the alignment of each line and of the whole block,
// left to right and right to left.
#include "ui/elements/Metrics.h"
#include "ui/text/layout/TextBuilder.h"

#include <cmath>

namespace Nimbra::UI {

void TextBuilder::CheckWordWarp(size_t index) {
    if (!currentTextParams_.multyline || !isWord_ || wordLength_ == printedOnLine_) return;
    if (rtl())
        CheckWordWarp_RL(index);
    else
        CheckWordWarp_LR(index);
}

void TextBuilder::CheckWordWarp_LR(size_t index) {
    // The pen after the glyph's advance: a trailing space never wraps, the next word does.
    if (totalOffsetX_ <= currentTextParams_.areaSize.x) return;
    MoveWordToNextLine(index, {Snap(-wordStart_), baseLineStep_}, totalOffsetX_ - wordStart_);
}

void TextBuilder::CheckWordWarp_RL(size_t index) {
    if (totalOffsetX_ >= 0.0f) return;
    const float areaWidth = currentTextParams_.areaSize.x;
    MoveWordToNextLine(index, {Snap(areaWidth - wordEnd_), baseLineStep_},
                       areaWidth - (wordEnd_ - totalOffsetX_));
}

// Takes the open word off the line, aligns what is left, starts the next line and
// puts the word back at its start with the pen at `pen`.
void TextBuilder::MoveWordToNextLine(size_t index, core::Vec2 offset, float pen) {
    MoveQuads(printedCount_ - wordLength_, wordLength_, offset);
    WritePositionMap(wordFirstChar_, index, offset);
    totalOffsetX_ = wordEnd_;
    printedCount_ -= wordLength_;
    printedOnLine_ -= wordLength_;
    ApplayCurrentLineTextAlign();
    NewlineAndCorretReturn();
    totalOffsetX_ = pen;
    wordStart_ = 0.0f;
    wordEnd_ = 0.0f;
    printedCount_ += wordLength_;
    printedOnLine_ = wordLength_;
}

void TextBuilder::ApplayCurrentLineTextAlign() {
    if (printedOnLine_ == 0 && embedsLineStart_ < 0) return;
    const float shift = Snap(rtl() ? ApplayCurrentLineTextAlign_RL() : ApplayCurrentLineTextAlign_LR());
    if (shift != 0.0f) {
        MoveQuads(printedCount_ - printedOnLine_, printedOnLine_, {shift, 0.0f});
        if (embedsLineStart_ >= 0)
            for (int e = embedsLineStart_; e < embedsCount_; ++e)
                embeds_[static_cast<size_t>(e)].position.x += shift;
    }
    embedsLineStart_ = -1;
}

// Left to right only right and centred lines move; justified text is laid out as left.
float TextBuilder::ApplayCurrentLineTextAlign_LR() const {
    const float room = currentTextParams_.areaSize.x - totalOffsetX_;
    switch (currentTextParams_.align) {
    case TextAlign::right:
        return room;
    case TextAlign::center:
        return room * 0.5f;
    default:
        return 0.0f;
    }
}

// Right to left the lines start at the right edge; only left and centred lines move.
float TextBuilder::ApplayCurrentLineTextAlign_RL() const {
    switch (currentTextParams_.align) {
    case TextAlign::left:
        return -totalOffsetX_;
    case TextAlign::center:
        return -totalOffsetX_ * 0.5f;
    default:
        return 0.0f;
    }
}

void TextBuilder::ApplyVerticalAligning() {
    const float block = currentBaseLine_ + currentTextParams_.lineHeight * charSizeMul_;
    float dy = 0.0f;
    if (currentTextParams_.valign == TextVAlign::bottom)
        dy = currentTextParams_.areaSize.y - block;
    else if (currentTextParams_.valign == TextVAlign::middle)
        dy = (currentTextParams_.areaSize.y - block) * 0.5f;
    dy = Snap(dy);
    if (dy == 0.0f) return;
    MoveQuads(0, printedCount_, {0.0f, dy});
    for (int e = 0; e < embedsCount_; ++e)
        embeds_[static_cast<size_t>(e)].position.y += dy;
}

void TextBuilder::MoveQuads(int first, int count, core::Vec2 offset) {
    for (int q = first; q < first + count; ++q)
        for (size_t k = 0; k < 4; ++k) {
            core::Vec3& p = currentMesh_->vert[static_cast<size_t>(q) * 4 + k];
            p.x += offset.x;
            p.y += offset.y;
        }
}

} // namespace Nimbra::UI
