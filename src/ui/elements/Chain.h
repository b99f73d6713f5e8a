/*
 * Wraps the setters of a base element so that a call made on a derived class answers that class.
 * Each wrapper casts to Base, makes the real call there, drops the Element& that comes back and
 * returns the same object as Self. The wrappers keep no state and add no behaviour, so ordering
 * rules and failures are those of the wrapped setter. Two macros generate most wrappers; calls
 * that take braced lists or explicit template arguments are written by hand further down.
 */
#pragma once
// Keeps the derived type through chained setters: a class derives from
// Chain<Self, Base>, and each setter of Element answers Self&, so a screen writes
//   New<TexturedRect>()->SetSprite("main", "frame").Width(200).Top(40).AppendTo(root);
// without casts. Setters of a derived class answer their own class; As<T>() and
// Ref() end a chain when another type or an owning handle is wanted.
#include "ui/elements/Element.h"

#include <utility>

namespace Nimbra::UI {

// The cast to Base& is what makes the call reach the real setter: an unqualified call would find
// this same template again and recurse without end. Arguments are forwarded untouched, so Base
// picks among its overloads, for example Width(5) as points and Width(Unit(5)) as pixels.
#define TARVOK_UI_CHAIN(name)                                                                                \
    template <class... A>                                                                                    \
    Self& name(A&&... args) {                                                                                \
        static_cast<Base&>(*this).name(std::forward<A>(args)...);                                            \
        return static_cast<Self&>(*this);                                                                    \
    }

// Typed forms, so braced arguments ({10, 0, 10, 0}) still pick an overload.
#define TARVOK_UI_CHAIN_TYPED(name, Type)                                                                    \
    Self& name(const Type& v) {                                                                              \
        static_cast<Base&>(*this).name(v);                                                                   \
        return static_cast<Self&>(*this);                                                                    \
    }

// Self must be the class that derives from this one, as in TileTextureRect :
// Chain<TileTextureRect, MeshRendererElement>. The downcasts to Self are static and unchecked, so
// naming another class there compiles in many cases and gives undefined behaviour. Base may itself
// be built on Chain; each level then retypes the result of the level below.
template <class Self, class Base>
class Chain : public Base {
public:
    using Base::Base;

    // Declaring a name here hides all of Base's overloads of it, so a wrapper has to cover every
    // form callers use. As templates, these bodies are checked against Base only when called.
    // Setters of Element that are not listed, such as SetSharedMaterial or FadeInRecursively, stay
    // callable but answer Element&, which ends the typed chain.
    TARVOK_UI_CHAIN(Append)
    TARVOK_UI_CHAIN(AppendTo)
    TARVOK_UI_CHAIN(AppendToRoot)
    TARVOK_UI_CHAIN(AppendToRoot3d)
    TARVOK_UI_CHAIN(Empty)
    TARVOK_UI_CHAIN(SetId)
    TARVOK_UI_CHAIN(SetName)
    TARVOK_UI_CHAIN(SetAttribute)
    TARVOK_UI_CHAIN(Style)
    TARVOK_UI_CHAIN(Show)
    TARVOK_UI_CHAIN(Hide)
    TARVOK_UI_CHAIN(FadeIn)
    TARVOK_UI_CHAIN(FadeOut)
    TARVOK_UI_CHAIN(FadeRemove)
    TARVOK_UI_CHAIN(Animate)
    TARVOK_UI_CHAIN(StopAnimation)
    TARVOK_UI_CHAIN(SetColor)
    TARVOK_UI_CHAIN_TYPED(SetColor, core::Vec4)
    TARVOK_UI_CHAIN(SetOpacity)
    TARVOK_UI_CHAIN(SetRotation)
    TARVOK_UI_CHAIN(SetAs3D)
    TARVOK_UI_CHAIN(SetWorldPosition)
    TARVOK_UI_CHAIN_TYPED(SetWorldPosition, core::Vec3)
    TARVOK_UI_CHAIN(SetWorldRotation)
    TARVOK_UI_CHAIN_TYPED(SetWorldRotation, core::Quat)
    TARVOK_UI_CHAIN(SetLayer)
    TARVOK_UI_CHAIN(SetObstruct)
    TARVOK_UI_CHAIN(SetScale)
    TARVOK_UI_CHAIN_TYPED(SetScale, core::Vec2)
    TARVOK_UI_CHAIN(Left)
    TARVOK_UI_CHAIN(Center)
    TARVOK_UI_CHAIN(Right)
    TARVOK_UI_CHAIN(Top)
    TARVOK_UI_CHAIN(Middle)
    TARVOK_UI_CHAIN(Bottom)
    TARVOK_UI_CHAIN(Width)
    TARVOK_UI_CHAIN(Height)
    TARVOK_UI_CHAIN(Size)
    TARVOK_UI_CHAIN(Padding)
    TARVOK_UI_CHAIN_TYPED(Padding, StyleRect)
    TARVOK_UI_CHAIN(ZIndex)
    TARVOK_UI_CHAIN(SetScrollX)
    TARVOK_UI_CHAIN(SetScrollY)
    TARVOK_UI_CHAIN(SetCropMode)
    TARVOK_UI_CHAIN(DesableCroping)
    TARVOK_UI_CHAIN(IgnoreEvents)
    TARVOK_UI_CHAIN(SetTestPointType)
    TARVOK_UI_CHAIN(SetOuter)
    TARVOK_UI_CHAIN(SetCursor)
    TARVOK_UI_CHAIN(SetSize)
    TARVOK_UI_CHAIN_TYPED(SetSize, core::Vec2)
    TARVOK_UI_CHAIN(SetPosition)
    TARVOK_UI_CHAIN_TYPED(SetPosition, core::Vec2)
    TARVOK_UI_CHAIN(OnTap)
    TARVOK_UI_CHAIN(OnFingerDown)
    TARVOK_UI_CHAIN(OnFingerUp)
    TARVOK_UI_CHAIN(OnFingerOver)
    TARVOK_UI_CHAIN(OnFingerOut)
    TARVOK_UI_CHAIN(OnFingerMove)
    TARVOK_UI_CHAIN(OnFingerDrag)
    TARVOK_UI_CHAIN(OnFingerHover)
    TARVOK_UI_CHAIN(OnRebuild)
    TARVOK_UI_CHAIN(OnTap_Remove)
    TARVOK_UI_CHAIN(OnFingerDown_Remove)
    TARVOK_UI_CHAIN(OnFingerUp_Remove)
    TARVOK_UI_CHAIN(OnFingerOver_Remove)
    TARVOK_UI_CHAIN(OnFingerOut_Remove)
    TARVOK_UI_CHAIN(OnFingerMove_Remove)
    TARVOK_UI_CHAIN(OnFingerDrag_Remove)
    TARVOK_UI_CHAIN(OnFingerHover_Remove)
    TARVOK_UI_CHAIN(OnRebuild_Remove)
    TARVOK_UI_CHAIN(Tap_Emul)
    TARVOK_UI_CHAIN(FingerDown_Emul)
    TARVOK_UI_CHAIN(FingerUp_Emul)
    TARVOK_UI_CHAIN(FingerOver_Emul)
    TARVOK_UI_CHAIN(FingerOut_Emul)
    TARVOK_UI_CHAIN(FingerHover_Emul)
    TARVOK_UI_CHAIN(FingerMove_Emul)
    TARVOK_UI_CHAIN(FingerDrag_Emul)
    TARVOK_UI_CHAIN(Rebuild_Emul)
    TARVOK_UI_CHAIN(RegisterUsing)
    TARVOK_UI_CHAIN(SetMaterial)
    TARVOK_UI_CHAIN(SetRenderQueue)
    TARVOK_UI_CHAIN(Render_Correction)
    TARVOK_UI_CHAIN(Render_Tint)
    TARVOK_UI_CHAIN(Render_VertexProcessing)
    TARVOK_UI_CHAIN(Render_Mask)
    TARVOK_UI_CHAIN(Render_MeshColor)
    TARVOK_UI_CHAIN(SetBlending)
    TARVOK_UI_CHAIN(RenderMode_Reset)
    TARVOK_UI_CHAIN(SetAlphaSmoothStep)
    TARVOK_UI_CHAIN_TYPED(SetMatrixMeshModif, core::Vec4)
    TARVOK_UI_CHAIN(PrepareToPerspective)
    TARVOK_UI_CHAIN(RemoveParspective)
    TARVOK_UI_CHAIN(SetPerspectiveMatrix)
    TARVOK_UI_CHAIN(SetPerspectiveRotation)
    TARVOK_UI_CHAIN(SetMotionTexture)
    TARVOK_UI_CHAIN(SetStencilTexture)
    TARVOK_UI_CHAIN_TYPED(SetMotionOffset, core::Vec2)
    TARVOK_UI_CHAIN_TYPED(SetStencilProjection, core::Vec4)
    TARVOK_UI_CHAIN_TYPED(SetStencilSegments, core::Vec4)
    TARVOK_UI_CHAIN(SetStencilFade)
    // Writers that share their name with a reader: the readers stay visible.
    using Base::saturation;
    using Base::textureOffsetScale;
    // This writer replaces the Base writer with the same parameter, while the reader without
    // parameters arrives through the using-declaration. Without that declaration the writer would
    // hide the reader too.
    TARVOK_UI_CHAIN_TYPED(textureOffsetScale, core::Vec4)
    TARVOK_UI_CHAIN_TYPED(perspectiveCenter, core::Vec2)
    Self& saturation(float value) {
        // Written out by hand with a plain float parameter; the call still resolves in Base, where
        // the value is stored.
        static_cast<Base&>(*this).saturation(value);
        return static_cast<Self&>(*this);
    }

    // A braced key list has no type that a forwarding template could deduce, so each Animate form
    // that ends in one is spelled out. The macro version above still serves the other forms, such
    // as a lone delay or a ready-made Animation.
    Self& Animate(float duration, std::initializer_list<core::Ref<KeyFrame>> keys) {
        static_cast<Base&>(*this).Animate(duration, keys);
        return static_cast<Self&>(*this);
    }
    // The callback is taken by value and moved on, so a temporary lambda is not copied again on
    // its way to Base.
    Self& Animate(float duration, std::function<void()> callback,
                  std::initializer_list<core::Ref<KeyFrame>> keys) {
        static_cast<Base&>(*this).Animate(duration, std::move(callback), keys);
        return static_cast<Self&>(*this);
    }
    Self& Animate(float duration, const core::AnimationCurve& curve,
                  std::initializer_list<core::Ref<KeyFrame>> keys) {
        static_cast<Base&>(*this).Animate(duration, curve, keys);
        return static_cast<Self&>(*this);
    }
    // The argument order is fixed as duration, curve, callback, keys; the curve is passed by
    // reference, the callback is moved.
    Self& Animate(float duration, const core::AnimationCurve& curve, std::function<void()> callback,
                  std::initializer_list<core::Ref<KeyFrame>> keys) {
        static_cast<Base&>(*this).Animate(duration, curve, std::move(callback), keys);
        return static_cast<Self&>(*this);
    }
    // Needed for Append({a, b}) for the same reason as the key lists. Null pointers in the list
    // are skipped by Element::Append.
    Self& Append(std::initializer_list<Element*> children) {
        static_cast<Base&>(*this).Append(children);
        return static_cast<Self&>(*this);
    }

    template <class T, class... A>
    Self& AddBehaviour(A&&... args) {
        // The word template is required because Base is a dependent type; without it the < would
        // be parsed as less-than. The number of arguments then selects the Element overload, and a
        // single argument counts as an action if it can be called with none, otherwise as a
        // parameter.
        static_cast<Base&>(*this).template AddBehaviour<T>(std::forward<A>(args)...);
        return static_cast<Self&>(*this);
    }
    template <class T>
    Self& RemoveBehaviour() {
        static_cast<Base&>(*this).template RemoveBehaviour<T>();
        return static_cast<Self&>(*this);
    }

    // Hides Element::Ref, which answers a Ref<Element>, so that a chain can end in a handle of the
    // derived type.
    core::Ref<Self> Ref() { return core::Ref<Self>(static_cast<Self*>(this)); }
    // Puts this element into a list as it is built, for groups made in one expression.
    template <class List>
    Self& ToList(List& list) {
        // The list entry is a handle of type Ref<Self>, so List must accept that type. It also
        // keeps the element alive once the temporary handle from New is gone.
        list.push_back(Ref());
        return static_cast<Self&>(*this);
    }
};

#undef TARVOK_UI_CHAIN
#undef TARVOK_UI_CHAIN_TYPED

} // namespace Nimbra::UI
