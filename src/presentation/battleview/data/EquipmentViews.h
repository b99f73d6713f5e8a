/*
 * Holds the designer's values for the jet and its equipment as plain data. Concrete views carry a
 * distinct kComponentType number, and kFields tables tie field names to members. A table in a
 * derived class hides the base's, so each one starts from the base's table through Extend; without
 * that the inherited fields would drop out.
 */
#pragma once
// The jet's own views: the plane with its weapon offsets, its equipment slots and
// drone bays, the interactor and the custom weapon controller.
#include "presentation/battleview/entities/ComponentView.h"

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class PlayerPlaneView : public ViewOf<PlayerPlaneView> {
public:
    static constexpr int kComponentType = 12;
    float _mainWeaponZOffset = 6.0f;
    float _secondWeaponZOffset = 0.0f;
    // The table must stay below the members it names, because a static member's initializer sees
    // just what is declared above it.
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_mainWeaponZOffset", &PlayerPlaneView::_mainWeaponZOffset),
        core::Field("_secondWeaponZOffset", &PlayerPlaneView::_secondWeaponZOffset));
};

// Common base of the weapon slot and the drone bays; it has no type number of its own.
class PlayerEquipmentView : public ComponentView {};

class EquipmentWeaponView : public ViewOf<EquipmentWeaponView, PlayerEquipmentView> {
public:
    static constexpr int kComponentType = 13;
};

class EquipmentAttackDroneBayView : public ViewOf<EquipmentAttackDroneBayView, PlayerEquipmentView> {
public:
    static constexpr int kComponentType = 14;
};

// Derives from the attack bay, so a cast to EquipmentAttackDroneBayView accepts it as well.
class EquipmentMGDroneBayView : public ViewOf<EquipmentMGDroneBayView, EquipmentAttackDroneBayView> {
public:
    static constexpr int kComponentType = 15;
};

class EquipmentBBDroneBayView : public ViewOf<EquipmentBBDroneBayView, EquipmentAttackDroneBayView> {
public:
    static constexpr int kComponentType = 16;
};

class EquipmentMolohDroneBayView : public ViewOf<EquipmentMolohDroneBayView, EquipmentAttackDroneBayView> {
public:
    static constexpr int kComponentType = 17;
};

class EquipmentAvengerDroneBayView
    : public ViewOf<EquipmentAvengerDroneBayView, EquipmentAttackDroneBayView> {
public:
    static constexpr int kComponentType = 18;
};

class PlayerInterractorView : public ViewOf<PlayerInterractorView> {
public:
    static constexpr int kComponentType = 19;
    float _radiusMultipler = 1.0f;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_radiusMultipler", &PlayerInterractorView::_radiusMultipler));
    float RadiusMultipler() const { return _radiusMultipler; }
};

class CustomWeaponControllerView : public ComponentView {
public:
    // Weak links do not keep the scene objects alive, so a slot can turn up empty and needs a
    // check before use.
    std::vector<core::Weak<engine::SceneObject>> secondaryWeaponSlots;
    core::Weak<engine::SceneObject> primaryWeaponSlot;
    static constexpr auto kFields =
        core::Extend(ComponentView::kFields,
                     core::Field("secondaryWeaponSlots", &CustomWeaponControllerView::secondaryWeaponSlots),
                     core::Field("primaryWeaponSlot", &CustomWeaponControllerView::primaryWeaponSlot));
};

// Adds the type number; the slots and their table come from the base.
class CustomPlayerWeaponController : public ViewOf<CustomPlayerWeaponController, CustomWeaponControllerView> {
public:
    static constexpr int kComponentType = 150;
};

} // namespace Tarvok::Battle::FrontEnd
