#pragma once
// Turns layout inputs into whole-pixel geometry, visiting only flagged branches.
// A laid-out element always lays out its whole subtree, parents before children,
// and its parent hears a rebuild event afterwards.
namespace Nimbra::UI {

class Element;
class Event;

class LayoutPass {
public:
    static void TryBuild(Element& root, Element& root3d, Event& event);
    static void RebuildChild(Element& element, Event& event);
    static void RebuildElem(Element& element, Event& event);
    static void ForcedRebuildChild(Element& element, Event& event);
};

} // namespace Nimbra::UI
