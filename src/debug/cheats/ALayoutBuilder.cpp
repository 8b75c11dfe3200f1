/*
 * Builds a tree of UI objects through chained calls, using a stack of parents whose top is the
 * group being drawn into. Beginning or continuing a group pushes it, EndGroup pops it, and the
 * layout, size and visibility calls in between work on the top. Every group made gets a record
 * under its instance id, holding its visibility request and condition, and can also be registered
 * by caption to be drawn into again later. A root has to be pushed with AddParent first.
 */
#include "debug/cheats/ALayoutBuilder.h"

#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"

#include <utility>

namespace Ui::Cheats {

using Platform::Engine::SceneObject;

namespace LayoutBuilderParts {

// Reuses the component if the object has one, so repeated size calls adjust the same rectangle.
Platform::Ui::RectTransform& RectOf(SceneObject& object) {
    if (auto* rect = object.GetBehaviour<Platform::Ui::RectTransform>()) return *rect;
    return object.AddBehaviour<Platform::Ui::RectTransform>();
}

// Asks for the exact layout type first, so calling a setter twice on a group changes its settings
// instead of adding a second component.
template <typename TLayout>
TLayout& LayoutOn(SceneObject& object) {
    if (auto* layout = object.GetBehaviour<TLayout>()) return *layout;
    return object.AddBehaviour<TLayout>();
}

} // namespace LayoutBuilderParts

void ALayoutBuilder::AddParent(SceneObject& parent) { _parents.push_back(parent.GetRef()); }

Platform::Engine::SceneObject& ALayoutBuilder::Current() const {
    if (_parents.empty()) {
        throw Platform::Exception("[ALayoutBuilder] Nothing to draw into: no root was pushed",
                                  "Draw once the panel's root has been published");
    }
    SceneObject* current = _parents.back().Get();
    // The stack holds references, which read as null once the object is gone. The entry itself
    // stays, and EndGroup can still pop it because it does not look at the object.
    if (current == nullptr) throw Platform::Exception("[ALayoutBuilder] The group being drawn into was destroyed");
    return *current;
}

// The group name only decides whether the group is registered; the key is the caption. Caption
// "Player" with a group name makes an object "Player.Group" registered as "Player". With an empty
// name the caption may repeat, but ContinueGroup cannot find that group.
ALayoutBuilder& ALayoutBuilder::BeginGroup(const std::string& caption, std::string_view group, float height) {
    // Refused before anything is made, so a duplicate leaves the drawing as it was.
    if (!group.empty() && _groups.Contains(caption))
        throw Platform::Exception("[ALayoutBuilder] A group with caption '" + caption + "' is registered already");
    SceneObject& parent = Current();
    SceneObject& object = parent.CreateChild(caption + ".Group");
    AddElement(object, true, CurrentCheat);
    object.LocalScale({1.0f, 1.0f, 1.0f});
    Platform::Ui::RectTransform& rect = LayoutBuilderParts::RectOf(object);
    _parents.push_back(object.GetRef());
    if (!group.empty()) _groups.Set(caption, object.GetRef());
    // A height of 40 is used as given; 0 or less, such as the -1 from ContinueGroup, means
    // DefaultHeight.
    rect.SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, height > 0.0f ? height : DefaultHeight);
    return *this;
}

ALayoutBuilder& ALayoutBuilder::BeginGroup(const std::string& caption, bool isVertical, std::string_view group,
                                           float height) {
    BeginGroup(caption, group, height);
    // Has to follow BeginGroup, since the layout goes on whatever group is on top of the stack.
    return isVertical ? SetVertical() : SetHorizontal();
}

// Reopens the group registered under the caption or makes it. A group that still exists keeps its
// layout, so isVertical counts only when one is made.
ALayoutBuilder& ALayoutBuilder::ContinueGroup(const std::string& caption, bool isVertical) {
    if (const auto* registered = _groups.Find(caption)) {
        // A registration can outlive its object. Such an entry must be erased before the group is
        // made anew, because BeginGroup refuses a registered caption without checking whether its
        // object still exists.
        if (registered->Get() != nullptr) {
            // Pushed on top of the present group, not of its parent in the tree, so the matching
            // EndGroup returns to where the drawing was before.
            _parents.push_back(*registered);
            return *this;
        }
        // Its object was destroyed (a popup's content): it is made anew under the same caption.
        _groups.Erase(caption);
    }
    // The caption doubles as the group name, which gets the new group registered and lets the next
    // call find it.
    return BeginGroup(caption, isVertical, caption, -1.0f);
}

ALayoutBuilder& ALayoutBuilder::SetHorizontal() {
    LayoutBuilderParts::LayoutOn<Platform::Ui::HorizontalLayoutGroup>(Current()).Spacing(Spacing);
    return *this;
}

ALayoutBuilder& ALayoutBuilder::SetVertical() {
    LayoutBuilderParts::LayoutOn<Platform::Ui::VerticalLayoutGroup>(Current()).Spacing(Spacing);
    return *this;
}

ALayoutBuilder& ALayoutBuilder::SetGrid(float size) { return SetGrid(size, size); }

ALayoutBuilder& ALayoutBuilder::SetGrid(float width, float height) {
    LayoutBuilderParts::LayoutOn<Platform::Ui::GridLayoutGroup>(Current()).CellSize({width, height});
    return *this;
}

ALayoutBuilder& ALayoutBuilder::SetGridAndSpacing(float size, float spacing) {
    return SetGridAndSpacing(size, size, spacing);
}

ALayoutBuilder& ALayoutBuilder::SetGridAndSpacing(float width, float height, float spacing) {
    auto& grid = LayoutBuilderParts::LayoutOn<Platform::Ui::GridLayoutGroup>(Current());
    grid.CellSize({width, height});
    grid.Spacing({spacing, spacing});
    return *this;
}

ALayoutBuilder& ALayoutBuilder::SetWidth(float width) {
    LayoutBuilderParts::RectOf(Current()).SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, width);
    return *this;
}

ALayoutBuilder& ALayoutBuilder::SetHeight(float height) {
    LayoutBuilderParts::RectOf(Current()).SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, height);
    return *this;
}

ALayoutBuilder& ALayoutBuilder::AddContentSizeFitter(Platform::Ui::EFitMode horizontal,
                                                     Platform::Ui::EFitMode vertical) {
    auto& fitter = LayoutBuilderParts::LayoutOn<Platform::Ui::ContentSizeFitter>(Current());
    fitter.HorizontalFit(horizontal);
    fitter.VerticalFit(vertical);
    return *this;
}

// A root pushed through AddParent has no record, so SetActive and SetCondition throw while only
// the root is open.
CheatElementData& ALayoutBuilder::CurrentElement() {
    SceneObject& current = Current();
    CheatElementData* element = ElementOf(current);
    if (element == nullptr)
        throw Platform::Exception("[ALayoutBuilder] '" + current.Name() + "' is a root, not a group it drew");
    return *element;
}

ALayoutBuilder& ALayoutBuilder::SetActive(bool isActive) {
    // Only the request is recorded here; the object itself is not switched by this call.
    CurrentElement().Request = isActive;
    return *this;
}

ALayoutBuilder& ALayoutBuilder::SetCondition(ShowCondition condition) {
    CurrentElement().Condition = std::move(condition);
    return *this;
}

// With a root and two open groups the stack holds three entries: two calls bring it down to the
// root, and a third throws.
void ALayoutBuilder::EndGroup() {
    // Only what a drawing opened is closed: the roots at the bottom stay, and an empty stack is
    // refused instead of popped.
    if (_parents.size() <= 1) {
        throw Platform::Exception("Can't end group!", _parents.empty()
                                                          ? "No group was begun and no root was pushed"
                                                          : "Only the root is left: every group is closed");
    }
    _parents.pop_back();
}

void ALayoutBuilder::AddElement(SceneObject& gameObject, bool request, std::optional<std::string> family,
                                ShowCondition condition) {
    // Keyed by instance id rather than name, so groups with the same caption keep separate
    // records.
    _elements.Set(gameObject.InstanceId(),
                  CheatElementData{gameObject.GetRef(), request, std::move(family), std::move(condition)});
}

CheatElementData* ALayoutBuilder::ElementOf(const SceneObject& gameObject) {
    // Null for an object without a record; CurrentElement and ToggleElement turn that into an
    // exception naming the object.
    return _elements.Find(gameObject.InstanceId());
}

void ALayoutBuilder::ToggleElement(SceneObject& gameObject) {
    CheatElementData* element = ElementOf(gameObject);
    if (element == nullptr)
        throw Platform::Exception("[ALayoutBuilder] '" + gameObject.Name() + "' was not drawn through this builder");
    element->Toggle();
}

} // namespace Ui::Cheats
