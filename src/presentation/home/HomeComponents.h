#pragma once
// Names the home's scene components for templates, once at start-up.
namespace Tarvok::Emvironments {

void RegisterHomeComponents();

} // namespace Tarvok::Emvironments
