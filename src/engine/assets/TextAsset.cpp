/*
 * Builds the asset by moving the file's bytes, leaving the file without them.
 */
#include "engine/assets/TextAsset.h"

#include "core/Ref.h"
#include "engine/assets/AssetFile.h"

namespace engine {

core::Ref<TextAsset> TextAsset::FromFile(AssetFile& file) {
    return core::Make<TextAsset>(std::move(file.bytes));
}

} // namespace engine
