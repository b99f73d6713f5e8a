/*
 * Each event passes its name to the base as a string and carries plain pointers to the views
 * involved. They are set from references but own nothing, so an event must not be used after its
 * views are gone.
 */
#pragma once
// The progress events that entity views raise for achievements and tutorials.
#include "model/ProgressEvent.h"

namespace Tarvok::Battle::FrontEnd {

class EntityView;
class ComponentView;

class EntityDestroyed : public Model::ProgressEvent {
public:
    explicit EntityDestroyed(EntityView& entity)
        : ProgressEvent("EntityDestroyed")
        , Entity(&entity) {}
    EntityView* Entity;
};

class EntityInterracted : public Model::ProgressEvent {
public:
    EntityInterracted(EntityView& entity, ComponentView& interractable)
        : ProgressEvent("EntityInterracted")
        , Entity(&entity)
        , Interractable(&interractable) {}
    EntityView* Entity;
    ComponentView* Interractable;
};

} // namespace Tarvok::Battle::FrontEnd
