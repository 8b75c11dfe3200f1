#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEvents.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/keys/EHintType.h"
#include "ui/elements/widgets/TextWidgets.h"

#include <memory>
#include <vector>

namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui

// The widgets of the guidance and task screens: the help message's line, and the rows of a condition
// list (text, a count such as 3/5, a check mark and an icon) with the container that fills them.
namespace Dudero {

// The help message panel's line: its text follows Label and is cleared when its panel builds.
class HelpMessageWidget final : public TextWidget {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::HelpMessage; }
};

// The base of every element a press and hold asks an information hint for. Its element gets the touch
// queue and subscribers, a tap time and a value of 0, and the hint kind; pointer down and up are left
// on it (PointerDown, PointerUp) for the hint screens to take, and the click is taken here so no
// handler on the objects around it sees it.
class AHintWidget : public AUiElementBehaviour,
                    public Platform::Ui::IPointerDownHandler,
                    public Platform::Ui::IPointerUpHandler,
                    public Platform::Ui::IPointerClickHandler {
public:
    // Set by the scene asset.
    Ecs::Duderos::EHintType HintType = Ecs::Duderos::EHintType::ItemInfo;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Hint; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    DuderoEntity* Element() const { return _element.Get(); }

    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;
    void OnPointerClick(Platform::Ui::PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    ElementHandle _element;
};

// One row of a condition list: Boolean shows the check mark, IntRange the count as "min/max", Icon
// the picture (hidden without one), LocalizationValue the text.
class ConditionWidget final : public AWidget,
                              public Ecs::Duderos::IOnBooleanChangedListener,
                              public Ecs::Duderos::IOnIntRangeChangedListener,
                              public Ecs::Duderos::IOnIconChangedListener,
                              public Ecs::Duderos::IOnLocalizationValueChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Condition; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnIntRangeChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;

    void SetParts(Platform::Ui::Label& label, Platform::Ui::Label& progressText, Platform::Engine::SceneObject& check,
                  Platform::Ui::Image& icon);

private:
    Platform::Engine::Ref<Platform::Ui::Label> _label;
    Platform::Engine::Ref<Platform::Ui::Label> _progressText;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _check;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
};

// A list of ConditionEntry over its rows, in order. Starts with an empty list with room for one entry
// per row; an empty list hides the container. A list longer than its rows fills every row, then is
// refused naming the first entry that has no row.
class ConditionContainerWidget final : public AWidget, public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Conditions; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Anything but a list of ConditionEntry is refused before any row changes.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    void AddCondition(ConditionWidget& condition);

protected:
    void OnDestroy() override;

private:
    std::vector<Platform::Engine::Ref<ConditionWidget>> _conditions;
    // The rows' elements in build order, each read as null once it went.
    std::vector<std::unique_ptr<ElementHandle>> _elements;
};

} // namespace Dudero
