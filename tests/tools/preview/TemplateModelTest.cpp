#include "baker/preview/TemplateModel.h"
#include "core/json/JsonReader.h"

#include <gtest/gtest.h>

namespace {

// A unit triangle in the x-z plane, with one sub-mesh of each material.
engine::MeshFileData Triangle() {
    engine::MeshFileData mesh;
    mesh.mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh.mesh.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    mesh.mesh.indices = {0, 2, 1, 0, 2, 1};
    mesh.mesh.subMeshes = {{0, 3}, {3, 3}};
    mesh.materials = {"lit", "glow"};
    return mesh;
}

TEST(TemplateModel, PlacesEachMeshByTheObjectsAboveIt) {
    const core::Json root = core::ParseJson(R"({"name":"0#hull","pos":[50,0,50],"rot":[0,90,0],"children":[
        {"name":"0#model","components":[{"type":"MeshFilter","mesh":"models/a"}]},
        {"name":"1#wing","pos":[10,0,0],"rot":[0,90,0],"children":[
            {"name":"0#model","scale":2,"components":[{"type":"MeshFilter","mesh":"models/b"},{"type":"MeshRenderer"}]}]}]})");
    std::vector<std::string> asked;
    const engine::MeshFileData model = bake::preview::ComposeTemplate(root, [&](const std::string& path) {
        asked.push_back(path);
        return Triangle();
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"models/a", "models/b"}));
    ASSERT_EQ(model.mesh.positions.size(), 6u);
    ASSERT_EQ(model.mesh.subMeshes.size(), 4u);
    EXPECT_EQ(model.materials, (std::vector<std::string>{"lit", "glow", "lit", "glow"}));
    EXPECT_EQ(model.mesh.indices[6], 3u); // the second mesh's indices follow its own vertices

    // The root's placement is the level's business: the first triangle stays put.
    EXPECT_NEAR(glm::distance(model.mesh.positions[1], core::Vec3(1, 0, 0)), 0.0f, 1e-5f);
    // The wing sits 10 out and turned a quarter; its mesh is doubled on top of that.
    const core::Vec3 tip = model.mesh.positions[4];
    const core::Vec3 corner = model.mesh.positions[3];
    EXPECT_NEAR(glm::distance(corner, core::Vec3(10, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(tip, corner), 2.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(tip.z - corner.z), 2.0f, 1e-4f);
    EXPECT_NEAR(model.mesh.normals[4].y, 1.0f, 1e-5f);
    EXPECT_FALSE(model.bounds.Empty());
}

} // namespace
