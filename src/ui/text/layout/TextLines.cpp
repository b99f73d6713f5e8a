// Lines of a build: word wrap, the alignment of each line and of the whole block.
#include "ui/elements/Metrics.h"
#include "ui/text/layout/TextBuilder.h"

#include <cmath>

namespace Nimbra::UI {

void TextBuilder::CheckWordWarp(size_t index) {
    if (!current_.multyline || !isWord_ || wordLength_ == printedOnLine_) return;
    const bool overflow = rtl() ? totalOffsetX_ < 0.0f : totalOffsetX_ > current_.areaSize.x;
    if (!overflow) return;
    const float pen = totalOffsetX_;
    // Starting the next line clears the word's start, so both ends are kept here.
    const float wordStart = wordStart_, wordEnd = wordEnd_;
    const core::Vec2 offset(Snap(rtl() ? current_.areaSize.x - wordEnd_ : -wordStart_), baseLineStep_);
    MoveQuads(printedCount_ - wordLength_, wordLength_, offset);
    if (base_->generatePositionMap)
        for (size_t u = unitIndex_[wordFirstChar_]; u < unitIndex_[index + 1]; ++u)
            base_->charPosition[u] += offset;
    totalOffsetX_ = wordEnd_;
    printedCount_ -= wordLength_;
    printedOnLine_ -= wordLength_;
    ApplayCurrentLineTextAlign();
    NewlineAndCorretReturn();
    totalOffsetX_ = rtl() ? current_.areaSize.x - (wordEnd - pen) : pen - wordStart;
    wordStart_ = 0.0f;
    wordEnd_ = 0.0f;
    printedCount_ += wordLength_;
    printedOnLine_ = wordLength_;
}

void TextBuilder::ApplayCurrentLineTextAlign() {
    if (printedOnLine_ == 0 && embedsLineStart_ < 0) return;
    float shift = 0.0f;
    if (!rtl()) {
        if (current_.align == TextAlign::right)
            shift = current_.areaSize.x - totalOffsetX_;
        else if (current_.align == TextAlign::center)
            shift = (current_.areaSize.x - totalOffsetX_) * 0.5f;
    } else {
        if (current_.align == TextAlign::left)
            shift = -totalOffsetX_;
        else if (current_.align == TextAlign::center)
            shift = -totalOffsetX_ * 0.5f;
    }
    shift = Snap(shift);
    if (shift != 0.0f) {
        MoveQuads(printedCount_ - printedOnLine_, printedOnLine_, {shift, 0.0f});
        if (embedsLineStart_ >= 0)
            for (int e = embedsLineStart_; e < embedsCount_; ++e)
                embeds_[static_cast<size_t>(e)].position.x += shift;
    }
    embedsLineStart_ = -1;
}

void TextBuilder::ApplyVerticalAligning() {
    const float block = currentBaseLine_ + current_.lineHeight * charSizeMul_;
    float dy = 0.0f;
    if (current_.valign == TextVAlign::bottom)
        dy = current_.areaSize.y - block;
    else if (current_.valign == TextVAlign::middle)
        dy = (current_.areaSize.y - block) * 0.5f;
    dy = Snap(dy);
    if (dy == 0.0f) return;
    MoveQuads(0, printedCount_, {0.0f, dy});
    for (int e = 0; e < embedsCount_; ++e)
        embeds_[static_cast<size_t>(e)].position.y += dy;
}

void TextBuilder::EmbedsFinalProcessing() {
    for (int e = 0; e < embedsCount_; ++e) {
        TextEmbed& embed = embeds_[static_cast<size_t>(e)];
        if (embed.finalProcessing) embed.finalProcessing(embed);
    }
}

} // namespace Nimbra::UI
