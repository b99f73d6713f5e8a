#pragma once
// A class's numeric id, carried by the builder classes of the networked battle
// core as a static member: `static constexpr ObjectClassIDAttribute kClassId{2};`.
namespace Tarvok::Battle::FrontEnd {

struct ObjectClassIDAttribute {
    int objectID;

    constexpr explicit ObjectClassIDAttribute(int id)
        : objectID(id) {}
    constexpr int Value() const { return objectID; }
};

// The id a class carries, or -1 when it carries none.
template <class T>
constexpr int ClassIdOf() {
    if constexpr (requires { T::kClassId; })
        return T::kClassId.Value();
    else
        return -1;
}

} // namespace Tarvok::Battle::FrontEnd
