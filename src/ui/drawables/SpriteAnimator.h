/*
 * Holds a clip's description and the playback state for one quad. A clip has to be set before
 * sampling shows anything of it; after that Play starts the clock, the quad's Update drives it,
 * and onStateChanged reports loops, the end and clip changes. Time is kept in the units of the
 * clip's length, scaled by a signed speed, and the frame is derived from it on demand rather than
 * stored.
 */
#pragma once
// Plays a sprite sheet on a quad: frames run left to right along a row and rows go
// upward from the lower-left cell; looping, ping-pong and backward play.
#include "core/Ref.h"
#include "core/Signal.h"
#include "ui/elements/Unit.h"

#include "core/Math.h"

namespace engine {
class Texture;
}

namespace Nimbra::UI {

class TexturedRectBase;

// frameLength is the distance between the two frames, not their number: frames 0 to 7 give 7. At
// the full clip time the start plus that distance lands on endFrame, so endFrame is itself shown.
struct SpriteClip {
    SpriteClip(int startFrame, int endFrame, float length, core::Ref<engine::Texture> texture,
               core::Vec2 framePixelSize)
        : SpriteClip(startFrame, endFrame, length, std::move(texture), framePixelSize, Unit(framePixelSize.x),
                     Unit(framePixelSize.y)) {}
    SpriteClip(int startFrame, int endFrame, float length, core::Ref<engine::Texture> texture,
               core::Vec2 framePixelSize, Unit width, Unit height)
        : startFrame(startFrame)
        , endFrame(endFrame)
        , frameLength(endFrame - startFrame)
        , length(length)
        , clipTexture(std::move(texture))
        , framePixelSize(framePixelSize)
        , width(width)
        , height(height) {}
    int startFrame, endFrame, frameLength;
    float length;
    core::Ref<engine::Texture> clipTexture;
    core::Vec2 framePixelSize;
    Unit width, height;
};

enum class SpriteAnimatorLoopMode : int { none = 0, repeat = 1, pingPong = 2 };
enum class SpriteAnimatorEvent : int { ended = 0, loop = 1, clipChanged = 2 };
enum class ApriteAnimatorAffect : int { none = 0, size = 1 };

class SpriteAnimator {
public:
    // Only a reference is kept, so the quad must outlive the animator.
    // TexturedRectBase::PrepareAnimator meets this by having the quad own it.
    explicit SpriteAnimator(TexturedRectBase& target)
        : target_(target) {}

    void clip(const SpriteClip& clip);
    // Null until the first clip is set. The pointer leads to the animator's own copy, which the
    // next clip overwrites.
    const SpriteClip* clip() const { return hasClip_ ? &clip_ : nullptr; }
    float normalizedTime() const { return clipLength_ != 0.0f ? time_ / clipLength_ : 0.0f; }
    void normalizedTime(float v);
    int currentFrame() const;
    void currentFrame(int frame);
    bool isPlaying() const { return playing_; }
    // Resumes from the current time and counts loops afresh. A clip that ran to its end without
    // looping is still standing there, so its time must be set back first or it ends again at the
    // next update.
    void Play() {
        playing_ = true;
        currentLoopIndex = 0;
    }
    void Play(float time, float speed) {
        time_ = time;
        speed_ = speed;
        Play();
    }
    void Stop() { playing_ = false; }
    // Read only while the first clip is being set, so choose it before that.
    SpriteAnimator& SetAffect(ApriteAnimatorAffect affect) {
        affectMask = affect;
        return *this;
    }
    SpriteAnimator& SetLoopMode(SpriteAnimatorLoopMode mode) {
        loopMode = mode;
        return *this;
    }
    void Sample();
    // The frame the time has fully reached, rounding down.
    void SampleFloor();
    void Update(float deltaSeconds);
    int frameRowCount() const { return frameRowCount_; }

    core::Signal<SpriteAnimator&, SpriteAnimatorEvent> onStateChanged;

private:
    void ShowFrame(int frame);
    int Frame(bool floor) const;
    void AtEnd(bool atStart);

    TexturedRectBase& target_;
    SpriteClip clip_{0, 0, 0.0f, nullptr, core::Vec2(1.0f)};
    bool hasClip_ = false;
    int frameRowCount_ = 1;
    // Size of one cell as a share of the sheet, the step ShowFrame multiplies by column and row.
    float frameSizeU = 1.0f, frameSizeV = 1.0f;
    float clipLength_ = 0.0f;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    SpriteAnimatorLoopMode loopMode = SpriteAnimatorLoopMode::none;
    ApriteAnimatorAffect affectMask = ApriteAnimatorAffect::none;
    // Zero means no limit on the loops.
    int loopCount = 0;
    int currentLoopIndex = 0;
    bool playing_ = false;
};

} // namespace Nimbra::UI
