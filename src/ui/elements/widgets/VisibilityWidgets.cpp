/*
 * Turns an element's Boolean, Index, Level, Float and Visible into the active state of scene
 * objects or the alpha of canvas groups, and builds lists of child elements. Apart from
 * GroupWidget, a widget lets the base build create its element and then joins it as listener of
 * the components it reacts to, so all later work starts from a listener call. Scene parts are held
 * as refs and resolved at each use, and one that resolves to null is passed over. Fading is split
 * in two: the listeners only set up the tween, and a step run by the frame loop between OnEnable
 * and OnDisable writes the alpha.
 */
#include "ui/elements/widgets/VisibilityWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace Dudero {

namespace {

// Touches only what differs, so objects already in place hear nothing.
void SetActive(const std::vector<ObjectRef>& objects, bool active) {
    for (const ObjectRef& object : objects) {
        Platform::Engine::SceneObject* live = object.Get();
        if (live != nullptr && live->ActiveSelf() != active) live->SetActive(active);
    }
}

// For example -0.2 gives 0 and 1.7 gives 1. A NaN fails both comparisons and comes back as it was.
float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

} // namespace

// Shown and hidden -------------------------------------------------------------------------------

DuderoEntity* VisibleBooleanWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Read before the base build, so nothing the build does to the object can change the state
    // that Boolean starts from.
    const bool authored = Owner().ActiveSelf();
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddBoolean(authored);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void VisibleBooleanWidget::OnBooleanChanged(DuderoEntity& element) {
    const bool visible = element.boolean().Value;
    element.isVisible(visible);
    // The object is switched here directly and does not wait for whatever reacts to Visible.
    Owner().SetActive(visible);
}

DuderoEntity* VisibleBooleanGroupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnBooleanChangedListener(this);
    return element;
}

// Only the listed objects are switched; the element's own Visible is left alone. Unlike the
// SetActive helper above, this calls SetActive on a live object even when it already has that
// state.
void VisibleBooleanGroupWidget::OnBooleanChanged(DuderoEntity& element) {
    const bool active = element.boolean().Value;
    for (const ObjectRef& object : _objects) {
        if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(active);
    }
}

DuderoEntity* VisibleIndexGroupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIndexChangedListener(this);
    return element;
}

void VisibleIndexGroupWidget::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t index = element.index().Value;
    // Hiding has to be finished before anything is shown. With object A listed under 0 and 1,
    // Index 0 lets entry 1 hide A and the last loop shows it again; a single pass would show A at
    // entry 0 and then hide it at entry 1.
    for (const ObjectsByIndex& entry : _objectsByIndex) {
        // Hiding goes by the entry's own Index, while showing below goes by position, so the two
        // agree only as long as position i holds index i. Skipping the chosen entry spares its
        // objects a needless off and on, unless another entry lists them too.
        if (entry.Index == index) continue;
        for (const ObjectRef& object : entry.Objects) {
            if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(false);
        }
    }
    // With three entries 0 to 2 pass, while -1 and 3 throw; with no entries every index throws.
    // The sign is tested before the cast, which would turn a negative index into a huge position.
    if (index < 0 || static_cast<std::size_t>(index) >= _objectsByIndex.size()) {
        throw Platform::Exception("[VisibleIndexGroupWidget] '" + element.name().Value + "' has no entry at index " +
                                      std::to_string(index) + " of its " + std::to_string(_objectsByIndex.size()),
                                  "Write an Index from 0 to the number of entries less one");
    }
    for (const ObjectRef& object : _objectsByIndex[static_cast<std::size_t>(index)].Objects) {
        if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(true);
    }
}

// Faded -------------------------------------------------------------------------------------------

FadeVisibleWidget::FadeVisibleWidget(Platform::Engine::FrameLoop& loop) : _loop(loop), _fade(loop.Time()) {
    // The tween keeps a duration of its own, so the default has to be handed over once here.
    _fade.Duration(_duration);
}

DuderoEntity* FadeVisibleWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Checked before the element exists, so a refused build leaves no element behind.
    const Platform::Ui::CanvasGroup& group = WidgetParts::Required(_group, "FadeVisibleWidget", Name(), "_group");
    // The base build has already begun a fade towards the object's own state; the authored alpha
    // decides, and the listeners turn that fade back at their next run.
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // The comparison is strict: an authored alpha of exactly 0.5 starts hidden, 0.6 starts
    // visible.
    element->isVisible(group.Alpha() > 0.5f);
    element->AddOnFloatChangedListener(this);
    return element;
}

void FadeVisibleWidget::OnVisibleChanged(DuderoEntity& element) {
    const Platform::Ui::CanvasGroup* group = _group.Get();
    if (group == nullptr) return;
    // The fade starts from the alpha the group has now, not from the end the last fade was heading
    // for: one towards 1 that is turned back at 0.3 gets From 0.3 and To 0. Nothing is drawn here;
    // Step writes the alpha.
    _fade.From = group->Alpha();
    _fade.To = element.isVisible() ? 1.0f : 0.0f;
    _fade.Play();
}

// Only the tween's duration changes; _duration keeps the value last given to SetDuration, which
// writes both.
void FadeVisibleWidget::OnFloatChanged(DuderoEntity& element) { _fade.Duration(element.float_().Value); }

void FadeVisibleWidget::SetGroup(Platform::Ui::CanvasGroup& group) { _group = WidgetParts::RefTo(group); }

void FadeVisibleWidget::SetDuration(float seconds) {
    _duration = seconds;
    _fade.Duration(seconds);
}

void FadeVisibleWidget::OnValidate() { WidgetParts::TakeOwn(*this, _group); }

void FadeVisibleWidget::OnEnable() {
    // The callback holds a bare this, so it must not run past the widget's life; OnDisable stops
    // it. While the widget is disabled no step writes the alpha.
    _step.Start(_loop, [this] { Step(); });
}

void FadeVisibleWidget::OnDisable() { _step.Stop(); }

void FadeVisibleWidget::Step() {
    Platform::Ui::CanvasGroup* group = _group.Get();
    // Once the fade is complete nothing is written, so an alpha set from elsewhere is not
    // overwritten every frame.
    if (group == nullptr || _fade.IsComplete()) return;
    const float alpha = _fade.Update();
    group->Alpha(alpha);
    // Input follows the alpha just written, not the target: a group fading in takes input soon
    // after it starts to appear, and one fading out keeps it until it is nearly gone.
    const bool interactable = alpha > 0.01f;
    if (group->Interactable() != interactable) group->Interactable(interactable);
}

DuderoEntity* CanvasGroupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnFloatChangedListener(this);
    return element;
}

void CanvasGroupWidget::OnFloatChanged(DuderoEntity& element) {
    // The alpha is set at once, without a tween, and Interactable is not touched, so a group at
    // alpha 0 keeps whatever input setting it had.
    if (Platform::Ui::CanvasGroup* group = _group.Get()) group->Alpha(Clamp01(element.float_().Value));
}

void CanvasGroupWidget::SetGroup(Platform::Ui::CanvasGroup& group) { _group = WidgetParts::RefTo(group); }

void CanvasGroupWidget::OnValidate() { WidgetParts::TakeOwn(*this, _group); }

// Groups ------------------------------------------------------------------------------------------

DuderoEntity* GroupEnablerWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // OnLevelChanged treats a missing Boolean as false, so without this start value the first
    // Level would show no list.
    element->AddBoolean(true);
    element->AddOnLevelChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void GroupEnablerWidget::OnLevelChanged(DuderoEntity& element) {
    const std::int32_t level = element.level().Value;
    const bool enabled = element.hasBoolean() && element.boolean().Value;
    // With three lists, level 1 shows the second and hides the others, and level 3 matches none
    // and hides all without an error. Lists are handled in order, so an object in two lists ends
    // up as the later one leaves it.
    for (std::size_t i = 0; i < _lists.size(); ++i) {
        SetActive(_lists[i]._elements, enabled && level >= 0 && static_cast<std::size_t>(level) == i);
    }
}

void GroupEnablerWidget::OnBooleanChanged(DuderoEntity& element) {
    if (element.boolean().Value) return; // shown again by the next Level
    for (const ElementsList& list : _lists) SetActive(list._elements, false);
}

DuderoEntity* GroupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base version is named explicitly because it creates this group's own element; with
    // _buildToParent that step is skipped and the parent itself, which may be null, is what the
    // children go under.
    DuderoEntity* under = _buildToParent ? parent : AUiElementBehaviour::BuildHierarchy(context, parent);
    if (under == nullptr) {
        throw Platform::Exception("[GroupWidget] '" + Name() + "' has no parent element to build under");
    }
    for (const Platform::Engine::Ref<AUiElementBehaviour>& child : _children) {
        if (AUiElementBehaviour* live = child.Get()) live->BuildHierarchy(context, under);
    }
    // The children's elements are not handed back, and a caller that follows the returned element,
    // as WidgetParts::BuildChildren does, has nothing to follow for a group.
    return nullptr;
}

void GroupWidget::AddChild(AUiElementBehaviour& child) { _children.push_back(WidgetParts::RefTo(child)); }

void GroupWidget::CollectDuderosInChildren() {
    std::vector<const AUiElementBehaviour*> listed;
    // Whatever a nested group lists is built by that group, so listing it here as well would build
    // it twice. If this empty group has a button and a nested group that lists a label, it takes
    // the button and the nested group, and the label is reached through the latter.
    for (const GroupWidget* group : Owner().GetBehavioursInChildren<GroupWidget>()) {
        for (const Platform::Engine::Ref<AUiElementBehaviour>& child : group->_children) {
            if (const AUiElementBehaviour* live = child.Get()) listed.push_back(live);
        }
    }
    std::vector<Platform::Engine::Ref<AUiElementBehaviour>> found;
    for (AUiElementBehaviour* behaviour : Owner().GetBehavioursInChildren<AUiElementBehaviour>()) {
        if (behaviour == this || std::find(listed.begin(), listed.end(), behaviour) != listed.end()) continue;
        found.push_back(WidgetParts::RefTo(*behaviour));
    }
    _children = std::move(found);
}

} // namespace Dudero
