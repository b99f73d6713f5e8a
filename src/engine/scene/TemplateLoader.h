#pragma once
// Reads templates from JSON. A file holds one object:
//
//   { "name": "Jet", "layer": 0, "active": true,
//     "pos": [0, 0, 0], "rot": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "MeshRenderer", "enabled": true, ...fields } ],
//     "children": [ { ...the same again... } ] }
//
// Every key is optional; "rot" is Euler degrees, "scale" may be one number. Each
// component's fields are read by the function its type registered. Errors name the
// file and the JSON path ("units/jet: $.children[1].components[0].speed: expected
// double, found string"); a file with any error gives no template.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "engine/scene/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

class TemplateLoader {
public:
    // Assets named in fields load through resources; null allows none.
    explicit TemplateLoader(Resources* resources = nullptr)
        : resources_(resources) {}

    // Logs every error and gives null when there is any.
    core::Ref<Template> LoadText(std::string_view text, std::string_view fileName) const;
    core::Ref<Template> Load(const core::Json& json, std::string_view fileName) const;
    // The same, returning the errors instead of logging them.
    core::Ref<Template> Load(const core::Json& json, std::string_view fileName,
                             std::vector<std::string>& errors) const;

    // Lets resources.Load<Template>(path) read ".template" files.
    static void RegisterWith(Resources& resources);

private:
    Resources* resources_;
};

} // namespace engine
