#pragma once

// The character creation screen's widgets: the style selectors, the gender buttons and the colour
// rows with their swatches.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/widgets/ButtonWidgets.h"

#include <string>
#include <vector>

namespace Dudero {
class TextWidget;
}
namespace Platform::Ui {
class Image;
}
namespace Ui::Styles {
class UiColoredBehaviour;
}

namespace Ui::PlayerCreation {

// A widget with its own element that is not one of the framework's widgets: it follows its element
// and takes itself out of the element's listeners when its object goes first.
class AOwnElementBehaviour : public Dudero::AUiElementBehaviour {
public:
    AOwnElementBehaviour() = default;
    AOwnElementBehaviour(const AOwnElementBehaviour&) = delete;
    AOwnElementBehaviour& operator=(const AOwnElementBehaviour&) = delete;

    DuderoEntity* Element() const { return _element.Get(); }

protected:
    // The base element, followed.
    DuderoEntity* CreateElement(DuderoContext& context, DuderoEntity* parent);
    // Shares the parent's subscriptions, which the buttons inside register on; a parent without
    // them is refused before anything is built.
    static void CheckParentDisposables(const std::string& widget, const std::string& name, const DuderoEntity* parent);
    static void ShareParentDisposables(DuderoEntity& element, const DuderoEntity& parent);
    void OnDestroy() override;

private:
    Dudero::ElementHandle _element;
};

// Two buttons that step a style and the label that shows it. Visible follows the object's active
// switch both ways.
class SelectorBehaviour final : public AOwnElementBehaviour, public Ecs::Duderos::IOnVisibleChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Selector; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void BuildNames(std::vector<std::string>& names, const std::string& parentName) const override;
    void OnVisibleChanged(DuderoEntity& element) override;

    // Scene assets set these.
    void SetParts(Dudero::TextWidget& label, Dudero::ButtonWidget& increment, Dudero::ButtonWidget& decrement);

private:
    Platform::Engine::Ref<Dudero::ButtonWidget> _incrementButton;
    Platform::Engine::Ref<Dudero::ButtonWidget> _decrementButton;
    Platform::Engine::Ref<Dudero::TextWidget> _label;
};

// The blank that stands where a hidden selector was.
class EmptySelectorBehaviour final : public AOwnElementBehaviour, public Ecs::Duderos::IOnVisibleChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Selector; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnVisibleChanged(DuderoEntity& element) override;
};

// A gender choice: Boolean true shows the highlight and the chosen colour. It starts chosen until
// the screen writes it.
class GenderButtonBehaviour final : public Dudero::ButtonWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    // Scene assets set these.
    void SetParts(Platform::Engine::SceneObject& highlight, Ui::Styles::UiColoredBehaviour& colored);

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _highlight;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> _coloredBehaviour;
};

// One colour of a row: Selected marks it, Color paints it.
class ColorButtonBehaviour final : public Dudero::ButtonWidget,
                                   public Ecs::Duderos::IOnSelectedChangedListener,
                                   public Ecs::Duderos::IOnColorChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnSelectedChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;

    // Scene assets set these.
    void SetParts(Ui::Styles::UiColoredBehaviour& selected, Platform::Ui::Image& mark, Platform::Ui::Image& color);

private:
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> _selectedImage;
    Platform::Engine::Ref<Platform::Ui::Image> _markImage;
    Platform::Engine::Ref<Platform::Ui::Image> _colorImage;
};

// A row of swatches, each knowing its position through its element's Index. ColorList paints them
// and Index marks the one at that position.
class ColorButtonsBehaviour final : public AOwnElementBehaviour,
                                    public Ecs::Duderos::IOnColorListChangedListener,
                                    public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Selector; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnColorListChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;

    // Scene assets set it: the swatches in order.
    void AddButton(ColorButtonBehaviour& button);

protected:
    void OnDestroy() override;

private:
    std::vector<Platform::Engine::Ref<ColorButtonBehaviour>> _buttonBehaviours;
    DuderoContext* _dudero = nullptr;
    // A list shorter than the row is told once.
    bool _toldShortList = false;
};

} // namespace Ui::PlayerCreation
