#pragma once
// A stateless behaviour shared by every element of a kind: one instance a type,
// made on first use. A form a behaviour does not implement throws naming it.
#include <any>
#include <functional>
#include <memory>
#include <typeindex>

namespace Nimbra::UI {

class Element;

class ElementBehaviour {
public:
    virtual ~ElementBehaviour() = default;
    virtual void AddToElement(Element& sender);
    virtual void AddToElement(Element& sender, const std::any& param);
    virtual void AddToElement(Element& sender, const std::function<void()>& action);
    virtual void AddToElement(Element& sender, const std::function<void()>& action, const std::any& param);
    virtual void RemoveFromElement(Element&) {}

    template <class T>
    static T& Get() {
        auto& slot = Slot(typeid(T));
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

private:
    static std::unique_ptr<ElementBehaviour>& Slot(std::type_index type);
};

} // namespace Nimbra::UI
