// The scene templates the baker ships, read by the engine's own template loader. Views of
// the battle, meshes and renderers' materials are left out here: this test process loads
// no assets, and the baker's checks already resolve them.
#include "baker/framework/Baker.h"
#include "baker/framework/Registry.h"
#include "core/json/JsonReader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/TemplateLoader.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Drops the components this process cannot build, and those that load assets (meshes,
// animator clips); a renderer keeps itself but not its materials, a sound not its clip.
void KeepEngineComponents(core::Json& object, int& kept) {
    core::Json components = object.Get("components");
    for (size_t i = components.Size(); i-- > 0;) {
        const std::string_view type = components.At(i).Get("type").AsString();
        if (!engine::ComponentRegistry::Find(type) || type == "MeshFilter" || type == "StateAnimator") {
            components.EraseAt(i);
        } else {
            components.At(i).Erase("materials");
            if (type == "AudioSource") components.At(i).Erase("clip");
            ++kept;
        }
    }
    core::Json children = object.Get("children");
    for (core::Json& child : children.Items())
        KeepEngineComponents(child, kept);
}

TEST(ShippedTemplates, LoadInTheEngineWithTheirEngineComponents) {
    engine::RegisterEngineComponents();
    testing_support::TempFolder out;
    std::vector<bake::Pass> passes;
    for (bake::Pass& pass : bake::AllPasses())
        if (pass.name == "templates" || pass.name == "entities") passes.push_back(std::move(pass));
    const auto result = bake::Bake({fs::path(TARVOK_SOURCE_DIR) / "content", out.Path(), false, 2}, passes);
    ASSERT_TRUE(result.Ok()) << result.errors.front();

    int templates = 0, kept = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out.Path())) {
        if (entry.path().extension() != ".template") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        core::Json json = core::ParseJson(text.str());
        KeepEngineComponents(json, kept);
        std::vector<std::string> errors;
        EXPECT_TRUE(engine::TemplateLoader().Load(json, entry.path().filename().string(), errors));
        for (const auto& error : errors)
            ADD_FAILURE() << error;
        ++templates;
    }
    EXPECT_GT(templates, 20);
    EXPECT_GT(kept, 10); // lights, particles and renderers were really read
}

} // namespace
