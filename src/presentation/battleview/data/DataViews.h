#pragma once
// Declares the views that only carry designer values, and the interactable and
// trigger views, so every component of a template finds its view class.
namespace Tarvok::Battle::FrontEnd {

void RegisterDataViews();

} // namespace Tarvok::Battle::FrontEnd
