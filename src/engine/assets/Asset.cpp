/*
 * Cuts the name out as a view into path_, so SetPath invalidates it.
 */
#include "engine/assets/Asset.h"

namespace engine {

std::string_view Asset::Name() const {
    std::string_view path = path_;
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace engine
