#pragma once
// A reforge recipe: its configuration lists the materials, and the owned recipe of an
// item holds one material for each, in the same order.
#include "domain/progress/items/CraftMaterial.h"

#include <vector>

namespace Tarvok::Progress {

class CraftRecieptPrefab : public core::Object {
public:
    // {"materials": [...]}.
    static core::Ref<CraftRecieptPrefab> Read(const ConfigNode& node);
    const std::vector<core::Ref<CraftMaterialPrefab>>& Materials() const { return _materials; }

private:
    std::vector<core::Ref<CraftMaterialPrefab>> _materials;
};

class CraftReciept : public core::Object {
public:
    explicit CraftReciept(core::Ref<CraftRecieptPrefab> recieptPrefab);
    const std::vector<core::Ref<CraftMaterial>>& Materials() const { return materials_; }

private:
    core::Ref<CraftRecieptPrefab> _recieptPrefab;
    std::vector<core::Ref<CraftMaterial>> materials_;
};

} // namespace Tarvok::Progress
