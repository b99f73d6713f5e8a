#pragma once
// A scene template's meshes gathered into one model, each placed by the transforms of
// the objects above it, so an entity can be looked at whole: its parts where the
// simulation puts them, turrets on hulls and guns on wings.
#include "core/json/Json.h"
#include "engine/render/MeshFile.h"

#include <functional>
#include <string>

namespace bake::preview {

// Gives the baked mesh of a "models/..." path, or throws.
using MeshSource = std::function<engine::MeshFileData(const std::string& path)>;

engine::MeshFileData ComposeTemplate(const core::Json& root, const MeshSource& meshes);

} // namespace bake::preview
