/*
 * Turns elapsed time into a frame number and shows that frame by shifting the target quad's
 * texture offset. Setting a clip works out the cell size in uv and the cells per row; Update then
 * moves the time, lets AtEnd settle what happens at either end, and samples. Setting the time or
 * the frame by hand goes through the same sampling, whether or not the animator is playing.
 */
#include "ui/drawables/SpriteAnimator.h"

#include "engine/render/Texture.h"
#include "ui/drawables/TexturedRect.h"

#include <cmath>

namespace Nimbra::UI {

void SpriteAnimator::clip(const SpriteClip& c) {
    time_ = 0.0f;
    const bool first = !hasClip_;
    clip_ = c;
    hasClip_ = true;
    const float W = c.clipTexture ? static_cast<float>(c.clipTexture->Width()) : 1.0f;
    const float H = c.clipTexture ? static_cast<float>(c.clipTexture->Height()) : 1.0f;
    const int frameW = static_cast<int>(std::floor(c.framePixelSize.x + 0.5f));
    // A frame wider than its sheet still gets one column, so sampling never divides by zero.
    frameRowCount_ = frameW > 0 ? std::max(1, static_cast<int>(W) / frameW) : 1;
    frameSizeU = c.framePixelSize.x / W;
    frameSizeV = c.framePixelSize.y / H;
    clipLength_ = c.length;
    if (first && c.clipTexture) {
        // Pixel rows count from the top here, so this rectangle is the lower-left cell: a 32 pixel
        // frame on a 128 pixel high sheet spans 96 to 128, which is v 0.25 down to 0. ShowFrame's
        // offsets start from that cell.
        target_.ApplyTexture(c.clipTexture, {0.0f, H - c.framePixelSize.y}, {c.framePixelSize.x, H},
                             UnitType::pixel);
        if (affectMask == ApriteAnimatorAffect::size) target_.Width(c.width).Height(c.height);
    }
    onStateChanged.Raise(*this, SpriteAnimatorEvent::clipChanged);
}

int SpriteAnimator::Frame(bool floor) const {
    // With a length of 2, a frameLength of 8 and a time of 0.9 this is 3.6, so rounding shows
    // frame 4 and flooring frame 3, both counted from startFrame. A zero-length clip stays on
    // startFrame.
    const float f = clipLength_ != 0.0f ? time_ / clipLength_ * static_cast<float>(clip_.frameLength) : 0.0f;
    return clip_.startFrame + static_cast<int>(floor ? std::floor(f) : std::nearbyint(f));
}

int SpriteAnimator::currentFrame() const { return Frame(false); }

void SpriteAnimator::currentFrame(int frame) {
    time_ = clip_.frameLength != 0
                ? static_cast<float>(frame) / static_cast<float>(clip_.frameLength) * clipLength_
                : 0.0f;
    Sample();
}

void SpriteAnimator::normalizedTime(float v) {
    time_ = clipLength_ * v;
    Sample();
}

void SpriteAnimator::Sample() { ShowFrame(Frame(false)); }

void SpriteAnimator::SampleFloor() { ShowFrame(Frame(true)); }

void SpriteAnimator::ShowFrame(int frame) {
    // With 4 cells per row, frame 6 is column 2 of row 1.
    const int column = frame % frameRowCount_, row = frame / frameRowCount_;
    target_.textureOffsetScale(core::Vec4(frameSizeU * static_cast<float>(column),
                                          frameSizeV * static_cast<float>(row), 1.0f, 1.0f));
}

void SpriteAnimator::AtEnd(bool atStart) {
    ++currentLoopIndex;
    if (loopMode == SpriteAnimatorLoopMode::none || (loopCount > 0 && currentLoopIndex >= loopCount)) {
        // Cleared before the signal, so a handler that calls Play() leaves the animator running.
        playing_ = false;
        onStateChanged.Raise(*this, SpriteAnimatorEvent::ended);
        return;
    }
    if (loopMode == SpriteAnimatorLoopMode::repeat) {
        time_ = atStart ? clipLength_ : 0.0f;
    } else {
        // Ping-pong keeps the clamped time and only turns the direction round, while repeat jumps
        // to the opposite end.
        speed_ = -speed_;
    }
    onStateChanged.Raise(*this, SpriteAnimatorEvent::loop);
}

void SpriteAnimator::Update(float deltaSeconds) {
    if (!playing_) return;
    time_ += speed_ * deltaSeconds;
    if (time_ < 0.0f) {
        time_ = 0.0f;
        // The end counts only when play is heading towards it. A Play() that starts below zero
        // with a positive speed is just clamped to the first frame, without a loop or ended event.
        if (speed_ < 0.0f) AtEnd(true);
    }
    if (time_ > clipLength_) {
        time_ = clipLength_;
        if (speed_ > 0.0f) AtEnd(false);
    }
    Sample();
}

} // namespace Nimbra::UI
