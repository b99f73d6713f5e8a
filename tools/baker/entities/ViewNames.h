#pragma once
// The view class the battle's front end pairs with each simulation component type,
// so an entity source may leave a component's view to its type.
#include <string_view>

namespace bake::entities {

// The view class of a component type, or empty when the type has none.
std::string_view DefaultViewType(int componentType);

// Types whose components do nothing on screen without a view in the template.
bool NeedsView(int componentType);

// Shot emitters; they all need a shot model.
bool IsEmitter(int componentType);
// Ray and laser emitters, which also draw a ray object and, but for the pulse laser, a glow.
bool IsBeam(int componentType);
bool IsPulseLaser(int componentType);

} // namespace bake::entities
