/*
 * Maintains the element tree: linking, moving and ending nodes, finding them, and running their
 * work for each frame. A parent owns its first child and each child owns its next sibling, while
 * parent_, prev_ and lastChild_ are plain pointers, so code that rewires links first takes a Ref
 * to the node it moves. Append and SetNext detach a node through Cut and Unlink, link it in its
 * new place and then flag it with Invalidate. OnRemove ends the subtree through Empty, gives up
 * render resources and unlinks last.
 */
#include "ui/elements/Element.h"

#include "core/Log.h"
#include "framework/develop/DevTools.h"
#include "framework/statistic/MetricsController.h"
#include "ui/animation/Animation.h"
#include "ui/components/TabGroup.h"
#include "ui/components/UsingCollection.h"
#include "ui/gui/GUI.h"
#include "ui/render/RenderObject.h"
#include "ui/render/RenderPools.h"

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

#include <cxxabi.h>
#include <fmt/format.h>

namespace Nimbra::UI {

namespace {
void Warn(const std::string& text) { Develop::DevTools::Report(text, "", Develop::ReportLevel::warning); }
} // namespace

Element::Element() { Init(nullptr, RenderKind::plain); }

Element::Element(GUI* owner) { Init(owner, RenderKind::plain); }

Element::Element(RenderKind kind, GUI* owner) { Init(owner, kind); }

Element::~Element() {
    // Children outlive a parent only when something else holds them; they become roots.
    for (Element* c = firstChild_.Get(); c; c = c->next_.Get()) {
        // Only the plain back pointers are cleared in this pass; the next_ links must stay whole
        // until the loop below has walked them.
        c->parent_ = nullptr;
        c->prev_ = nullptr;
    }
    // Unlink iteratively so a long sibling chain does not recurse.
    core::Ref<Element> chain = std::move(firstChild_);
    // Each step takes the next link out before dropping the current node, so a node dies with an
    // empty next_. A child that survives elsewhere therefore no longer holds its later siblings.
    while (chain) {
        core::Ref<Element> next = std::move(chain->next_);
        chain = std::move(next);
    }
}

// Plain elements get no render object. The owner falls back to the active GUI and may still be
// null, which is why its users check it.
void Element::Init(GUI* owner, RenderKind kind) {
    uid_ = GUI::GetNextId();
    _bnr = true;
    if (kind == RenderKind::mesh) renderObject_ = RenderPools::GetObject(kind);
    owner_ = owner ? owner : GUI::Active();
}

GUI* Element::owner() const { return owner_.Get(); }

Element* Element::root() const {
    GUI* g = owner();
    return g ? &g->RootNode() : nullptr;
}

void Element::Invalidate() {
    _bnr = true;
    // The climb stops at the first ancestor already flagged, which relies on a flagged node having
    // all its ancestors flagged. With A over B over C and B flagged earlier, A was flagged then
    // too, so a change in C ends at B.
    for (Element* p = parent_; p && !p->bChildNeedRebuild; p = p->parent_)
        p->bChildNeedRebuild = true;
}

// Tree -----------------------------------------------------------------------

Element& Element::Append(Element& child) {
    if (IsRemoved()) {
        child.Remove();
        return *this;
    }
    // IsChild(child) is true when child is an ancestor of this element, so the test rejects loops
    // that would make the tree own itself.
    if (&child == this || IsChild(child))
        throw std::invalid_argument("an element cannot be appended under itself");
    // Cut drops the old parent's owning link; without this handle a child held by nothing else
    // would be destroyed before LinkLast takes it.
    core::Ref<Element> keep(&child);
    if (child.isOuterElement_ || child.haveOuterElement_) haveOuterElement_ = true;
    if (child.parent_) child.Cut();
    if (child.owner() != owner()) child.SetOwner(owner());
    if (_is3d) {
        // 3-D spreads downwards: a child joining a 3-D parent is converted. The opposite mix is
        // only reported, and the append goes on.
        child.SetAs3D();
    } else if (child._is3d) {
        Warn("Trying put 3D Gui in 2D group");
    }
    TabGroup::OnAppend(*this, child);
    LinkLast(child);
    // Flagging has to follow LinkLast, because the child's own Invalidate climbs through parent_
    // to reach its new ancestors.
    Invalidate();
    child.Invalidate();
    if (!realVisible_) {
        child.HideAction();
        child.HideChildren();
    }
    return *this;
}

Element& Element::Append(std::initializer_list<Element*> children) {
    for (Element* c : children)
        if (c) Append(*c);
    return *this;
}

Element& Element::AppendTo(Element& parent) {
    parent.Append(*this);
    return *this;
}

Element& Element::AppendToRoot() {
    GUI* g = owner();
    if (!g) throw std::logic_error("element not attechet to gui manager");
    return AppendTo(g->RootNode());
}

Element& Element::AppendToRoot3d() {
    GUI* g = owner();
    if (!g) throw std::logic_error("element not attechet to gui manager");
    // Joining the 3-D root without a scene object ends an earlier attachment.
    attachedTo_.Reset();
    return AppendTo(g->RootNode3d());
}

Element& Element::AppendToRoot3d(engine::SceneObject& transform) {
    // Must come before the assignment below, since this call clears attachedTo_. The rotation then
    // restarts from identity, written with w first.
    AppendToRoot3d();
    attachedTo_ = &transform;
    rotation3d_ = core::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    return *this;
}

// Expects a detached child whose next_ is empty, as Unlink leaves it; otherwise lastChild_ would
// not be the end of the chain.
void Element::LinkLast(Element& child) {
    child.parent_ = this;
    child.prev_ = lastChild_;
    if (lastChild_) {
        lastChild_->next_ = core::Ref<Element>(&child);
    } else {
        firstChild_ = core::Ref<Element>(&child);
    }
    lastChild_ = &child;
}

void Element::SetNext(Element& element) {
    core::Ref<Element> keep(&element);
    // Cutting comes before next_ is read, because element may be a later sibling. In A, B, C, the
    // call A.SetNext(C) first leaves A, B, then links C between them, giving A, C, B.
    if (element.parent_) element.Cut();
    if (!parent_) return;
    Element& p = *parent_;
    if (element.owner() != p.owner()) element.SetOwner(p.owner());
    element.parent_ = &p;
    element.prev_ = this;
    element.next_ = std::move(next_);
    if (element.next_) {
        element.next_->prev_ = &element;
    } else {
        p.lastChild_ = &element;
    }
    next_ = keep;
    p.Invalidate();
    element.Invalidate();
    if (!p.realVisible_) {
        element.HideAction();
        element.HideChildren();
    }
}

void Element::Unlink() {
    Element* p = parent_;
    // The link overwritten next may be the last owner of this element, so the handle keeps it
    // alive to the end. The caller must have checked that parent_ is set.
    core::Ref<Element> keep(this);
    if (prev_) {
        prev_->next_ = std::move(next_);
    } else {
        p->firstChild_ = std::move(next_);
    }
    // Taking B out of A, B, C makes C the follower and points its prev_ at A. Taking out C finds
    // no follower, so lastChild_ moves back to B.
    Element* after = prev_ ? prev_->next_.Get() : p->firstChild_.Get();
    if (after) {
        after->prev_ = prev_;
    } else {
        p->lastChild_ = prev_;
    }
    // Kept as a weak link so that parentStack can still name the former parent of a detached
    // element.
    lastParent_ = p;
    parent_ = nullptr;
    prev_ = nullptr;
    next_.Reset();
}

void Element::Cut() {
    if (!parent_) {
        Warn(fmt::format("Cutting non appended GUI #{}", uid_));
        return;
    }
    // The parent is flagged first, while parent_ is still set. Afterwards the tree no longer owns
    // this element, so a caller who wants to keep it must hold a Ref.
    parent_->Invalidate();
    Unlink();
}

void Element::Remove() {
    if (IsRemoved()) {
        Statistic::MetricsController::LogError("gui.Removed", "tring remove already removed object " + name_,
                                               parentStack());
        return;
    }
    core::Object::Remove();
}

void Element::OnRemove() {
    core::Ref<Element> keep(this);
    OnRemoveElement();
    // The size is read again on each pass and the component is held by its own Ref, so the list
    // may grow while MarkRemoved runs.
    for (size_t i = 0; i < components_.size(); ++i) {
        core::Ref<ElementComponent> c = components_[i];
        c->MarkRemoved();
    }
    attr.reset();
    Empty();
    // Both handles go: a removed element's later writes must not reach whoever
    // takes its pooled mesh or material next.
    if (material_ && !materialIsShared_) RenderPools::ReleaseMaterial(std::move(material_));
    // Also drops a shared material, which is let go here without entering the pool.
    material_.Reset();
    if (renderObject_) RenderPools::ReleaseObject(std::move(renderObject_));
    if (!id_.empty())
        if (GUI* g = owner()) g->RemoveId(id_);
    if (parent_) {
        parent_->Invalidate();
        Unlink();
    }
}

void Element::OnRelease() {
    // Handlers and animations often capture their element: dropping them breaks cycles.
    for (EventHandler* list : {&onTap, &onFingerDown, &onFigerUp, &onFigerOver, &onFigerOut, &onFigerMove,
                               &onFigerDrag, &onFigerHover, &onRebuild})
        list->Clear();
    animation_.Reset();
    components_.clear();
}

Element& Element::Empty() {
    core::Ref<Element> child = firstChild_;
    while (child) {
        // Taken before Remove, since unlinking the child clears its next_.
        core::Ref<Element> next = child->next_;
        if (!child->IsRemoved()) child->Remove();
        // A removed child unlinks itself; one that was already removed may still hang here.
        if (child->parent_ == this) child->Unlink();
        child = next;
    }
    return *this;
}

void Element::SetOwner(GUI* g) {
    owner_ = g;
    for (Element* c = firstChild_.Get(); c; c = c->next_.Get())
        c->SetOwner(g);
}

// Lookup ---------------------------------------------------------------------

int Element::childCount() const {
    int n = 0;
    for (Element* c = firstChild_.Get(); c; c = c->next_.Get())
        ++n;
    return n;
}

// Walks one name per step: "panel/row" first looks for "panel" among the children, then for "row"
// inside it. There is no backtracking, so when two children share a name only the first one is
// searched.
Element* Element::GetChild(std::string_view path) const {
    const Element* at = this;
    while (true) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Element* found = nullptr;
        for (Element* c = at->firstChild_.Get(); c && !found; c = c->next_.Get())
            if (c->name_ == part) found = c;
        if (!found || slash == std::string_view::npos) return found;
        at = found;
        path.remove_prefix(slash + 1);
    }
}

// Depth first: a child is tested before its subtree, and its subtree before the next sibling. The
// walk uses plain pointers, so the filter must not alter the tree.
Element* Element::GetChild(const ElementFilter& filter, bool recurently) const {
    for (Element* c = firstChild_.Get(); c; c = c->next_.Get()) {
        if (filter(*c)) return c;
        if (recurently)
            if (Element* found = c->GetChild(filter, true)) return found;
    }
    return nullptr;
}

Element* Element::GetNeighbor(const ElementFilter& filter) const {
    if (!parent_) return nullptr;
    // The walk does not skip this element, so a filter that also matches it can return it.
    for (Element* c = parent_->firstChild_.Get(); c; c = c->next_.Get())
        if (filter(*c)) return c;
    return nullptr;
}

Element* Element::GetParent(const ElementFilter& filter) const {
    for (Element* p = parent_; p; p = p->parent_)
        if (filter(*p)) return p;
    return nullptr;
}

// Asks whether this element lies somewhere below the argument; an element is not its own child.
bool Element::IsChild(const Element& ancestor) const {
    for (Element* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Element& Element::EachChildren(const std::function<void(Element&)>& action, bool recurently) {
    core::Ref<Element> child = firstChild_;
    while (child) {
        // Held before the action runs, so the action may cut or remove the current child without
        // losing the way forward.
        core::Ref<Element> next = child->next_;
        action(*child);
        if (recurently) child->EachChildren(action, true);
        child = next;
    }
    return *this;
}

Element& Element::SelfAndEachChildren(const std::function<void(Element&)>& action, bool recurently) {
    core::Ref<Element> keep(this);
    action(*this);
    return EachChildren(action, recurently);
}

core::Vec2 Element::childBounds() const {
    // Starting at zero gives (0, 0) without children and no negative result. Bounds of (30, 10)
    // and (20, 40) combine to (30, 40).
    core::Vec2 b(0.0f);
    for (Element* c = firstChild_.Get(); c; c = c->next_.Get())
        b = glm::max(b, c->boundsInParent_);
    return b;
}

// Identity -------------------------------------------------------------------

Element& Element::SetId(std::string id) {
    if (!id_.empty()) {
        Warn(fmt::format("gui element #{} alrady contain id definition ({}). The value ( {}) was ignored",
                         uid_, id_, id));
        return *this;
    }
    id_ = std::move(id);
    GUI* g = owner();
    if (!g) throw std::logic_error("element not attechet to gui manager");
    g->RegisterId(id_, *this);
    return *this;
}

Element& Element::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

std::string Element::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    // The demangled text is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string text = status == 0 && plain ? plain.get() : mangled;
    const size_t colon = text.rfind("::");
    // Keeps what follows the last "::", so Nimbra::UI::TileTextureRect becomes TileTextureRect.
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

std::string Element::parentStack() const {
    std::string text;
    const Element* e = this;
    core::Ref<Element> hold;
    while (e) {
        text += e->name_ + " (" + e->TypeName() + ")\n";
        // A detached element continues through its last parent if that still exists; hold keeps
        // the locked parent alive while the next step reads it.
        hold = e->parent_ ? core::Ref<Element>(e->parent_) : e->lastParent_.Lock();
        e = hold.Get();
    }
    return text;
}

const std::any& Element::FindAttribute(const std::string& name) const {
    if (attr) {
        auto it = attr->find(name);
        if (it != attr->end()) return it->second;
    }
    // A missing attribute raises out_of_range, while GetAttribute raises invalid_argument for one
    // of another type, so callers can tell them apart.
    throw std::out_of_range("attribute '" + name + "' is not set on " + TypeName() + " " + name_);
}

// Components -----------------------------------------------------------------

void Element::AttachComponent(core::Ref<ElementComponent> component) {
    if (components_.capacity() == 0) components_.reserve(5);
    component->BindTo(*this);
    components_.push_back(std::move(component));
}

Element& Element::RegisterUsing(std::shared_ptr<IRelieasable> releasable) {
    if (IsRemoved()) {
        // Nothing will release it later, so it goes now.
        releasable->Release();
        return *this;
    }
    // All releasables of an element gather in one UsingCollection, created at the first call.
    GetOrAddComponent<UsingCollection>().Add(std::move(releasable));
    return *this;
}

Element& Element::RegisterUsing(std::function<void()> release) {
    return RegisterUsing(std::make_shared<ReleaseAction>(std::move(release)));
}

void Element::RunComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        core::Ref<ElementComponent> c = components_[i];
        try {
            c->UpdateAction();
        } catch (const std::exception& e) {
            // An exception ends this element's component pass for the current frame; Update still
            // goes on to the children.
            core::Log::Error("Component {} update error {}. {} on object {}", c ? c->InstanceId() : 0,
                             e.what(), e.what(), name_);
            return;
        }
    }
}

// Update ---------------------------------------------------------------------

void Element::Update(float deltaSeconds) {
    // The element may be removed by its own animation or components, so it is held until the
    // children are done.
    core::Ref<Element> keep(this);
    AdvanceAnimation(deltaSeconds);
    if (!components_.empty()) RunComponents();
    core::Ref<Element> child = firstChild_;
    while (child) {
        core::Ref<Element> next = child->next_;
        child->Update(deltaSeconds);
        // Updates may remove or append siblings: go on from where the list now stands.
        if (child->parent_ == this) {
            // The link is read after the child's update, so a sibling appended during it is
            // updated in the same frame.
            child = child->next_;
        } else {
            // The child has left and its next_ is cleared. The walk resumes at the sibling saved
            // beforehand if that one is still here, otherwise it ends for this frame.
            child = next && next->parent_ == this ? next : core::Ref<Element>();
        }
    }
}

} // namespace Nimbra::UI
