#pragma once
// The mission window's preview of a level: a diorama of the level's ground with the
// craft the player meets there. A level with a hand-made preview
// (templates/RenderScopes/LevelPreview/<id>/<id>.json) keeps it; for any other journey
// level one is made from the level itself: the ground of its scene, its boss, or else the
// first enemy it sends, in front, and behind it the next flier high and the next ground
// unit low (or the next two of either kind).
#include "baker/entities/ContentIndex.h"
#include "baker/framework/Json.h"

#include <string>

namespace bake::map {

inline constexpr const char* kPreviewFolder = "templates/RenderScopes/LevelPreview";

std::string HandMadePreview(const std::string& level);
std::string PreviewOutput(const std::string& level);
// The preview template of the level; throws BakeError at the level's place when the
// level's scene has no preview ground or the level sends nothing with a model.
std::string MakePreview(const std::string& level, const Json& source, const entities::ContentIndex& index);

} // namespace bake::map
