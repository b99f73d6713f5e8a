/*
 * Feeds small JSON maps to the component parser and checks what comes back: a component that
 * reports the id it was asked for, or an exception with an exact message.
 */
#include "domain/simulation/entities/BackComponent.h"
#include "domain/simulation/entities/BackComponentException.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvok::Battle::BackEnd;

TEST(Registry, EveryBuiltIdMakesItsOwnClassAndIdsWithoutAClassFail) {
    const int built[] = {8,   9,   10,  11,  12,  13,  15,  16,  17,  18,  19,  145, 146, 20,  21,  22,
                         23,  61,  62,  63,  120, 122, 124, 123, 125, 126, 127, 130, 135, 136, 137, 138,
                         139, 147, 150, 160, 162, 163, 164, 166, 180, 181, 182, 195, 200, 201, 203, 204,
                         205, 210, 220, 230, 235, 240, 280, 302, 303, 304, 305, 500, 705};
    for (int id : built) {
        core::Json root = core::Json::NewObject();
        root.Set("_type", id);
        root.Set("_puid", 3);
        auto component = BackComponent::Parse(root);
        // Compares the type the component reports, so an id wired to a class that reports another
        // id fails here.
        EXPECT_EQ(static_cast<int>(component->GetComponentType()), id);
        EXPECT_EQ(component->Puid(), 3);
    }
    struct Refused {
        int id;
        const char* message;
    };
    // The message gives a name where the id has one, even though no class is built for it, and the
    // bare number otherwise.
    const Refused refused[] = {{14, "Unknown component Player_Drone"},
                               {100, "Unknown component Animator_Baked"},
                               {202, "Unknown component Operation_DeferredExecution"},
                               {499, "Unknown component DeBaff_Effect"},
                               {700, "Unknown component BoosterEffect"},
                               {0, "Unknown component 0"},
                               {9999, "Unknown component 9999"}};
    for (const auto& r : refused) {
        core::Json root = core::Json::NewObject();
        root.Set("_type", r.id);
        try {
            BackComponent::Parse(root);
            // Reached only if Parse accepts the id. It records a failure without leaving the loop,
            // so the remaining ids are still tried.
            ADD_FAILURE() << r.id;
        } catch (const BackComponentException& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
}

TEST(Registry, OffStartsSwitchedOffWhateverItsValue) {
    core::Json root = core::Json::NewObject();
    root.Set("_type", 305);
    // The presence of the key switches the component off, even with the value false, so a map for
    // a component that should start active must not carry it.
    root.Set("_off", false);
    EXPECT_FALSE(BackComponent::Parse(root)->SelfActive());
}

} // namespace
