/*
 * Gives renderer tests a device and shaders without a GPU or files on disk. Constructing
 * NullDeviceTest installs a new NullRenderDevice in Graphics and points ShaderLibrary at the texts
 * of TestShaders. A test class inherits it beside the googletest fixture, so this is done before
 * the test body runs. Quad supplies a small mesh to draw.
 */
#pragma once
// A null device and a small in-memory shader set, so renderer tests run anywhere.
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ShaderLibrary.h"

#include <map>
#include <string>

namespace render_test {

// Some entries are faulty: one has an unknown directive, and two are aliases that name each other.
// std::less<> lets find take a string_view without building a string.
inline const std::map<std::string, std::string, std::less<>>& TestShaders() {
    static const std::map<std::string, std::string, std::less<>> shaders = {
        {"Test/Opaque",
         "@property _Color color 1 1 1 1\n@property tag float\n"
         "@vertex\nvoid main() { gl_Position = tk_MatrixVP * tk_ObjectToWorld * vec4(tk_Position, 1.0); }\n"
         "@fragment\nvoid main() { tk_FragColor = _Color; }\n"},
        {"Test/Blended",
         "@queue transparent\n@blend srcalpha oneminussrcalpha\n@zwrite off\n"
         "@property _Color color 1 1 1 1\n@property _MainTex texture\n@property tag float\n"
         "@vertex\nvoid main() { gl_Position = tk_MatrixVP * tk_ObjectToWorld * vec4(tk_Position, 1.0); }\n"
         "@fragment\nvoid main() { tk_FragColor = _Color; }\n"},
        {"Test/Broken", "@vertex\n@fragment\n@bogus\n"},
        {"Test/BlendedToo", "// the blended shader under a second name\n\n  @alias Test/Blended  \n"},
        {"Test/LoopA", "@alias Test/LoopB\n"},
        {"Test/LoopB", "@alias Test/LoopA\n"},
    };
    return shaders;
}

class NullDeviceTest {
public:
    NullDeviceTest() {
        auto device = std::make_unique<engine::NullRenderDevice>();
        // Taken before the move, which leaves the unique_ptr null.
        device_ = device.get();
        engine::Graphics::SetDevice(std::move(device));
        engine::ShaderLibrary::SetProvider([](std::string_view name) -> std::optional<std::string> {
            auto it = TestShaders().find(name);
            if (it == TestShaders().end()) return std::nullopt;
            return it->second;
        });
    }
    engine::NullRenderDevice& Device() { return *device_; }

private:
    // Not owned, and set only in the constructor: it still names the first device after a test
    // installs another.
    engine::NullRenderDevice* device_;
};

// A unit quad in the xy plane facing -z, centred on the origin.
inline core::Ref<engine::Mesh> Quad(bool dynamic = true) {
    engine::MeshData data;
    data.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    data.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles wind the same way: from corner 0, the edges (0, 1, 0) and (1, 1, 0) have the
    // cross product (0, 0, -1).
    data.indices = {0, 1, 2, 0, 2, 3};
    auto mesh = core::Make<engine::Mesh>(std::move(data), "quad");
    mesh->SetDynamic(dynamic);
    return mesh;
}

} // namespace render_test
