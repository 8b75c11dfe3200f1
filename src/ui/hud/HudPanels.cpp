/*
 * Places movable panels by state and writes presenter values into named child elements. A state
 * change reaches Apply through the delegate that Follow subscribes, while the four setters share
 * Child for their look-up. HudChildNames serves callers that ask for the same children again and
 * again; its FullName must join the names exactly as Child does, or the two would point at
 * different elements.
 */
#include "ui/hud/HudPanels.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ui::Hud {

void StatePositions::Apply(Platform::Ui::RectTransform& container, EStatePositionType state) {
    // Any state but Regular takes the second place. On a parent 2400 wide, that anchor lies at x
    // 1200 and the offset of -1060 brings the panel to x 140.
    const bool regular = state == EStatePositionType::Regular;
    const Platform::Vector2 anchor = regular ? Platform::Vector2{0.0f, 1.0f} : Platform::Vector2{0.5f, 1.0f};
    container.AnchorMin(anchor);
    container.AnchorMax(anchor);
    container.AnchoredPosition(regular ? Platform::Vector2{0.0f, 0.0f} : Platform::Vector2{-1060.0f, -60.0f});
}

void StatePositions::Follow(const Tarvesk::Windows::APanelBuilder& panel,
                            Dudero::MutableProperty<EStatePositionType>& position,
                            std::function<Platform::Ui::RectTransform&()> container) {
    // The delegate takes over the getter, so whatever the getter captures must stay valid as long
    // as the subscription does. An empty getter would throw only when the first state arrives, not
    // here.
    position.Subscribe(
        Dudero::Delegate<void(const EStatePositionType&)>::Of(
            panel, [container = std::move(container)](const EStatePositionType& state) { Apply(container(), state); }),
        false);
}

namespace {

std::string FullName(std::string_view panel, std::string_view child) {
    std::string name;
    name.reserve(panel.size() + 1 + child.size());
    name.append(panel).append(".").append(child);
    return name;
}

} // namespace

DuderoEntity* HudElements::Child(DuderoContext& context, const std::string& panel, std::string_view child) {
    // The panels write every frame: the name is built in one buffer that keeps its room, and the
    // look-up only reads it.
    static thread_local std::string name;
    name.assign(panel).append(".").append(child);
    return Ecs::Duderos::DuderoContextExtensions::Find(context, name);
}

void HudElements::SetFloat(DuderoContext& context, const std::string& panel, std::string_view child, float value) {
    // The old value is not compared, so an unchanged value still reaches the element on every
    // call.
    if (DuderoEntity* element = Child(context, panel, child)) element->ReplaceFloat(value);
}

void HudElements::SetString(DuderoContext& context, const std::string& panel, std::string_view child,
                            const std::string& value) {
    if (DuderoEntity* element = Child(context, panel, child)) element->ReplaceString(value);
}

void HudElements::SetLabel(DuderoContext& context, const std::string& panel, std::string_view child,
                           const std::string& value) {
    if (DuderoEntity* element = Child(context, panel, child)) element->ReplaceLabel(value);
}

void HudElements::SetBoolean(DuderoContext& context, const std::string& panel, std::string_view child, bool value) {
    if (DuderoEntity* element = Child(context, panel, child)) element->ReplaceBoolean(value);
}

void HudChildNames::Panel(std::string_view panel) {
    if (panel == _panel) return;
    // The new name is copied before the clearing, since the view may point into one of the kept
    // names. Those names carry the old panel's prefix and cannot be reused.
    _panel = panel;
    _names.clear();
}

const std::string& HudChildNames::Of(std::string_view child) {
    for (const Named& named : _names) {
        if (named.Child == child) return named.FullName;
    }
    // The child's name is copied, as the view may not outlive the call. With the panel "Bag", the
    // child "Icon" is kept as "Icon" beside "Bag.Icon", and later calls match on the short name.
    return _names.emplace_back(Named{std::string(child), FullName(_panel, child)}).FullName;
}

} // namespace Ui::Hud
