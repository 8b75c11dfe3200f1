/*
 * Turns an animation's steps into one tween sequence that acts on scene objects found by link
 * name. The context resolves the requested links once, when it is built; Generate then checks its
 * own requests against it and, step by step, resets the target if asked and adds the step's tween.
 * Nested animations go through the same context, which refuses one that is already open. The
 * tweens hold references and not pointers, so they can outlast their targets: a gone target reads
 * as a default value and ignores writes.
 */
#include "ui/framework/tweeneditor/TweenAnimation.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Zelk::TweenEditor {

namespace {

using Platform::Engine::ABehaviour;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using SceneObjectRef = Ref<SceneObject>;
using ComponentRef = Ref<ABehaviour>;

// Delays smaller than this in size are not set at all: 0.005 is dropped, 0.02 is passed on.
constexpr float MinDelay = 0.01f;

// The object's text form in errors: its name and kind, as the editor lists it.
std::string Describe(const TweenObject& target) {
    // A gone object or an empty target gives an empty text, so building an error message does not
    // itself fail.
    if (const auto* object = std::get_if<SceneObjectRef>(&target)) {
        if (const SceneObject* alive = object->Get()) return alive->Name() + " (SceneObject)";
        return "";
    }
    if (const auto* component = std::get_if<ComponentRef>(&target)) {
        const ABehaviour* alive = component->Get();
        if (alive == nullptr) return "";
        // The first match wins, so Graphic is tested last of the named kinds: an image that also
        // passes as a graphic is still reported as Image.
        const char* kind = dynamic_cast<const Platform::Ui::RectTransform*>(alive) ? "RectTransform"
                           : dynamic_cast<const Platform::Ui::Image*>(alive)       ? "Image"
                           : dynamic_cast<const Platform::Ui::CanvasGroup*>(alive) ? "CanvasGroup"
                           : dynamic_cast<const Platform::Ui::AGraphic*>(alive)    ? "Graphic"
                                                                                   : "Component";
        return alive->Owner().Name() + " (" + kind + ")";
    }
    if (const auto* asset = std::get_if<std::shared_ptr<const TweenAnimation>>(&target))
        return *asset ? (*asset)->Name + " (TweenAnimation)" : "";
    return "";
}

// Being noreturn, it can end a function that returns a value, or a switch case, with nothing after
// it.
[[noreturn]] void CantExtract(const char* kind, const TweenObject& target) {
    throw Platform::Exception(std::string("Can't extract type '") + kind + "' from '" + Describe(target) + "'!");
}

// Null means either that the target holds something else or that the object is gone; callers
// cannot tell the two apart.
SceneObject* ObjectOf(const TweenObject& object) {
    if (const auto* ref = std::get_if<SceneObjectRef>(&object)) return ref->Get();
    return nullptr;
}

template <typename T>
T* ComponentOf(const TweenObject& object) {
    // A dynamic_cast of null is null, so a gone component and one of another kind give the same
    // answer.
    if (const auto* ref = std::get_if<ComponentRef>(&object)) return dynamic_cast<T*>(ref->Get());
    return nullptr;
}

template <typename T>
TweenObject Component(T* component) {
    // The default TweenObject holds nothing that resolves, so steps later see it as a missing
    // target.
    if (component == nullptr) return {};
    return ComponentRef(component->Owner().GetBehaviourRef(*component));
}

// A scene object gives its component of that kind (none when it has none), the component itself
// is returned unchanged, anything else fails.
template <typename T>
TweenObject Part(const char* kind, const TweenObject& target) {
    // A component of another kind fails even if the wanted one sits on the same object: only a
    // scene object is searched. A scene object that is gone also ends in the failure below.
    if (SceneObject* object = ObjectOf(target)) return Component(object->GetBehaviour<T>());
    if (T* component = ComponentOf<T>(target)) return Component(component);
    CantExtract(kind, target);
}

// Where a step's tween writes: the looked-up part, or nothing.
template <typename T>
T* FindPart(const TweenContext& context, const std::string& name) {
    // Get throws for a name without an entry; an entry that is empty or of another kind gives null
    // here instead.
    const TweenObject& object = context.Get(name);
    // Scene objects and components are held in different alternatives of the target, and only the
    // branch for T is compiled.
    if constexpr (std::is_same_v<T, SceneObject>) {
        return ObjectOf(object);
    } else {
        return ComponentOf<T>(object);
    }
}

// The strict form of FindPart, used by the Clear methods: they write to the target at once and
// need a real one. The kind serves only the message.
template <typename T>
T& Required(const TweenContext& context, const std::string& name, const char* kind) {
    T* found = FindPart<T>(context, name);
    if (found == nullptr) throw Platform::Exception("No " + std::string(kind) + " object for link '" + name + "'!");
    return *found;
}

// Getters and setters that read as no target once the object is gone.
template <typename T>
Ref<T> Watch(T* target) {
    // The empty reference makes the Generate methods leave their getter and setter unset.
    if (target == nullptr) return {};
    if constexpr (std::is_same_v<T, SceneObject>) {
        return target->GetRef();
    } else {
        return target->Owner().GetBehaviourRefTo(*target);
    }
}

} // namespace

const char* ToString(TweenLinkRequest::EType type) {
    switch (type) {
    case TweenLinkRequest::EType::Transform:
        return "Transform";
    case TweenLinkRequest::EType::RectTransform:
        return "RectTransform";
    case TweenLinkRequest::EType::Image:
        return "Image";
    case TweenLinkRequest::EType::CanvasGroup:
        return "CanvasGroup";
    case TweenLinkRequest::EType::Graphic:
        return "Graphic";
    case TweenLinkRequest::EType::TweenAnimation:
        return "TweenAnimation";
    }
    // Reached only by a value outside the listed kinds.
    return "Unknown";
}

// Context ----------------------------------------------------------------------------------------

TweenContext::TweenContext(Platform::Tween::TweenManager& tweens, std::span<const TweenLinkRequest> requests,
                           std::span<const TweenLink> links)
    : _tweens(tweens) {
    // Two requests with one name share one entry and the later one wins: "Icon" asked for as Image
    // and then as Transform ends as the scene object. A target that cannot be converted throws out
    // of the constructor.
    for (const TweenLinkRequest& request : requests) Links[request.Name] = GetObject(request, links);
}

TweenObject TweenContext::GetObject(const TweenLinkRequest& request, std::span<const TweenLink> links) {
    // The first link with the name is taken. A request without a link is no error here: it gets an
    // empty entry, which still passes the check in TweenAnimation::Generate.
    const auto link = std::ranges::find(links, request.Name, &TweenLink::Name);
    if (link == links.end()) return {};
    const TweenObject& target = link->Target;
    switch (request.Type) {
    case TweenLinkRequest::EType::Transform:
        // A transform is represented by the scene object itself, so a component is replaced by its
        // owner.
        if (ObjectOf(target) != nullptr) return target;
        if (ABehaviour* component = ComponentOf<ABehaviour>(target)) return SceneObjectRef(component->Owner().GetRef());
        // This call does not return, so control cannot run on into the next case.
        CantExtract("Transform", target);
    case TweenLinkRequest::EType::RectTransform: {
        SceneObject* object = ObjectOf(target);
        // Unlike Part, this goes from any component to its owner and searches there, so an Image
        // target yields the RectTransform beside it. An owner without one gives an empty entry.
        if (object == nullptr) {
            if (ABehaviour* component = ComponentOf<ABehaviour>(target)) object = &component->Owner();
        }
        if (object == nullptr) CantExtract("RectTransform", target);
        return Component(object->GetBehaviour<Platform::Ui::RectTransform>());
    }
    case TweenLinkRequest::EType::Image:
        return Part<Platform::Ui::Image>("Image", target);
    case TweenLinkRequest::EType::CanvasGroup:
        return Part<Platform::Ui::CanvasGroup>("CanvasGroup", target);
    // These kinds leave the switch for the throw below, but only when a link of that name exists;
    // without one the empty entry was already returned.
    case TweenLinkRequest::EType::Graphic:
    case TweenLinkRequest::EType::TweenAnimation:
        break;
    }
    throw Platform::ArgumentOutOfRangeException("request.Type", std::string("Link kind ") + ToString(request.Type) +
                                                                    " has no resolution");
}

const TweenObject& TweenContext::Get(const std::string& name) const {
    const auto entry = Links.find(name);
    if (entry == Links.end()) throw Platform::Exception("Link '" + name + "' is not in the context!");
    return entry->second;
}

void TweenContext::Enter(const TweenAnimation& animation) {
    // Animations are compared by address, so two with the same name do not clash. If A nests B and
    // B nests A, the second entry of A throws, before the push, and the list stays as it was.
    if (std::ranges::find(_open, &animation) != _open.end())
        throw Platform::Exception("Tween animation '" + animation.Name + "' contains itself!");
    _open.push_back(&animation);
}

// Eases -------------------------------------------------------------------------------------------

void TweenEaseParameter::SetEase(Platform::Tween::TweenHandle& tween) const { tween.SetEase(Ease); }

void TweenEaseCurveParameter::SetEase(Platform::Tween::TweenHandle& tween) const { tween.SetEase(Curve); }

// Steps -------------------------------------------------------------------------------------------

void ASingleTweenAnimationStep::AddToSequence(TweenContext& context, Platform::Tween::SequenceHandle& sequence) const {
    // The steps differ only in the tween they make; ease, relative flag, delay and placement are
    // applied here for them all, before the sequence takes the tween.
    Platform::Tween::TweenHandle tween = Generate(context);
    if (Ease) Ease->SetEase(tween);
    tween.SetRelative(IsRelative);
    // The size is compared, so a negative delay of -0.5 is passed on too.
    if (std::fabs(Delay) >= MinDelay) tween.SetDelay(Delay);
    // Any append type other than Join is treated as Append.
    if (AppendType == EAppendType::Join) {
        sequence.Join(tween);
    } else {
        sequence.Append(tween);
    }
}

Platform::Tween::TweenHandle CanvasGroupAlphaTweenAnimationStep::Generate(TweenContext& context) const {
    const Ref<Platform::Ui::CanvasGroup> group = Watch(FindPart<Platform::Ui::CanvasGroup>(context, Target));
    std::function<float()> get;
    std::function<void(const float&)> set;
    // With no target both functions stay empty and the tween is still created with them, so the
    // step keeps its place in the sequence.
    if (group) {
        // The reference is captured by value because the tween calls this long after Generate has
        // returned, and it is resolved again on each call.
        get = [group] {
            const auto* alive = group.Get();
            return alive != nullptr ? alive->Alpha() : 0.0f;
        };
        set = [group](const float& alpha) {
            if (auto* alive = group.Get()) alive->Alpha(alpha);
        };
    }
    return context.Tweens().To<float>(std::move(get), std::move(set), To, Duration);
}

void CanvasGroupAlphaTweenAnimationStep::Clear(TweenContext& context) const {
    // Written at once, not when the tween starts. A missing target throws here, while Generate
    // accepts it.
    Required<Platform::Ui::CanvasGroup>(context, Target, "CanvasGroup").Alpha(From);
}

Platform::Tween::TweenHandle GraphicAlphaTweenAnimationStep::Generate(TweenContext& context) const {
    const Ref<Platform::Ui::AGraphic> graphic = Watch(FindPart<Platform::Ui::AGraphic>(context, Target));
    std::function<Platform::Color()> get;
    std::function<void(const Platform::Color&)> set;
    if (graphic) {
        get = [graphic] {
            const auto* alive = graphic.Get();
            return alive != nullptr ? alive->GetColor() : Platform::Color{};
        };
        set = [graphic](const Platform::Color& color) {
            if (auto* alive = graphic.Get()) alive->SetColor(color);
        };
    }
    // The accessors carry the whole colour, while the target value To is the alpha alone.
    return context.Tweens().ToAlpha(std::move(get), std::move(set), To, Duration);
}

void GraphicAlphaTweenAnimationStep::Clear(TweenContext& context) const {
    auto& graphic = Required<Platform::Ui::AGraphic>(context, Target, "Graphic");
    // The colour is read first so that red, green and blue survive the change of alpha.
    Platform::Color color = graphic.GetColor();
    color.a = From;
    graphic.SetColor(color);
}

Platform::Tween::TweenHandle MoveTweenAnimationStep::Generate(TweenContext& context) const {
    const SceneObjectRef node = Watch(FindPart<SceneObject>(context, Target));
    std::function<Platform::Vector3()> get;
    std::function<void(const Platform::Vector3&)> set;
    if (node) {
        // Copied so that the lambdas do not hold the step: the tween stays in the space chosen
        // now, whatever happens to the step later.
        const bool local = IsLocal;
        get = [node, local] {
            const SceneObject* alive = node.Get();
            if (alive == nullptr) return Platform::Vector3{};
            // Both accessors must use the same space; reading local and writing world would make
            // an object under a moved parent jump.
            return local ? alive->LocalPosition() : Platform::Engine::PoseOf(*alive).position;
        };
        set = [node, local](const Platform::Vector3& position) {
            SceneObject* alive = node.Get();
            if (alive == nullptr) return;
            if (local) {
                alive->LocalPosition(position);
            } else {
                Platform::Engine::SetWorldPosition(*alive, position);
            }
        };
    }
    return context.Tweens().To<Platform::Vector3>(std::move(get), std::move(set), ToPosition, Duration);
}

void MoveTweenAnimationStep::Clear(TweenContext& context) const {
    auto& node = Required<SceneObject>(context, Target, "Transform");
    // FromPosition is read in the same space as the tween's ToPosition.
    if (IsLocal) {
        node.LocalPosition(FromPosition);
    } else {
        Platform::Engine::SetWorldPosition(node, FromPosition);
    }
}

Platform::Tween::TweenHandle RotateTweenAnimationStep::Generate(TweenContext& context) const {
    const SceneObjectRef node = Watch(FindPart<SceneObject>(context, Target));
    std::function<Platform::Quaternion()> get;
    std::function<void(const Platform::Quaternion&)> set;
    if (node) {
        const bool local = IsLocal;
        get = [node, local] {
            const SceneObject* alive = node.Get();
            // Identity and not a zeroed quaternion, which would be no rotation.
            if (alive == nullptr) return Platform::Quaternion::Identity();
            return local ? alive->LocalRotation() : Platform::Engine::PoseOf(*alive).rotation;
        };
        set = [node, local](const Platform::Quaternion& rotation) {
            SceneObject* alive = node.Get();
            if (alive == nullptr) return;
            if (local) {
                alive->LocalRotation(rotation);
            } else {
                Platform::Engine::SetWorldRotation(*alive, rotation);
            }
        };
    }
    // The object is read and written as quaternions, but the goal is given as Euler angles, so
    // this needs its own kind of tween.
    return context.Tweens().ToEuler(std::move(get), std::move(set), ToAngle, Duration,
                                    Platform::Tween::ERotateMode::Fast);
}

void RotateTweenAnimationStep::Clear(TweenContext& context) const {
    auto& node = Required<SceneObject>(context, Target, "Transform");
    // FromAngle is in Euler angles like ToAngle and must be converted before it can be stored.
    const Platform::Quaternion rotation = Platform::Tween::FromEuler(FromAngle);
    if (IsLocal) {
        node.LocalRotation(rotation);
    } else {
        Platform::Engine::SetWorldRotation(node, rotation);
    }
}

Platform::Tween::TweenHandle ScaleTweenAnimationStep::Generate(TweenContext& context) const {
    const SceneObjectRef node = Watch(FindPart<SceneObject>(context, Target));
    std::function<Platform::Vector3()> get;
    std::function<void(const Platform::Vector3&)> set;
    if (node) {
        get = [node] {
            const SceneObject* alive = node.Get();
            // Scale has no world variant here: the getter, the setter and Clear all use the local
            // scale.
            return alive != nullptr ? alive->LocalScale() : Platform::Vector3{};
        };
        set = [node](const Platform::Vector3& scale) {
            if (SceneObject* alive = node.Get()) alive->LocalScale(scale);
        };
    }
    return context.Tweens().To<Platform::Vector3>(std::move(get), std::move(set), ToScale, Duration);
}

void ScaleTweenAnimationStep::Clear(TweenContext& context) const {
    Required<SceneObject>(context, Target, "Transform").LocalScale(FromScale);
}

void NestedTweenAnimationStep::AddToSequence(TweenContext& context, Platform::Tween::SequenceHandle& sequence) const {
    if (!Tween) throw Platform::Exception("A nested tween step has no animation!");
    // The nested animation looks its links up in this same context, so the context must have been
    // built with its requests too. No ease, delay or relative flag is applied to the nested
    // sequence here.
    const Platform::Tween::SequenceHandle nested = Tween->Generate(context);
    if (AppendType == EAppendType::Join) {
        sequence.Join(nested);
    } else {
        sequence.Append(nested);
    }
}

void NestedTweenAnimationStep::Clear(TweenContext& context) const {
    if (!Tween) throw Platform::Exception("A nested tween step has no animation!");
    // Resets only the nested steps that are themselves marked for it.
    Tween->Clear(context);
}

// Animation ---------------------------------------------------------------------------------------

Platform::Tween::SequenceHandle TweenAnimation::Generate(TweenContext& context) const {
    // Entered before the guard exists, so a refused entry is not followed by a Leave.
    context.Enter(*this);
    // Calls Leave on every way out, exceptions included. A nested step marked for reset enters the
    // same animation twice in turn, for Clear and then for Generate, and would be refused if the
    // first entry stayed open.
    struct Leave {
        TweenContext& context;
        ~Leave() { context.Leave(); }
    } leave{context};
    // Checked before the sequence is created, so a missing link leaves nothing to kill and no
    // target changed by this animation.
    for (const TweenLinkRequest& request : LinkRequests) {
        if (!context.Links.contains(request.Name))
            throw Platform::Exception("Link with ID '" + request.Name + "' was not found in context!");
    }
    Platform::Tween::SequenceHandle sequence = context.Tweens().Sequence();
    try {
        for (const auto& step : Steps) {
            // The reset happens while the sequence is being built, not when the step's turn comes.
            // Two marked scale steps on one target with FromScale 0 and then 1 therefore leave it
            // at 1 once building ends.
            if (step->IsResetBeforePlay) step->Clear(context);
            step->AddToSequence(context, sequence);
        }
    } catch (...) {
        // A half-built sequence would start by itself on the next step.
        sequence.Kill();
        throw;
    }
    // Zero leaves the sequence's own loop setting alone; any other count, negative ones included,
    // is passed on.
    if (Loops != 0) sequence.SetLoops(Loops, LoopType);
    return sequence;
}

void TweenAnimation::Clear(TweenContext& context) const {
    // The same guard as in Generate: without it, animations that nest each other would recurse
    // without end. The requests are not checked here, so a missing link shows only when a step
    // looks it up.
    context.Enter(*this);
    struct Leave {
        TweenContext& context;
        ~Leave() { context.Leave(); }
    } leave{context};
    for (const auto& step : Steps) {
        if (step->IsResetBeforePlay) step->Clear(context);
    }
}

} // namespace Zelk::TweenEditor
