/*
 * Gives a render test its device, its shaders and simple objects to draw, then takes them down
 * again after the test. A derived fixture picks one of the two devices in SetUp, which also points
 * the shader library at the content folder. Materials come after that, because Unlit looks its
 * shader up in that library. TearDown runs in gtest's usual place, so a derived class that
 * overrides it must call this one.
 */
#pragma once
// Scenes for render tests of the battle view: the real shaders from the source
// tree on a null device, or on offscreen GL ES where the machine has it.
#include "engine/render/EglTestContext.h"

#include "core/Statics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/gles/GlesRenderDevice.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace view_test {

inline std::filesystem::path PictureFolder() {
    auto folder = std::filesystem::path(TARVOK_SOURCE_DIR) / "build" / "pictures";
    std::filesystem::create_directories(folder);
    return folder;
}

class ViewRenderTest : public ::testing::Test {
protected:
    // Call from SetUp: true when GL ES is there (else the test should skip).
    bool UseGles() {
        // The context is asked for first: a GL ES device is made only once there is a context for
        // its calls.
        const auto& context = render_test::EglTestContext::Get();
        if (!context.Available()) return false;
        engine::Graphics::SetDevice(std::make_unique<engine::GlesRenderDevice>());
        UseShaders();
        return true;
    }
    void UseNullDevice() {
        engine::Graphics::SetDevice(std::make_unique<engine::NullRenderDevice>());
        UseShaders();
    }
    void TearDown() override {
        // Statics go while the shader library and the device still exist, and the device goes
        // last, so whatever is released on the way can still reach it.
        core::ResetStatics();
        engine::ShaderLibrary::Clear();
        engine::Graphics::SetDevice(nullptr);
    }

    static void UseShaders() {
        engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
    }

    static core::Ref<engine::Material> Unlit(const core::Vec4& color) {
        auto m = core::Make<engine::Material>(engine::ShaderLibrary::Find("Tarvok/Unlit"), "unlit");
        m->SetMainColor(color);
        return m;
    }

    // `data` is taken by value and moved into the mesh, so a caller can pass a temporary such as
    // CubeData(1.0f).
    static core::Ref<engine::SceneObject> Shape(const char* name, engine::MeshData data,
                                                const core::Ref<engine::Material>& material,
                                                const core::Vec3& position, int layer) {
        auto o = engine::SceneObject::Create(name);
        o->SetLocalPosition(position);
        o->SetLayer(layer);
        o->AddComponent<engine::MeshFilter>().SetSharedMesh(core::Make<engine::Mesh>(std::move(data), name));
        o->AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        return o;
    }

    static void Save(engine::RenderTexture& texture, const char* file) {
        std::string error;
        engine::SavePng(engine::CaptureTexture(texture), PictureFolder() / file, error);
    }
};

} // namespace view_test
