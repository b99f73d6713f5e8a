// The UI's frame costs on a screen of 1,000 elements: an unchanged frame (the
// frame step and the walk that collects what it draws), and laying all of it out again. Prints "name value"
// lines, microseconds, and the allocations an unchanged frame makes (there should be none).
#include "core/Object.h"
#include "core/Statics.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ShaderLibrary.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/input/GuiFrame.h"
#include "ui/layout/LayoutPass.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

// The replaced operators below pair malloc with free, which the compiler cannot see
// through once they are inlined into callers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> gAllocations{0};
}

// Counts every allocation of the process; the bench reads the count around the idle frames.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace Nimbra::UI;

namespace {

constexpr int kElements = 1000;
constexpr int kIdleFrames = 2000;
constexpr int kRelayouts = 200;

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Rows of cards: a panel, an icon and a bar in each, ten cards a row.
void BuildScreen(GUI& gui) {
    int made = 0;
    auto list = New<Rect>()->Style("width:100%;height:100%").AppendTo(gui.RootNode()).Ref();
    made++;
    for (int row = 0; made < kElements; ++row) {
        auto line = New<Rect>()
                        ->Width(Unit(100.0f, UnitType::percent))
                        .Height(120)
                        .Top(130.0f * row)
                        .AppendTo(*list)
                        .Ref();
        made++;
        for (int card = 0; card < 10 && made < kElements; ++card) {
            auto panel = New<Panel>(Points(20))->Size(100, 110).Left(110.0f * card).AppendTo(*line).Ref();
            New<TexturedRect>()->Size(60, 60).Center(0).Top(10).AppendTo(*panel);
            New<TexturedRect>()->Size(80, 12).Center(0).Bottom(10).AppendTo(*panel);
            made += 3;
        }
    }
}

} // namespace

int main() {
    engine::Graphics::SetDevice(std::make_unique<engine::NullRenderDevice>());
    engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
    CameraGUI::Init();
    CameraGUI::Update(1170, 2532);
    GUI::Init(UnitType::points);
    {
        auto gui = core::Make<GUI>("Bench");
        BuildScreen(*gui);
        // Settle the pools and the layout first.
        for (int i = 0; i < 200; ++i) {
            gui->Update();
            core::ReleaseRemoved();
        }
        std::vector<engine::DrawItem> items;
        items.reserve(4 * kElements);
        const long allocationsBefore = gAllocations.load();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kIdleFrames; ++i) {
            gui->Update();
            items.clear();
            gui->CollectDrawItems(items);
        }
        const auto t1 = std::chrono::steady_clock::now();
        const long idleAllocations = gAllocations.load() - allocationsBefore;
        for (int i = 0; i < kRelayouts; ++i)
            LayoutPass::ForcedRebuildChild(gui->RootNode(), gui->currentEvent());
        const auto t2 = std::chrono::steady_clock::now();
        std::printf("ui_idle_us %.2f\n", Microseconds(t1 - t0) / kIdleFrames);
        std::printf("ui_relayout_us %.2f\n", Microseconds(t2 - t1) / kRelayouts);
        std::printf("ui_idle_allocations_per_frame %.2f\n",
                    static_cast<double>(idleAllocations) / kIdleFrames);
        gui->Remove();
    }
    core::ReleaseRemoved();
    core::ResetStatics();
    engine::Graphics::SetDevice(nullptr);
    return 0;
}
