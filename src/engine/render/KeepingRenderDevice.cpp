/*
 * Draws are gathered into two recordings, open_ for the render-texture pass now open and screen_
 * for the frame's screen passes, while their keys are summed. EndPass settles a render-texture
 * pass by playing or dropping it; EndFrame settles the screen by dropping it, drawing it whole or
 * drawing a rectangle over a saved layer. When a recording must reach the device early, DrawScreen
 * or DrawOpenPass plays it, and live_ sends the rest of an open pass straight through. Waiting
 * screen passes have to be played before a resource they use changes.
 */
#include "engine/render/KeepingRenderDevice.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr uint64_t kScreenStart = 0x6a09e667f3bcc908ull;

// The multiplier is odd, so from the same hash two different values always give different results;
// keys can collide only over several steps. The shift brings the high bits, where multiplication
// carries, down to the low ones.
uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value;
    hash *= 0x9e3779b97f4a7c15ull;
    return hash ^ (hash >> 32);
}

uint64_t Word(const std::byte* at, size_t bytes) {
    uint64_t word = 0;
    std::memcpy(&word, at, bytes);
    return word;
}

// Buffers of a battle frame run to megabytes, so eight bytes a step.
uint64_t HashBytes(std::span<const std::byte> data) {
    // The size goes in first because the zero-filled tail hides it: bytes 1 2 3 and 1 2 3 0 make
    // the same last word.
    uint64_t hash = Mix(kScreenStart, data.size());
    size_t at = 0;
    for (; at + 8 <= data.size(); at += 8)
        hash = Mix(hash, Word(data.data() + at, 8));
    if (at < data.size()) hash = Mix(hash, Word(data.data() + at, data.size() - at));
    return hash;
}

uint64_t PassKey(const PassDesc& pass) {
    const RectInt& v = pass.viewport;
    uint64_t key = Mix(kScreenStart, pass.target);
    // The casts through uint32_t keep a negative value to its own half: y = -1 widened directly
    // would set all 64 bits and wipe out x.
    key = Mix(key, static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32 | static_cast<uint32_t>(v.y));
    key = Mix(key,
              static_cast<uint64_t>(static_cast<uint32_t>(v.width)) << 32 | static_cast<uint32_t>(v.height));
    key = Mix(key, uint64_t(pass.clearColor) | uint64_t(pass.clearDepth) << 1);
    // A colour that is not cleared to has no effect, so it must not make two passes differ. The
    // floats go in as bit patterns: 0.0 and -0.0 count as different, which costs a redraw at most.
    if (pass.clearColor) {
        uint64_t rg = 0, ba = 0;
        std::memcpy(&rg, &pass.color.r, 4);
        std::memcpy(reinterpret_cast<char*>(&rg) + 4, &pass.color.g, 4);
        std::memcpy(&ba, &pass.color.b, 4);
        std::memcpy(reinterpret_cast<char*>(&ba) + 4, &pass.color.a, 4);
        key = Mix(Mix(key, rg), ba);
    }
    return key;
}

// Each enum has eight bits and each flag one, so different states have different keys as long as
// the enum values stay below 256.
uint64_t StateKey(const RenderState& r) {
    return static_cast<uint64_t>(r.srcBlend) | static_cast<uint64_t>(r.dstBlend) << 8 |
           static_cast<uint64_t>(r.cull) << 16 | static_cast<uint64_t>(r.depthTest) << 24 |
           uint64_t(r.depthWrite) << 32 | uint64_t(r.colorWrite) << 33;
}

} // namespace

void KeepingRenderDevice::Recording::Clear() {
    passes.clear();
    draws.clear();
    uniforms.clear();
    textures.clear();
    buffers.clear();
    pictures.clear();
    programs.clear();
}

KeepingRenderDevice::KeepingRenderDevice(std::unique_ptr<RenderDevice> inner)
    : inner_(std::move(inner))
    , counted_(inner_->Stats())
    , screenKey_(kScreenStart) {}

KeepingRenderDevice::~KeepingRenderDevice() = default;

// Adds differences, so it can follow any forwarded call: if the inner device goes from 10 draws to
// 13, 3 are added and 13 becomes the new base.
void KeepingRenderDevice::Count() {
    const DeviceStats& s = inner_->Stats();
    stats_.drawCalls += s.drawCalls - counted_.drawCalls;
    stats_.triangles += s.triangles - counted_.triangles;
    stats_.passes += s.passes - counted_.passes;
    stats_.bufferUploads += s.bufferUploads - counted_.bufferUploads;
    stats_.textureUploads += s.textureUploads - counted_.textureUploads;
    stats_.programsLinked += s.programsLinked - counted_.programsLinked;
    stats_.drawStates += s.drawStates - counted_.drawStates;
    counted_ = s;
}

// A target's colour texture takes the picture key its target holds, so a pass that ends with the
// same key leaves the draws sampling it unchanged. Other textures have a number from their upload;
// an unknown one gives 0.
uint64_t KeepingRenderDevice::PictureKey(TextureId texture) const {
    if (auto target = colorOf_.find(texture); target != colorOf_.end())
        if (auto info = targets_.find(target->second); info != targets_.end()) return info->second.picture;
    auto it = textures_.find(texture);
    return it == textures_.end() ? 0 : it->second;
}

BufferId KeepingRenderDevice::CreateBuffer(BufferKind kind, std::span<const std::byte> data, bool dynamic) {
    const BufferId id = inner_->CreateBuffer(kind, data, dynamic);
    buffers_[id] = HashBytes(data);
    Count();
    return id;
}

void KeepingRenderDevice::UpdateBuffer(BufferId id, std::span<const std::byte> data) {
    const uint64_t key = HashBytes(data);
    auto it = buffers_.find(id);
    // The same contents again: nothing to upload, and nothing waiting on it changes.
    if (keeping_ && it != buffers_.end() && it->second == key) return;
    // Recorded draws name the buffer only by id, so they must run before its old contents are
    // overwritten.
    Settle(id, &Recording::buffers);
    inner_->UpdateBuffer(id, data);
    buffers_[id] = key;
    Count();
}

void KeepingRenderDevice::DestroyBuffer(BufferId id) {
    Settle(id, &Recording::buffers);
    inner_->DestroyBuffer(id);
    buffers_.erase(id);
    Count();
}

TextureId KeepingRenderDevice::CreateTexture(const TextureDesc& desc, std::span<const std::byte> pixels) {
    const TextureId id = inner_->CreateTexture(desc, pixels);
    textures_[id] = Fresh();
    Count();
    return id;
}

void KeepingRenderDevice::UpdateTexture(TextureId id, const TextureDesc& desc,
                                        std::span<const std::byte> pixels) {
    Settle(id, &Recording::pictures);
    inner_->UpdateTexture(id, desc, pixels);
    // Pixels are not hashed: an upload gets a new number, so sending the same pixels again still
    // counts as a change.
    textures_[id] = Fresh();
    // A render texture sampled another way reads differently from then on.
    if (auto target = colorOf_.find(id); target != colorOf_.end())
        if (auto info = targets_.find(target->second); info != targets_.end()) info->second.picture = Fresh();
    Count();
}

void KeepingRenderDevice::DestroyTexture(TextureId id) {
    Settle(id, &Recording::pictures);
    inner_->DestroyTexture(id);
    textures_.erase(id);
    Count();
}

TargetId KeepingRenderDevice::CreateTarget(const TargetDesc& desc, TextureId& colorTexture) {
    const TargetId id = inner_->CreateTarget(desc, colorTexture);
    targets_[id] = TargetInfo{colorTexture, desc.depth, desc.width, desc.height, Fresh()};
    colorOf_[colorTexture] = id;
    Count();
    return id;
}

void KeepingRenderDevice::DestroyTarget(TargetId id) {
    if (auto info = targets_.find(id); info != targets_.end()) {
        Settle(info->second.color, &Recording::pictures);
        colorOf_.erase(info->second.color);
        targets_.erase(info);
    }
    // A recorded pass into this very target has to run while the target exists. EndPass then finds
    // the pass live and without an entry, and closes it on the device.
    if (inPass_ && !live_ && openTarget_ == id) DrawOpenPass();
    inner_->DestroyTarget(id);
    Count();
}

void KeepingRenderDevice::DropTargetDepth(TargetId id) {
    if (inPass_ && !live_ && openTarget_ == id) DrawOpenPass();
    inner_->DropTargetDepth(id);
    // Without depth, a pass need no longer clear it to count as a full redraw in EndPass.
    if (auto info = targets_.find(id); info != targets_.end()) info->second.depth = false;
    Count();
}

ProgramInfo KeepingRenderDevice::CreateProgram(std::string_view vertexSource,
                                               std::string_view fragmentSource) {
    ProgramInfo info = inner_->CreateProgram(vertexSource, fragmentSource);
    Count();
    return info;
}

void KeepingRenderDevice::DestroyProgram(ProgramId id) {
    Settle(id, &Recording::programs);
    inner_->DestroyProgram(id);
    Count();
}

std::string KeepingRenderDevice::CheckProgram(std::string_view vertexSource,
                                              std::string_view fragmentSource) {
    std::string error = inner_->CheckProgram(vertexSource, fragmentSource);
    Count();
    return error;
}

void KeepingRenderDevice::BeginPass(const PassDesc& pass) {
    // A pass left open is closed as the device would have it: by the next one.
    if (inPass_) EndPass();
    inPass_ = true;
    openTarget_ = pass.target;
    openKey_ = PassKey(pass);
    live_ = pass.target == 0 && screenDrawn_;
    // Taken before draws are mixed in, so it holds only target, viewport and clears; Damage needs
    // these equal to redraw a part.
    if (pass.target == 0) framePasses_.push_back(openKey_);
    if (live_) {
        // Drawn after the layer's part was chosen: the layer takes all of the screen.
        if (copyPending_) saveArea_ = {0, 0, layerSize_.x, layerSize_.y};
        // Nor has the picture beside the screen this pass.
        wholeDrawn_ = false;
        inner_->BeginPass(pass);
        Count();
        return;
    }
    Recording& recording = pass.target == 0 ? screen_ : open_;
    if (pass.target != 0) open_.Clear();
    recording.passes.push_back({pass, static_cast<uint32_t>(recording.draws.size()), 0});
}

void KeepingRenderDevice::Draw(const DrawCall& call) {
    if (!inPass_) {
        inner_->Draw(call);
        framePrograms_.insert(call.program);
        Count();
        return;
    }
    auto contents = [this](BufferId id) {
        auto it = buffers_.find(id);
        return it == buffers_.end() ? Fresh() : it->second;
    };
    uint64_t key = Mix(kScreenStart, call.program);
    key = Mix(key, contents(call.vertices));
    key = Mix(key, contents(call.indices));
    key = Mix(key, static_cast<uint64_t>(call.indexStart) | static_cast<uint64_t>(call.indexCount) << 32);
    key = Mix(key, StateKey(call.state));
    for (const UniformValue& u : call.uniforms) {
        key = Mix(key, static_cast<uint64_t>(static_cast<uint32_t>(u.location)) |
                           static_cast<uint64_t>(u.type) << 32 | static_cast<uint64_t>(u.i & 0xFFFF) << 40);
        const auto* bytes = reinterpret_cast<const std::byte*>(u.f.data());
        for (size_t at = 0; at < sizeof(u.f); at += 8)
            key = Mix(key, Word(bytes + at, 8));
    }
    for (const TextureBinding& t : call.textures) {
        key = Mix(key, static_cast<uint64_t>(t.unit) | static_cast<uint64_t>(t.texture) << 32);
        // The id alone would miss a texture whose picture changed, so its picture key goes in as
        // well.
        key = Mix(key, PictureKey(t.texture));
    }
    openKey_ = Mix(openKey_, key);
    if (openTarget_ == 0) {
        frameDraws_.push_back({key, hint_.value_or(RectInt{}), hint_.has_value()});
        if (call.state.depthTest != DepthTest::Always || call.state.depthWrite) screenDepth_ = true;
    }
    // A hint serves one draw; left standing, it would give the next one a wrong area.
    hint_.reset();
    if (live_) {
        inner_->Draw(call);
        framePrograms_.insert(call.program);
        Count();
        return;
    }
    Recording& r = openTarget_ == 0 ? screen_ : open_;
    // The call's spans point at the caller's memory, so their values are copied and found again by
    // offset; pointers would break when the vectors grow.
    RecordedDraw draw{call, static_cast<uint32_t>(r.uniforms.size()),
                      static_cast<uint32_t>(r.textures.size())};
    r.uniforms.insert(r.uniforms.end(), call.uniforms.begin(), call.uniforms.end());
    r.textures.insert(r.textures.end(), call.textures.begin(), call.textures.end());
    r.draws.push_back(draw);
    ++r.passes.back().drawCount;
    r.buffers.insert(call.vertices);
    r.buffers.insert(call.indices);
    r.programs.insert(call.program);
    for (const TextureBinding& t : call.textures)
        r.pictures.insert(t.texture);
}

void KeepingRenderDevice::EndPass() {
    if (!inPass_) {
        inner_->EndPass();
        Count();
        return;
    }
    inPass_ = false;
    if (openTarget_ == 0) {
        screenKey_ = Mix(screenKey_, openKey_);
        if (live_) {
            live_ = false;
            inner_->EndPass();
            Count();
        }
        return;
    }
    auto info = targets_.find(openTarget_);
    uint64_t picture = Fresh();
    if (info != targets_.end()) {
        const TargetInfo& t = info->second;
        const PassDesc& pass = open_.passes.empty() ? PassDesc{} : open_.passes.front().desc;
        // A pass that clears all it covers and covers the whole target draws the same
        // picture whatever the target held before.
        const bool whole = pass.viewport == RectInt{0, 0, t.width, t.height} || pass.viewport.width <= 0 ||
                           pass.viewport.height <= 0;
        // Without a colour clear the earlier picture can show through, and old depth can decide
        // what is drawn. A pass already live has lost its recorded description, so it counts as
        // building on the old picture too.
        const bool fresh = !live_ && whole && pass.clearColor && (pass.clearDepth || !t.depth);
        // A full redraw's key depends on the pass alone, so repeating it gives the same key and it
        // is kept. Otherwise the old picture goes in: from P the key becomes Mix(Mix(K, 2), P),
        // and repeating the pass changes it again, so an accumulating pass goes on being drawn.
        // The 1 and 2 keep the two kinds apart.
        picture = fresh ? Mix(openKey_, 1) : Mix(Mix(openKey_, 2), t.picture);
    }
    if (live_) {
        live_ = false;
        inner_->EndPass();
        ++kept_.texturePasses;
    } else if (keeping_ && info != targets_.end() && picture == info->second.picture) {
        ++kept_.passesKept;
    } else {
        // Screen passes waiting to sample this target read what it holds now.
        if (info != targets_.end() && screen_.pictures.contains(info->second.color)) DrawScreen();
        Play(open_, false);
        ++kept_.texturePasses;
    }
    open_.Clear();
    if (info != targets_.end()) info->second.picture = picture;
    Count();
}

void KeepingRenderDevice::Play(Recording& recording, bool leaveOpen) {
    for (size_t p = 0; p < recording.passes.size(); ++p) {
        const RecordedPass& pass = recording.passes[p];
        inner_->BeginPass(pass.desc);
        for (uint32_t d = pass.drawsAt; d < pass.drawsAt + pass.drawCount; ++d) {
            const RecordedDraw& draw = recording.draws[d];
            DrawCall call = draw.call;
            call.uniforms = std::span<const UniformValue>(recording.uniforms.data() + draw.uniformsAt,
                                                          draw.call.uniforms.size());
            call.textures = std::span<const TextureBinding>(recording.textures.data() + draw.textureAt,
                                                            draw.call.textures.size());
            inner_->Draw(call);
            framePrograms_.insert(call.program);
        }
        if (!leaveOpen || p + 1 < recording.passes.size()) inner_->EndPass();
    }
    Count();
}

// Plays the waiting screen passes at most once a frame. Drawing in part is left to calls with no
// pass open, because Damage compares the draws of complete passes.
void KeepingRenderDevice::DrawScreen(bool whole) {
    if (screenDrawn_) return;
    const bool open = inPass_ && openTarget_ == 0 && !live_;
    std::optional<RectInt> damage;
    // The layer has no depth: a screen drawn with depth (a battle's scene) goes to the
    // screen itself, and a layer unused for long is let go.
    intoLayer_ = layer_.create && keeping_ && !screen_.passes.empty() && !open && !screenDepth_;
    if (!intoLayer_ && layerTarget_) {
        layerCurrent_ = false;
        if (++framesWithoutLayer_ >= kRefreshFrames) {
            inner_->DestroyTarget(layerTarget_);
            layerTarget_ = 0;
            layerSize_ = {0, 0};
        }
    }
    if (intoLayer_) {
        framesWithoutLayer_ = 0;
        core::IVec2 size(0, 0);
        for (const RecordedPass& pass : screen_.passes)
            size = glm::max(size, core::IVec2(pass.desc.viewport.x + pass.desc.viewport.width,
                                              pass.desc.viewport.y + pass.desc.viewport.height));
        if (!layerTarget_ || size != layerSize_) {
            if (layerTarget_) inner_->DestroyTarget(layerTarget_);
            layerSize_ = size;
            layerTarget_ = layer_.create(std::max(size.x, 1), std::max(size.y, 1), layerTexture_);
            layerCurrent_ = false;
        }
        // A layer new or left behind while the screen was drawn with depth is drawn whole.
        if (whole && layerCurrent_) damage = Damage();
        // Outside the damage the layer already equals the screen, so only that part is copied
        // back.
        saveArea_ = damage.value_or(RectInt{0, 0, layerSize_.x, layerSize_.y});
        copyPending_ = true;
    }
    if (damage) {
        // The screen is drawn on, so its pixels blend as they always do: the picture
        // presented last goes back first, and the rest is drawn over it.
        layer_.copyToScreen(layerTarget_, {0, 0, layerSize_.x, layerSize_.y});
        layer_.scissor(&*damage);
        ++kept_.framesInPart;
        kept_.pixelsInPart += static_cast<int64_t>(damage->width) * damage->height;
    }
    Play(screen_, open);
    // The scissor must come off before DrawWhole and later passes, or they would be clipped too.
    if (damage) layer_.scissor(nullptr);
    if (damage && wholeToo_) DrawWhole();
    if (open) live_ = true;
    screen_.Clear();
    screenDrawn_ = true;
}

// Compares this frame's draws with the shown ones by position and bounds those whose keys differ.
// Old and new areas both count, as the old place must be repainted: a 20 x 20 draw moving from
// (10, 10) to (40, 10) spans x 10 to 60 and y 10 to 30, so {10, 10, 50, 20}. If passes or the
// number of draws differ, there is no such pairing and the result is none.
std::optional<RectInt> KeepingRenderDevice::Damage() const {
    if (!shownValid_ || framePasses_ != shownPasses_ || frameDraws_.size() != shownDraws_.size())
        return std::nullopt;
    int x0 = layerSize_.x, y0 = layerSize_.y, x1 = 0, y1 = 0;
    for (size_t i = 0; i < frameDraws_.size(); ++i) {
        const ShownDraw& now = frameDraws_[i];
        const ShownDraw& shown = shownDraws_[i];
        if (now.key == shown.key) continue;
        if (!now.known || !shown.known) return std::nullopt;
        for (const RectInt& r : {now.area, shown.area}) {
            if (r.width <= 0 || r.height <= 0) continue;
            x0 = std::min(x0, r.x);
            y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.width);
            y1 = std::max(y1, r.y + r.height);
        }
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, layerSize_.x);
    y1 = std::min(y1, layerSize_.y);
    // Nothing of the draws that changed reaches the screen: the frame's passes differ
    // in what they clear, so all of it is drawn.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return RectInt{x0, y0, x1 - x0, y1 - y0};
}

void KeepingRenderDevice::DrawWhole() {
    if (!wholeTarget_ || wholeSize_ != layerSize_) {
        if (wholeTarget_) inner_->DestroyTarget(wholeTarget_);
        wholeSize_ = layerSize_;
        TextureId color = 0;
        wholeTarget_ = layer_.create(layerSize_.x, layerSize_.y, color);
    }
    PassDesc black;
    black.target = wholeTarget_;
    black.viewport = {0, 0, wholeSize_.x, wholeSize_.y};
    black.clearColor = true;
    inner_->BeginPass(black);
    inner_->EndPass();
    // This changes the recording itself, so it has to come after the screen was played; DrawScreen
    // clears it next.
    for (RecordedPass& pass : screen_.passes)
        pass.desc.target = wholeTarget_;
    Play(screen_, false);
    wholeDrawn_ = true;
}

// Runs at the frame's end, before the caller presents, so it also takes in passes drawn live after
// DrawScreen. Only here does layerCurrent_ become true, once the copy is made.
void KeepingRenderDevice::CopyLayer() {
    if (!copyPending_ || !layerTarget_ || inPass_) return;
    copyPending_ = false;
    layer_.copyFromScreen(layerTarget_, saveArea_);
    layerCurrent_ = true;
    Count();
}

// Without create the layer is not used at all; with it, the other three are called unchecked, so
// all four must be set.
void KeepingRenderDevice::UseScreenLayer(ScreenLayer layer) { layer_ = std::move(layer); }

// A rectangle too small can leave old pixels outside it; one too large only costs drawing.
void KeepingRenderDevice::HintArea(const RectInt& area) { hint_ = area; }

void KeepingRenderDevice::DrawOpenPass() {
    // The waiting screen passes go first, in their order: once this pass is open on the
    // device, nothing else can be drawn until it ends.
    DrawScreen();
    Play(open_, true);
    open_.Clear();
    live_ = true;
}

// The member pointer picks which kind of id is looked up. A screen pass still open is in screen_,
// so DrawScreen deals with it; open_ matters only while a render-texture pass waits.
void KeepingRenderDevice::Settle(uint32_t id, std::unordered_set<uint32_t> Recording::*set) {
    if ((screen_.*set).contains(id)) DrawScreen();
    if (inPass_ && !live_ && openTarget_ != 0 && (open_.*set).contains(id)) DrawOpenPass();
}

bool KeepingRenderDevice::ReadPixels(TargetId target, const RectInt& rect, std::vector<uint8_t>& rgba) {
    if (target == 0) DrawScreen(!inPass_);
    if (target != 0 && inPass_ && !live_ && openTarget_ == target) DrawOpenPass();
    const bool read = inner_->ReadPixels(target, rect, rgba);
    Count();
    return read;
}

bool KeepingRenderDevice::EndFrame() {
    if (inPass_) EndPass();
    bool present = true;
    if (!screenDrawn_) {
        // After a presented frame, 120 identical ones are skipped and the next is drawn. That one
        // has no changed draws, so Damage gives none and it is drawn whole.
        if (keeping_ && shownValid_ && screenKey_ == shownKey_ && keptInRow_ < kRefreshFrames &&
            !screen_.passes.empty()) {
            present = false;
            screen_.Clear();
            ++keptInRow_;
            ++kept_.framesKept;
        } else {
            DrawScreen(true);
        }
    }
    CopyLayer();
    if (present) {
        wholeShown_ = wholeDrawn_;
        shownKey_ = screenKey_;
        shownValid_ = true;
        keptInRow_ = 0;
        // This frame's lists become the ones to compare with; a skipped frame leaves the shown
        // lists as they are.
        shownDraws_.swap(frameDraws_);
        shownPasses_.swap(framePasses_);
    }
    frameDraws_.clear();
    framePasses_.clear();
    intoLayer_ = false;
    screenDepth_ = false;
    wholeDrawn_ = false;
    kept_.framePrograms += static_cast<int>(framePrograms_.size());
    framePrograms_.clear();
    screenKey_ = kScreenStart;
    screenDrawn_ = false;
    Count();
    return present;
}

// Clearing the flag does two things: EndFrame cannot skip the next frame, and Damage gives none,
// so it is drawn whole. The next presented frame sets it again.
void KeepingRenderDevice::ForgetScreen() { shownValid_ = false; }

} // namespace engine
