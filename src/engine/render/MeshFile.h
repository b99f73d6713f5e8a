#pragma once
// The baked mesh file: one mesh with its sub-meshes and their material names, its
// bounds and its named attachment points (where effects and guns sit). Binary and
// little-endian: a magic and version, the vertex layout, the counts, then the
// arrays. Reading checks every size against the bytes present and fails with a
// message naming the file rather than reading past the end.
#include "engine/render/Bounds.h"
#include "engine/render/MeshData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MeshAttachment {
    std::string name;
    core::Vec3 position{0.0f};
    core::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    friend bool operator==(const MeshAttachment&, const MeshAttachment&) = default;
};

struct MeshFileData {
    MeshData mesh;
    Bounds bounds;
    // One name for each sub-mesh, the material the baker meant for it ("lit", "glow").
    std::vector<std::string> materials;
    std::vector<MeshAttachment> attachments;

    const MeshAttachment* FindAttachment(std::string_view name) const;
    friend bool operator==(const MeshFileData& a, const MeshFileData& b) {
        return a.mesh == b.mesh && a.bounds.min == b.bounds.min && a.bounds.max == b.bounds.max &&
               a.materials == b.materials && a.attachments == b.attachments;
    }
};

class MeshFileError : public std::runtime_error {
public:
    explicit MeshFileError(const std::string& what)
        : std::runtime_error(what) {}
};

class MeshFile {
public:
    static constexpr uint32_t kVersion = 1;

    static std::vector<uint8_t> Encode(const MeshFileData& data);
    // Throws MeshFileError naming `fileName` and what was wrong where.
    static MeshFileData Decode(std::span<const uint8_t> bytes, std::string_view fileName);

    // Throw MeshFileError on failure.
    static void Write(const std::string& path, const MeshFileData& data);
    static MeshFileData Read(const std::string& path);
    // Logs the failure as an error and gives nothing.
    static std::optional<MeshFileData> TryRead(const std::string& path);
};

} // namespace engine
