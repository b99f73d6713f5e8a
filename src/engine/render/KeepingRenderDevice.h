#pragma once
// A device in front of the real one that draws a pass only when it would change its
// target. Each pass is summed into one key: its target, viewport and clears, and per
// draw the program, state, uniform values, the contents of its buffers and the keys
// of the pictures it samples. A render texture whose picture came from the same key
// keeps it, and its own key stays, so the passes that sample it can keep theirs too.
// The screen's passes wait for the frame's end: when they would draw the picture the
// screen shows already, nothing is drawn and nothing presented. So a screen where
// nothing moves costs no drawing, and a change anywhere redraws exactly the passes it
// reaches. An upload or a release that touches what a waiting pass uses sends the
// waiting passes to the device first, in their order.
#include "engine/render/RenderDevice.h"

#include "core/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class KeepingRenderDevice : public RenderDevice {
public:
    // A screen kept this many frames in a row is drawn and presented again anyway,
    // in case the window lost its picture without saying so.
    static constexpr int kRefreshFrames = 120;

    explicit KeepingRenderDevice(std::unique_ptr<RenderDevice> inner);
    ~KeepingRenderDevice() override;

    RenderDevice& Inner() { return *inner_; }
    // Off, every pass is drawn and every frame presented, as without this device, and
    // the counts go on: for comparing the two.
    void SetKeeping(bool on) { keeping_ = on; }
    const char* Name() const override { return inner_->Name(); }

    BufferId CreateBuffer(BufferKind kind, std::span<const std::byte> data, bool dynamic) override;
    void UpdateBuffer(BufferId id, std::span<const std::byte> data) override;
    void DestroyBuffer(BufferId id) override;
    TextureId CreateTexture(const TextureDesc& desc, std::span<const std::byte> pixels) override;
    void UpdateTexture(TextureId id, const TextureDesc& desc, std::span<const std::byte> pixels) override;
    void DestroyTexture(TextureId id) override;
    TargetId CreateTarget(const TargetDesc& desc, TextureId& colorTexture) override;
    void DestroyTarget(TargetId id) override;
    void DropTargetDepth(TargetId id) override;
    ProgramInfo CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) override;
    void DestroyProgram(ProgramId id) override;
    std::string CheckProgram(std::string_view vertexSource, std::string_view fragmentSource) override;
    bool ReleaseCompiler() override { return inner_->ReleaseCompiler(); }
    void BeginPass(const PassDesc& pass) override;
    void Draw(const DrawCall& call) override;
    void EndPass() override;
    bool ReadPixels(TargetId target, const RectInt& rect, std::vector<uint8_t>& rgba) override;

    // The frame's drawing is done: false when the screen already shows what the frame
    // drew, so that there is nothing new to present.
    bool EndFrame();
    // The window may have lost its picture: the next frame is presented whatever it holds.
    void ForgetScreen();

    // What the device behind offers for keeping a copy of the presented screen: then a
    // frame that changes only part of the screen puts the copy back and draws that part
    // alone, every draw of the frame kept inside the rectangle the changed draws cover,
    // before and after, and copies that part into the copy. A target of the screen's
    // colour format with no depth (screens whose draws test or write depth are drawn
    // whole), a rectangle draws and clears keep inside (none: the whole target), and
    // the copies each way.
    struct ScreenLayer {
        std::function<TargetId(int width, int height, TextureId& colorTexture)> create;
        std::function<void(const RectInt* rect)> scissor;
        std::function<void(TargetId from, const RectInt& rect)> copyToScreen;
        std::function<void(TargetId to, const RectInt& rect)> copyFromScreen;
    };
    void UseScreenLayer(ScreenLayer layer);
    // The pixels of the pass's viewport the next draw can touch, when the caller knows
    // them; a screen draw without one counts as covering the whole screen.
    void HintArea(const RectInt& area);

    // For a check of what the screen shows: each frame drawn in part is drawn whole as
    // well, into a picture beside the screen that starts black as a page's screen does.
    void DrawWholeToo(bool on) { wholeToo_ = on; }
    // The picture beside the screen of the last presented frame, when that frame was
    // drawn in part and all of it could be drawn beside; 0 otherwise.
    TargetId WholeBeside() const { return wholeShown_ ? wholeTarget_ : 0; }
    core::IVec2 WholeSize() const { return wholeSize_; }

    // Passes into render textures drawn, passes not drawn because their target held
    // that picture already, frames whose screen was left as it was, frames whose
    // screen was drawn in part and the pixels drawn so, and the sum over frames of the
    // distinct programs each frame drew with.
    struct Counts {
        int texturePasses = 0;
        int passesKept = 0;
        int framesKept = 0;
        int framesInPart = 0;
        int64_t pixelsInPart = 0;
        int framePrograms = 0;
    };
    const Counts& Kept() const { return kept_; }

private:
    struct RecordedDraw {
        DrawCall call;
        uint32_t uniformsAt = 0, textureAt = 0;
    };
    // A screen draw as the last presented frame drew it: its own key and what it covered.
    struct ShownDraw {
        uint64_t key = 0;
        RectInt area;
        bool known = false;
        friend bool operator==(const ShownDraw&, const ShownDraw&) = default;
    };
    struct RecordedPass {
        PassDesc desc;
        uint32_t drawsAt = 0, drawCount = 0;
    };
    // Passes waiting for the device, with copies of what their draws bind.
    struct Recording {
        std::vector<RecordedPass> passes;
        std::vector<RecordedDraw> draws;
        std::vector<UniformValue> uniforms;
        std::vector<TextureBinding> textures;
        std::unordered_set<uint32_t> buffers, pictures, programs;
        void Clear();
    };
    struct TargetInfo {
        TextureId color = 0;
        bool depth = false;
        int width = 0, height = 0;
        uint64_t picture = 0;
    };

    uint64_t PictureKey(TextureId texture) const;
    uint64_t Fresh() { return ++fresh_; }
    // Sends the recorded passes to the device; with `leaveOpen` the last one stays
    // open, its remaining draws going straight through.
    void Play(Recording& recording, bool leaveOpen);
    // The waiting screen passes go to the device now, and the screen is presented; with
    // `whole` they are, the frame's screen passes all recorded, in part where they can be.
    void DrawScreen(bool whole = false);
    // The rectangle of the screen layer this frame must draw, or none for all of it.
    std::optional<RectInt> Damage() const;
    // The waiting screen passes again, whole, into the picture beside the screen.
    void DrawWhole();
    // What the frame drew on the screen into the layer, at the frame's end.
    void CopyLayer();
    // The open render-texture pass goes to the device now, after the waiting screen
    // passes, and the rest of it straight through.
    void DrawOpenPass();
    // Before a resource changes or goes: whatever waits on it is drawn first.
    void Settle(uint32_t id, std::unordered_set<uint32_t> Recording::*set);
    // Adds what the inner device counted since the last call to this device's counts.
    void Count();

    std::unique_ptr<RenderDevice> inner_;
    bool keeping_ = true;
    DeviceStats counted_;
    Counts kept_;
    std::unordered_map<BufferId, uint64_t> buffers_;
    std::unordered_map<TextureId, uint64_t> textures_;
    std::unordered_map<TargetId, TargetInfo> targets_;
    std::unordered_map<TextureId, TargetId> colorOf_;
    uint64_t fresh_ = 0;

    Recording screen_, open_;
    bool inPass_ = false;
    // The open pass is going straight to the device.
    bool live_ = false;
    TargetId openTarget_ = 0;
    uint64_t openKey_ = 0;
    // This frame's screen passes have gone to the device already.
    bool screenDrawn_ = false;
    uint64_t screenKey_ = 0;
    uint64_t shownKey_ = 0;
    bool shownValid_ = false;
    int keptInRow_ = 0;
    std::unordered_set<ProgramId> framePrograms_;

    ScreenLayer layer_;
    TargetId layerTarget_ = 0;
    TextureId layerTexture_ = 0;
    core::IVec2 layerSize_{0, 0};
    // This frame's screen passes go to the layer; one of its screen draws tests or
    // writes depth; the layer holds what the screen shows; frames drawn without it.
    bool intoLayer_ = false;
    bool screenDepth_ = false;
    bool layerCurrent_ = false;
    int framesWithoutLayer_ = 0;
    bool copyPending_ = false;
    RectInt saveArea_;
    std::optional<RectInt> hint_;
    // The screen draws of this frame and of the last presented one, and their passes' keys.
    std::vector<ShownDraw> frameDraws_, shownDraws_;
    std::vector<uint64_t> framePasses_, shownPasses_;
    // The frame drawn whole beside the screen: asked for, its target and size, drawn so
    // this frame (all its screen passes), and so for the frame presented last.
    bool wholeToo_ = false;
    TargetId wholeTarget_ = 0;
    core::IVec2 wholeSize_{0, 0};
    bool wholeDrawn_ = false;
    bool wholeShown_ = false;
};

} // namespace engine
