#pragma once
// The base of loaded content that wants to know where it came from: configuration
// assets save their name, and error messages name the file. Resources fills the path
// of every asset it loads; an asset made in code has an empty one.
#include "core/Object.h"

#include <string>
#include <string_view>

namespace engine {

class Asset : public core::Object {
public:
    // The extension-less content path: "ui/atlas/main/atlas".
    const std::string& Path() const { return path_; }
    // The last segment of the path: "atlas".
    std::string_view Name() const;
    void SetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

} // namespace engine
