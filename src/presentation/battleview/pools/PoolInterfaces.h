#pragma once
// What pooled templates and the views that use them tell the pools: the templates a
// view will need ahead of time, and the reset steps of a pooled object.
#include "core/Ref.h"

#include <vector>

namespace engine {
class Template;
}

namespace Tarvok::Battle::FrontEnd {

struct CachRequest {
    core::Ref<engine::Template> Prefab;
    int MinimumCount = 0;
};

class IRequareCashedPrefab {
public:
    virtual ~IRequareCashedPrefab() = default;
    virtual std::vector<CachRequest> Prefabs() const = 0;
};

class IInstanceInitializer {
public:
    virtual ~IInstanceInitializer() = default;
    // Once, when the pool creates the instance.
    virtual void FirstStart() = 0;
    // On every reuse, before the instance is shown.
    virtual void Restore() = 0;
    virtual void OnActive() {}
};

} // namespace Tarvok::Battle::FrontEnd
