#pragma once
// Where the battle reads its level files and entity templates: packaged text
// resources by path ("data/levels/" + id, "data/entities/" + id).
#include <optional>
#include <string>
#include <string_view>

namespace Tarvok::Battle::Core {

class TextResources {
public:
    virtual ~TextResources() = default;
    // The text of the resource, or nothing when there is none.
    virtual std::optional<std::string> Load(std::string_view path) const = 0;
};

// Resources as files below one folder.
class FolderTextResources : public TextResources {
public:
    explicit FolderTextResources(const std::string& folder);
    std::optional<std::string> Load(std::string_view path) const override;

private:
    std::string folder_;
};

} // namespace Tarvok::Battle::Core
