/*
 * Compares ComponentCast with dynamic_cast for component classes and for an interface that is not
 * a component. The casts are asked for in two rounds, since answers are remembered after the first
 * and both ways must agree. A second test puts eighty more types on one object to make that memory
 * grow.
 */
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The virtual destructor makes Shape polymorphic, which dynamic_cast needs. Derived has it as a
// second base, so its address can differ from the component's and the cast must adjust the
// pointer.
class Shape {
public:
    virtual ~Shape() = default;
};
class Base : public engine::ComponentOf<Base> {};
class Derived : public engine::ComponentOf<Derived, Base>, public Shape {};
class Other : public engine::ComponentOf<Other> {};

// Many distinct types, so the remembered answers outgrow their first table.
template <int N>
class Numbered : public engine::ComponentOf<Numbered<N>> {};

template <int... N>
void AddNumbered(engine::SceneObject& o, std::integer_sequence<int, N...>) {
    (o.AddComponent<Numbered<N>>(), ...);
}

TEST(ComponentCast, AnswersAsTheLanguageCastForClassesAndInterfaces) {
    auto o = engine::SceneObject::CreateDetached("o");
    engine::Component* base = &o->AddComponent<Base>();
    engine::Component* derived = &o->AddComponent<Derived>();
    engine::Component* other = &o->AddComponent<Other>();
    // Asked twice: the second answer comes from the table.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(engine::ComponentCast<Base>(base), base);
        EXPECT_EQ(engine::ComponentCast<Base>(derived), dynamic_cast<Base*>(derived));
        EXPECT_EQ(engine::ComponentCast<Derived>(base), nullptr);
        EXPECT_EQ(engine::ComponentCast<Base>(other), nullptr);
        EXPECT_EQ(engine::ComponentCast<Shape>(derived), dynamic_cast<Shape*>(derived));
        // Without this, the line above would also pass if both casts gave null.
        EXPECT_NE(engine::ComponentCast<Shape>(derived), nullptr);
        EXPECT_EQ(engine::ComponentCast<Shape>(base), nullptr);
        EXPECT_EQ(engine::ComponentCast<Base>(nullptr), nullptr);
    }
    EXPECT_EQ(engine::FindComponentOf<Shape>(*o), dynamic_cast<Shape*>(derived));
    // Derived is a Base as well, but base was added first and is the one found.
    EXPECT_EQ(engine::FindComponentOf<Base>(*o), base);
}

TEST(ComponentCast, KeepsEveryAnswerWhenManyTypesAsk) {
    auto o = engine::SceneObject::CreateDetached("o");
    AddNumbered(*o, std::make_integer_sequence<int, 80>{});
    o->AddComponent<Derived>();
    for (int round = 0; round < 2; ++round) {
        int bases = 0;
        for (const core::Ref<engine::Component>& c : o->Components()) {
            EXPECT_EQ(engine::ComponentCast<Base>(c.Get()), dynamic_cast<Base*>(c.Get()));
            bases += engine::ComponentCast<Base>(c.Get()) != nullptr;
        }
        // Of the components added here, only Derived, the last one, is a Base.
        EXPECT_EQ(bases, 1);
    }
}

} // namespace
