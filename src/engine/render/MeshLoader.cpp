#include "engine/render/MeshLoader.h"

#include "engine/assets/AssetFile.h"
#include "engine/assets/FileRead.h"
#include "engine/assets/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"

namespace engine {

void RegisterMeshLoader(Resources& resources) {
    resources.RegisterLoader<Mesh>({"mesh"}, [](AssetFile& file) {
        // Decode throws a MeshFileError naming the file when the data is cut short.
        MeshFileData data = MeshFile::Decode(std::span<const uint8_t>(file.bytes), file.filePath);
        auto mesh = core::Make<Mesh>(std::move(data.mesh), file.path);
        mesh->SetMaterialKinds(std::move(data.materials));
        // Once uploaded only the device keeps the arrays; the file gives them again.
        mesh->SetSource([filePath = file.filePath] {
            std::vector<uint8_t> bytes;
            std::string error;
            if (!ReadWholeFile(filePath, bytes, error)) throw MeshFileError(filePath + ": " + error);
            return MeshFile::Decode(std::span<const uint8_t>(bytes), filePath).mesh;
        });
        return mesh;
    });
}

} // namespace engine
