#pragma once
// dynamic_cast of components answered from a table keyed by the dynamic type. The
// library's cast walks the class graph and compares type names on every call, which
// hot paths (the renderer's gathering, shot pools) cannot afford over thousands of
// objects a frame; the answer for one dynamic type never changes, so each type asks
// once and later casts cost a hash probe.
#include "engine/scene/Component.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// A value per dynamic type of component, computed by Compute on the first
// component of that type and remembered. Compute must depend on the type alone.
template <class V, V (*Compute)(const Component&)>
class TypeMemo {
public:
    static V Of(const Component& c) {
        static TypeMemo table;
        return table.Answer(c);
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        V value{};
    };

    static size_t Home(const std::type_info* type, size_t mask) {
        return (reinterpret_cast<uintptr_t>(type) >> 4) & mask;
    }

    V Answer(const Component& c) {
        const std::type_info* type = &typeid(c);
        if (slots_.empty()) slots_.resize(64);
        const size_t mask = slots_.size() - 1;
        for (size_t i = Home(type, mask);; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.type == type) return slot.value;
            if (slot.type) continue;
            // Kept at most half full, so probes stay short and always end.
            if ((used_ + 1) * 2 > slots_.size()) {
                Grow();
                return Answer(c);
            }
            slot.type = type;
            slot.value = Compute(c);
            ++used_;
            return slot.value;
        }
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.resize(old.size() * 2);
        const size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (!s.type) continue;
            size_t i = Home(s.type, mask);
            while (slots_[i].type)
                i = (i + 1) & mask;
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
};

template <class T>
bool IsComponentA(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

// Whether a component's dynamic type is a T, remembered per type.
template <class T>
using TypeAnswers = TypeMemo<bool, &IsComponentA<T>>;

// The component as a T, or null: a class derived from Component, or an interface
// a component implements.
template <class T>
T* ComponentCast(Component* c) {
    if (!c || !TypeAnswers<T>::Of(*c)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

// The object's first component that is a T, as SceneObject::GetComponent finds it.
template <class T, class Object>
T* FindComponentOf(const Object& object) {
    for (const core::Ref<Component>& c : object.Components())
        if (T* t = ComponentCast<T>(c.Get())) return t;
    return nullptr;
}

} // namespace engine
