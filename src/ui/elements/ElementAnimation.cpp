// The element's animation queue and fades.
#include "ui/animation/Animation.h"
#include "ui/animation/KeyFrames.h"
#include "ui/elements/Element.h"

namespace Nimbra::UI {

// Keeps one chain of animations per element: animation_ is the running head and the next links are
// the queue. The other overloads and the fades build an Animation and pass it to this one, which
// starts it at once on an idle element, links it to the tail otherwise, and ignores null.
// AdvanceAnimation steps the head alone and moves on when it completes, while StopAnimation
// detaches the whole chain. Each animation gets its Init when its turn comes, before its first
// Update.
Element& Element::Animate(core::Ref<Animation> a) {
    if (!a) return *this;
    if (!animation_) {
        animation_ = a;
        a->Init(*this);
        return *this;
    }
    Animation* last = animation_.Get();
    while (last->next)
        last = last->next.Get();
    last->next = std::move(a);
    return *this;
}

Element& Element::Animate(float duration, std::initializer_list<core::Ref<KeyFrame>> keys) {
    return Animate(core::Make<Animation>(duration, core::List<core::Ref<KeyFrame>>(keys)));
}

Element& Element::Animate(float duration, std::function<void()> callback,
                          std::initializer_list<core::Ref<KeyFrame>> keys) {
    return Animate(core::Make<Animation>(duration, std::nullopt, std::move(callback),
                                         core::List<core::Ref<KeyFrame>>(keys)));
}

Element& Element::Animate(float duration, const core::AnimationCurve& curve,
                          std::initializer_list<core::Ref<KeyFrame>> keys) {
    return Animate(core::Make<Animation>(duration, curve, nullptr, core::List<core::Ref<KeyFrame>>(keys)));
}

Element& Element::Animate(float duration, const core::AnimationCurve& curve, std::function<void()> callback,
                          std::initializer_list<core::Ref<KeyFrame>> keys) {
    return Animate(
        core::Make<Animation>(duration, curve, std::move(callback), core::List<core::Ref<KeyFrame>>(keys)));
}

// Holds back whatever is queued next: after Animate(0.5f), a FadeOut(0.3f) gets its Init only once
// the delay completes, though its colours are read at the call.
Element& Element::Animate(float delay) { return Animate(delay, {core::Make<Animations::Delay>()}); }

Element& Element::StopAnimation(bool forcedFinish) {
    // A callback run below may drop the last outside reference, and the function still returns
    // *this.
    core::Ref<Element> keep(this);
    // Detach the chain first: callbacks run below may queue or stop animations anew.
    core::Ref<Animation> current = std::move(animation_);
    if (forcedFinish) {
        bool first = true;
        while (current) {
            // The head had its Init when it was queued or promoted; those behind it have not
            // started yet.
            if (!first) current->Init(*this);
            first = false;
            current->Update(99.0f);
            current = current->next;
        }
    }
    return *this;
}

void Element::AdvanceAnimation(float deltaSeconds) {
    if (!animation_) return;
    core::Ref<Animation> current = animation_;
    current->Update(deltaSeconds);
    // The callback may have stopped, replaced or queued animations: read the head again.
    if (animation_ == current && current->complited()) {
        // An animation queued by the callback hangs behind current, so it is found here. The
        // successor gets its first Update on the next call; time left over is not carried across.
        animation_ = current->next;
        if (animation_) animation_->Init(*this);
    }
}

Element& Element::FadeIn(float duration, std::function<void()> callback) {
    Show();
    const core::Vec4 c = color();
    return Animate(duration, std::move(callback),
                   {core::Make<Animations::Color>(core::Vec4(c.r, c.g, c.b, 0.0f),
                                                  core::Vec4(c.r, c.g, c.b, fadeInOpacity()))});
}

Element& Element::FadeOut(float duration, std::function<void()> callback) {
    if (!bVisible_) return *this;
    const core::Vec4 c = color();
    // The element owns the animation and the animation owns this callback, so a strong reference
    // would form a cycle.
    core::Weak<Element> self(this);
    return Animate(duration,
                   [self, callback = std::move(callback)] {
                       // Hiding comes first, so the caller's callback sees the element already
                       // hidden; it runs even if the element is gone.
                       if (Element* e = self.Get()) e->Hide();
                       if (callback) callback();
                   },
                   {core::Make<Animations::Color>(c, core::Vec4(c.r, c.g, c.b, 0.0f))});
}

Element& Element::FadeRemove(float duration) {
    if (!realVisible_) return *this;
    const core::Vec4 c = color();
    core::Weak<Element> self(this);
    return Animate(
        duration,
        [self] {
            if (Element* e = self.Get(); e && !e->IsRemoved()) e->Remove();
        },
        {core::Make<Animations::Color>(core::Vec4(c.r, c.g, c.b, 1.0f), core::Vec4(c.r, c.g, c.b, 0.0f))});
}

Element& Element::FadeInRecursively(float duration) {
    FadeIn(duration);
    FadeInChildrenRecursively(duration);
    return *this;
}

void Element::FadeInChildrenRecursively(float duration) {
    for (core::Ref<Element> c = firstChild_; c;) {
        core::Ref<Element> next = c->next_;
        // A child hidden by its own flag is skipped with its whole subtree.
        if (c->bVisible()) {
            c->FadeIn(duration);
            c->FadeInChildrenRecursively(duration);
        }
        c = next;
    }
}

Element& Element::FadeOutRecursively(float duration) {
    FadeOut(duration);
    FadeOutChildrenRecursively(duration);
    return *this;
}

void Element::FadeOutChildrenRecursively(float duration) {
    for (core::Ref<Element> c = firstChild_; c;) {
        core::Ref<Element> next = c->next_;
        if (c->bVisible()) {
            const core::Vec4 colour = c->color();
            // Children only change colour and are not hidden themselves: their bVisible_ stays
            // set, so a later Show of the root reaches them through ShowChildren.
            c->Animate(duration, {core::Make<Animations::Color>(
                                     colour, core::Vec4(colour.r, colour.g, colour.b, 0.0f))});
            c->FadeOutChildrenRecursively(duration);
        }
        c = next;
    }
}

} // namespace Nimbra::UI
