/*
 * Holds the view base's weak link to its owning entity, the failure raised for a class without a
 * type id, and the loading of default settings, which are found by that same id.
 */
#include "presentation/battleview/entities/ComponentView.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/entities/EntityView.h"

#include <stdexcept>
#include <string>

namespace Tarvok::Battle::FrontEnd {

int ComponentView::ComponentType() const { MissingType(typeid(*this)); }

void ComponentView::MissingType(const std::type_info& type) const {
    const std::string text =
        std::string("BackComponent component without ComponentTypeAttribute: ") + type.name();
    core::Log::Error("{}", text);
    throw std::logic_error(text);
}

EntityView* ComponentView::EntityOwner() const { return _entityOwner.Get(); }

void ComponentView::SetOwnerEntity(EntityView* owner) { _entityOwner = owner; }

// A view of type 705 reads componentsConfig/default/705. When the asset is missing, does not parse
// or is not a JSON object, that is only logged and Configure is not called. A class without an id
// throws from ComponentType() before the lookup.
void ComponentView::LoadDefaultConfig() {
    const std::string path = "componentsConfig/default/" + std::to_string(ComponentType());
    core::Ref<engine::TextAsset> found = Nimbra::Common::Utillities::LoadResource<engine::TextAsset>(path);
    std::string note = "(nothing found)";
    if (found) {
        core::JsonError error;
        ComponentConfig config{path, core::ParseJson(found->Text(), &error)};
        if (!error.Failed() && config.Data.IsObject()) {
            Configure(config);
            return;
        }
        note = error.Failed() ? "(" + error.Text() + ")" : "(not a JSON object)";
    }
    core::Log::Message("Default config is null {} Resources/{}", note, path);
}

} // namespace Tarvok::Battle::FrontEnd
