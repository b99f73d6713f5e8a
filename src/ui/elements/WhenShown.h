#pragma once
// Work an element puts off until it is first on screen, such as loading its picture,
// so that a page the player never opens holds none of it. The work runs once: at once
// when the element is on screen already, else when it is made visible in a tree a GUI
// draws (a page shown: before that frame's layout), or at the latest just before a GUI
// draws it. Work left by an element that goes before it is shown is dropped.
//   WhenFirstShown(quad, [weak = core::Weak<TexturedRect>(&quad)] { ... load ... });
#include <functional>

namespace Nimbra::UI {

class Element;

// Visible, not removed, and in the tree under a GUI's 2-D or 3-D root.
bool OnScreen(const Element& element);
void WhenFirstShown(Element& element, std::function<void()> work);
// The element has just been made visible: its put-off work runs if it is on screen.
void RunWhenShown(const Element& element);
// Runs the put-off work of every element now on screen; the GUI calls it before
// its last layout of a frame and before it draws.
void RunShownWork();
int PendingShownWork();

} // namespace Nimbra::UI
