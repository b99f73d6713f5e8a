/*
 * Writes a sample mesh through MeshFile and reads it back, then gives Decode damaged bytes to see
 * that it throws instead of returning a mesh. Sample supplies the same content to the round trip,
 * truncation and spoiling tests, so the spoiling test can work out where a byte lies in the
 * encoded form. Decode reports a fault by throwing MeshFileError, while TryRead turns a missing
 * file into a false result and a logged error.
 */
#include "engine/render/MeshFile.h"

#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

engine::MeshFileData Sample() {
    engine::MeshFileData data;
    auto& mesh = data.mesh;
    mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0.5f}};
    mesh.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    mesh.colors32 = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 8, 7, 6}};
    mesh.indices = {0, 1, 2, 2, 1, 3};
    mesh.subMeshes = {{0, 3}, {3, 3}};
    data.materials = {"lit", "glow"};
    for (auto p : mesh.positions)
        data.bounds.Encapsulate(p);
    // One attachment is turned half a turn about y and the other keeps the default rotation, so
    // both kinds have to survive the round trip.
    data.attachments = {{"exhaust", {0, 0, -2}, glm::angleAxis(3.14159f, core::Vec3(0, 1, 0))},
                        {"gun_left", {-1, 0, 1}, {}}};
    return data;
}

TEST(MeshFile, RoundTripsEveryPart) {
    auto data = Sample();
    const testing_support::TempFolder folder("meshfile");
    const std::string path = (folder.Path() / "sample.mesh").string();
    engine::MeshFile::Write(path, data);
    EXPECT_EQ(engine::MeshFile::Read(path), data);

    // Optional arrays stay absent, and float colours come back packed.
    engine::MeshFileData bare;
    bare.mesh.positions = {{1, 2, 3}};
    bare.mesh.colors = {{1, 0, 0, 1}};
    auto back = engine::MeshFile::Decode(engine::MeshFile::Encode(bare), "bare.mesh");
    EXPECT_TRUE(back.mesh.normals.empty());
    EXPECT_TRUE(back.mesh.uv0.empty());
    EXPECT_EQ(back.mesh.colors32, (std::vector<engine::Color32>{{255, 0, 0, 255}}));
}

TEST(MeshFile, EveryTruncationFailsNamingTheFile) {
    auto bytes = engine::MeshFile::Encode(Sample());
    // Tries each prefix, from the empty one up to one byte short of the whole. An exception of
    // another type is not caught here and fails the test.
    for (size_t size = 0; size < bytes.size(); ++size) {
        std::span<const uint8_t> cut(bytes.data(), size);
        try {
            engine::MeshFile::Decode(cut, "models/cut.mesh");
            ADD_FAILURE() << "a file cut to " << size << " bytes was accepted";
        } catch (const engine::MeshFileError& e) {
            EXPECT_NE(std::string(e.what()).find("models/cut.mesh"), std::string::npos) << e.what();
        }
    }
}

TEST(MeshFile, RejectsInconsistentContent) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> spoil;
        const char* message;
    };
    // Byte offset of the first index: 4 + 24 + 24 + 4 * 28 = 164. The last term is the position,
    // normal and packed colour of Sample's four vertices, so adding a vertex or a vertex array to
    // Sample moves it.
    const size_t kIndicesAt = 4 + 4 * 6 + 24 + 4 * (12 + 12 + 4);
    std::vector<Case> cases = {
        {"magic", [](auto& b) { b[0] = 'X'; }, "not a mesh file"},
        {"version", [](auto& b) { b[4] = 99; }, "version 99"},
        {"index", [&](auto& b) { b[kIndicesAt] = 7; }, "index 7 past"},
        {"trailing", [](auto& b) { b.push_back(0); }, "unexpected bytes"},
    };
    for (const auto& c : cases) {
        auto bytes = engine::MeshFile::Encode(Sample());
        c.spoil(bytes);
        try {
            engine::MeshFile::Decode(bytes, "spoilt.mesh");
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const engine::MeshFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(MeshFile, TryReadLogsAMissingFile) {
    testing_support::ExpectLog expect(core::LogLevel::Error, "no/such.mesh");
    EXPECT_FALSE(engine::MeshFile::TryRead("no/such.mesh"));
}

} // namespace
