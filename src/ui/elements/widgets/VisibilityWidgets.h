#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/AWidget.h"
#include "ui/hud/worldcanvas/tweens/MiniTween.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class CanvasGroup;
}

// The widgets that decide what of an interface is shown: an element shown and hidden, one driven
// by Boolean, groups of objects switched by Boolean or chosen by Index, an element that fades, an
// alpha, and two ways of grouping elements.
namespace Dudero {

using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;
using CanvasGroupRef = Platform::Engine::Ref<Platform::Ui::CanvasGroup>;

// Only the base's Visible: the object is active exactly when the element is visible.
class VisibleWidget final : public AWidget {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
};

// Boolean starts as the object's own authored active state; each Boolean sets Visible and the
// object's active state in the same call.
class VisibleBooleanWidget final : public AWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;
};

// Boolean activates or deactivates every object of the list.
class VisibleBooleanGroupWidget final : public AWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    void AddObject(Platform::Engine::SceneObject& object) { _objects.push_back(object.GetRef()); }

private:
    std::vector<ObjectRef> _objects;
};

// The objects of one index of a VisibleIndexGroupWidget.
struct ObjectsByIndex {
    std::int32_t Index = 0;
    std::vector<ObjectRef> Objects;
};

// Index k shows exactly the group numbered k: every entry of another index is hidden first, then
// the entry at position k is shown, so an object listed under two indices stays shown for either.
// A k outside the list is refused after the hiding, before any entry is read.
class VisibleIndexGroupWidget final : public AWidget, public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIndexChanged(DuderoEntity& element) override;

    // Entries are authored in the order of their indices (position i holds index i).
    void AddEntry(ObjectsByIndex entry) { _objectsByIndex.push_back(std::move(entry)); }

private:
    std::vector<ObjectsByIndex> _objectsByIndex;
};

// Shows and hides by fading its canvas group in real time, so it fades on while the game is paused;
// it never deactivates its object. A change during a fade keeps the running clock, so the new fade
// ends when the old one would have. Input passes only while the alpha is above 0.01.
class FadeVisibleWidget final : public AWidget, public Ecs::Duderos::IOnFloatChangedListener {
public:
    static constexpr float DefaultDuration = 0.2f;

    // The loop steps the fade and gives its real time; it lives for the whole run.
    explicit FadeVisibleWidget(Platform::Engine::FrameLoop& loop);

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    // Visible starts as the group's authored alpha > 0.5.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Fades towards 1 (visible) or 0 from the group's current alpha.
    void OnVisibleChanged(DuderoEntity& element) override;
    // Float is the fade's duration in seconds.
    void OnFloatChanged(DuderoEntity& element) override;

    void SetGroup(Platform::Ui::CanvasGroup& group);
    void SetDuration(float seconds);
    // Authoring: an empty group reference takes the canvas group on the same object.
    void OnValidate();

    const Ecs::WorldCanvas::MiniTween& Fade() const { return _fade; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();

    Platform::Engine::FrameLoop& _loop;
    CanvasGroupRef _group;
    float _duration = DefaultDuration;
    Ecs::WorldCanvas::MiniTween _fade;
    Platform::Ui::FrameStep _step;
};

// Float, held within 0..1, is the group's alpha.
class CanvasGroupWidget final : public AWidget, public Ecs::Duderos::IOnFloatChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;

    void SetGroup(Platform::Ui::CanvasGroup& group);
    // Authoring: an empty group reference takes the canvas group on the same object.
    void OnValidate();

private:
    CanvasGroupRef _group;
};

// One list of objects a GroupEnablerWidget switches together.
struct ElementsList {
    std::vector<ObjectRef> _elements;
};

// Level n makes list n active while Boolean holds and every other list inactive (a negative n all
// of them); Boolean false makes all inactive, and true waits for the next Level. Only objects whose
// own state differs are touched.
class GroupEnablerWidget final : public AWidget,
                                 public Ecs::Duderos::IOnLevelChangedListener,
                                 public Ecs::Duderos::IOnBooleanChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    void AddList(ElementsList list) { _lists.push_back(std::move(list)); }

private:
    std::vector<ElementsList> _lists;
};

// Builds a list of child elements: under an element of its own, or, with _buildToParent, straight
// under the parent it was given, so the children's names continue the parent's. Returns no
// element either way and adds nothing to any.
class GroupWidget final : public AUiElementBehaviour {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    const std::vector<Platform::Engine::Ref<AUiElementBehaviour>>& Children() const { return _children; }
    void AddChild(AUiElementBehaviour& child);
    void BuildToParent(bool value) { _buildToParent = value; }

    // Authoring: the children become the element components on the active objects at or below this
    // one, leaving out this group and whatever a group at or below it (this one too) already lists.
    void CollectDuderosInChildren();

private:
    std::vector<Platform::Engine::Ref<AUiElementBehaviour>> _children;
    bool _buildToParent = false;
};

} // namespace Dudero
