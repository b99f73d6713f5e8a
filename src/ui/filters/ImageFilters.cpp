/*
 * Runs each picture filter as a blit with a named material: fetch the material, set its textures
 * and numbers, draw into the target. The renderer, the materials and the texture pool sit in one
 * shared state, filled on demand and emptied by the reset hook. The blends and the positioned copy
 * draw once, the blurs and the grow go through TwoPass, and DownsampleBlur copies down a chain of
 * shrinking pooled textures. Values set on a material stay there between calls.
 */
#include "ui/filters/ImageFilters.h"

#include "core/Statics.h"
#include "engine/render/Blit.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/ShaderLibrary.h"
#include "framework/develop/DevTools.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Nimbra::Images::Filter {

namespace {

struct Shared {
    std::unique_ptr<engine::FrameRenderer> renderer;
    engine::RenderTexturePool pool;
    // The transparent comparison lets MaterialOf search with a string_view without building a
    // string first.
    std::map<std::string, core::Ref<engine::Material>, std::less<>> materials;
    core::Ref<engine::Material> copy;
};

// A function-local static is built on the first call, so it is ready whatever order the globals of
// other files start in.
Shared& S() {
    static Shared shared;
    return shared;
}
const core::ResetHook kReset([] { S() = Shared{}; });

engine::FrameRenderer& Renderer() {
    if (!S().renderer) S().renderer = std::make_unique<engine::FrameRenderer>();
    return *S().renderer;
}

// The filter's material, made once; a failed lookup is tried again next time.
engine::Material& MaterialOf(std::string_view name) {
    auto it = S().materials.find(name);
    if (it != S().materials.end()) return *it->second;
    auto shader = engine::ShaderLibrary::Find("OrvSDK/ImageFilters/" + std::string(name));
    if (!shader) throw std::runtime_error(std::string(name) + " effect cant init shader");
    auto material = core::Make<engine::Material>(shader, std::string(name));
    return *S().materials.emplace(std::string(name), material).first->second;
}

// Writes _pass on every draw because the material remembers it: after a TwoPass round it holds 1,
// and the next round has to begin with 0 again.
void Draw(engine::Material& m, Target dest, float pass = 0.0f) {
    m.SetFloat("_pass", pass);
    engine::Blit(Renderer(), nullptr, dest, m);
}

// A plain scaled copy, through the positioned copy at full size.
void Copy(const Texture& source, Target dest) {
    engine::Material& m = MaterialOf("Blit");
    m.SetTexture("_source", source);
    m.SetVector("_projection", core::Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    Draw(m, dest);
}

// Repeats a pair of passes stepCount times: pass 0 reads the input into ping, pass 1 reads ping
// into out, and out is the next round's input. Ping between the two keeps a pass from sampling the
// texture it draws into, even when dest is the source itself.
void TwoPass(std::string_view name, const Texture& source, Target dest, float uStep, float vStep,
             int stepCount, bool bilinearSource) {
    engine::Material& m = MaterialOf(name);
    Target out = dest;
    core::Ref<engine::RenderTexture> second;
    // Without a dest the result gathers in a pooled texture of the source's size and is copied
    // back into the source at the end.
    if (!out) {
        second = S().pool.Get(source->Width(), source->Height());
        out = second.Get();
    }
    auto ping = S().pool.Get(out->Width(), out->Height());
    // The bilinear setting is not put back afterwards, so the source keeps it.
    if (bilinearSource) source->SetFilter(engine::TextureFilter::Bilinear);
    ping->SetFilter(engine::TextureFilter::Bilinear);
    out->SetFilter(engine::TextureFilter::Bilinear);
    // Steps are divided by the source's size, not the output's: a uStep of 2 on a source 512 wide
    // gives about 0.0039.
    m.SetFloat("_vStep", uStep / static_cast<float>(source->Width()));
    m.SetFloat("_uStep", vStep / static_cast<float>(source->Height()));
    Texture input = source;
    for (int i = 0; i < stepCount; ++i) {
        m.SetTexture("_blendText", input);
        Draw(m, ping.Get(), 0.0f);
        m.SetTexture("_blendText", ping);
        Draw(m, out, 1.0f);
        input = core::Ref<engine::Texture>(out);
    }
    S().pool.Release(ping);
    if (second) {
        // Only a render texture can be drawn into, so for a plain texture the blurred result is
        // dropped and an error is reported.
        auto* back = dynamic_cast<engine::RenderTexture*>(source.Get());
        if (back) {
            Copy(core::Ref<engine::Texture>(out), back);
        } else {
            Develop::DevTools::Report("Blur source must be render target the source is a plain texture",
                                      "Source name :" + source->Name(), Develop::ReportLevel::error);
        }
        // Released only after the copy back, which still reads it.
        S().pool.Release(second);
    }
}

} // namespace

void AdditiveBlend::Applay(const Texture& source, Target dest) {
    engine::Material& m = MaterialOf("AdditiveBlend");
    m.SetTexture("_source", source);
    Draw(m, dest);
}

void Blit::Applay(const Texture& texture, int offsetX, int offsetY, int width, int height, Target dest) {
    engine::Material& m = MaterialOf("Blit");
    const float W = static_cast<float>(dest->Width()), H = static_cast<float>(dest->Height());
    m.SetTexture("_source", texture);
    // The first pair is the centre of the picture and the second its scale, both with the target
    // spanning -1 to 1. On a target 200 wide, width 100 at offset 0 gives centre -0.5 and scale
    // 0.5, the left half; offset 50 moves the centre to 0.
    m.SetVector("_projection", core::Vec4((static_cast<float>(width + 2 * offsetX) - W) / W,
                                          (static_cast<float>(height + 2 * offsetY) - H) / H,
                                          static_cast<float>(width) / W, static_cast<float>(height) / H));
    Draw(m, dest);
}

void CityMapBloom::Applay(const Texture& mask, Target dest) {
    engine::Material& m = MaterialOf("LenseBlend");
    m.SetTexture("_mask", mask);
    Draw(m, dest);
}

void ColorAlphaMerge::Applay(const Texture& color, const Texture& alpha, Target dest) {
    engine::Material& m = MaterialOf("AlphaMerge");
    m.SetTexture("_color", color);
    m.SetTexture("_alpha", alpha);
    Draw(m, dest);
}

void LensBloom::Applay(const Texture& lens, const Texture& mask, Target dest) {
    engine::Material& m = MaterialOf("LenseBlend");
    m.SetTexture("_lens", lens);
    m.SetTexture("_mask", mask);
    Draw(m, dest);
}

void MaskBlend::Applay(const Texture& back, const Texture& forward, const Texture& mask, Target dest) {
    engine::Material& m = MaterialOf("MaskBlend");
    m.SetTexture("_back", back);
    m.SetTexture("_front", forward);
    m.SetTexture("_mask", mask);
    Draw(m, dest);
}

void SecureCamera::Applay(const Texture& frame, Target dest) {
    engine::Material& m = MaterialOf("SecureCamera");
    m.SetTexture("_frame", frame);
    Draw(m, dest);
}

void FastBlur::Applay(const Texture& source, Target dest, float uStep, float vStep, int stepCount) {
    TwoPass("FastBlur", source, dest, uStep, vStep, stepCount, false);
}

// Unlike FastBlur, this one also switches the source to bilinear filtering.
void FastBlurMobile::Applay(const Texture& source, Target dest, float uStep, float vStep, int stepCount) {
    TwoPass("FastBlurMobile", source, dest, uStep, vStep, stepCount, true);
}

void FastGrow::Applay(const Texture& source, Target dest, float uStep, float vStep, int stepCount) {
    TwoPass("FastGrow", source, dest, uStep, vStep, stepCount, false);
}

void DownsampleBlur::Applay(const Texture& source, Target dest, int stepCount) {
    // Zero or a negative count still halves once.
    stepCount = std::clamp(stepCount, 1, 9);
    std::vector<core::Ref<engine::RenderTexture>> slots;
    Texture from = source;
    for (int k = 1; k <= stepCount; ++k) {
        // Each level is sized from the original, at least 1 pixel a side: a 256 x 64 source gives
        // 128 x 32, 64 x 16, 32 x 8, and from the seventh level on the height stays 1.
        auto slot = S().pool.Get(std::max(1, source->Width() >> k), std::max(1, source->Height() >> k));
        slot->SetFilter(engine::TextureFilter::Bilinear);
        Copy(from, slot.Get());
        from = core::Ref<engine::Texture>(slot);
        slots.push_back(slot);
    }
    Copy(from, dest);
    // The levels are held until the last copy is drawn, since it reads the smallest one, and no
    // level can be handed out again while the chain is being built.
    for (auto& s : slots)
        S().pool.Release(s);
}

} // namespace Nimbra::Images::Filter
