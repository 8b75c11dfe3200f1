#pragma once

// One task of the convoy window: a button with the task's quest icon, its text, its difficulty (or
// what still locks it) with a small picture, and a border that marks the chosen task. The pool
// keeps the widgets between openings of the window; the factory makes new ones from the template.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/icons/IIconDatabase.h"

#include <string_view>

namespace Platform::Ui {
class CanvasGroup;
class Image;
class Label;
} // namespace Platform::Ui

namespace Ui::Convoy {

// What a task shows beside its difficulty text: a picture and its colour (the element's generic
// object).
struct ConvoyTaskMark {
    Ui::IconSprite Sprite;
    Platform::Color Color;
};

class ConvoyTaskWidget final : public Dudero::ButtonWidget,
                               public Ecs::Duderos::IOnSelectedChangedListener,
                               public Ecs::Duderos::IOnLocalizationValueChangedListener,
                               public Ecs::Duderos::IOnStringChangedListener,
                               public Ecs::Duderos::IOnColorChangedListener,
                               public Ecs::Duderos::IOnIconChangedListener,
                               public Ecs::Duderos::IOnBooleanChangedListener,
                               public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    // The look of a task that is not chosen.
    static constexpr float UnselectedAlpha = 0.5f;

    // Built not selected.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // Chosen: full alpha and the selected border; otherwise half alpha and the main border.
    void OnSelectedChanged(DuderoEntity& element) override;
    // The task's text.
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    // The difficulty text, or what locks the task.
    void OnStringChanged(DuderoEntity& element) override;
    // The task text's colour.
    void OnColorChanged(DuderoEntity& element) override;
    // The quest's icon.
    void OnIconChanged(DuderoEntity& element) override;
    // Open tasks show the difficulty picture, locked ones the lock.
    void OnBooleanChanged(DuderoEntity& element) override;
    // A ConvoyTaskMark: the difficulty picture's sprite and colour.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    // Scene assets set the parts.
    struct Parts {
        Platform::Ui::CanvasGroup* CanvasGroup = nullptr;
        Platform::Ui::Image* MainBorder = nullptr;
        Platform::Engine::SceneObject* SelectedBorder = nullptr;
        Platform::Ui::Image* QuestIcon = nullptr;
        Platform::Ui::Image* DifficultyIcon = nullptr;
        Platform::Ui::Image* LockedMark = nullptr;
        Platform::Ui::Label* TaskText = nullptr;
        Platform::Ui::Label* DifficultyText = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    void ShowSelected(bool selected);

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _canvasGroup;
    Platform::Engine::Ref<Platform::Ui::Image> _mainBorder;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _selectedBorder;
    Platform::Engine::Ref<Platform::Ui::Image> _questIcon;
    Platform::Engine::Ref<Platform::Ui::Image> _difficultyIcon;
    Platform::Engine::Ref<Platform::Ui::Image> _lockedMark;
    Platform::Engine::Ref<Platform::Ui::Label> _taskText;
    Platform::Engine::Ref<Platform::Ui::Label> _difficultyText;
};

// The convoy window's task widgets: a returned one loses its click subscribers and its name and
// waits, hidden and inactive, under the main canvas until the next opening takes it.
class ConvoyTaskWidgetPool final : public Ecs::Duderos::Pools::ACanvasParkedPool<ConvoyTaskWidget> {
public:
    // Makes a task widget from the scene's template.
    class ConvoyTaskWidgetFactory final : public Dudero::ABehaviourFactory<ConvoyTaskWidget> {
    public:
        using ABehaviourFactory::ABehaviourFactory;
    };

    ConvoyTaskWidgetPool(ConvoyTaskWidgetFactory& factory, DuderoContext& dudero,
                         const Imra::SimpleUi::ICanvasProvider& canvases)
        : ACanvasParkedPool(factory, dudero, canvases) {}

    void Return(DuderoEntity& element) override;
};

using ConvoyTaskWidgetFactory = ConvoyTaskWidgetPool::ConvoyTaskWidgetFactory;

inline constexpr std::string_view ConvoyTaskWidgetAddress = "Ui/Widgets/ConvoyTask";

// The task widget's template: the widget with every part it writes.
void BuildConvoyTaskWidget(Platform::Engine::SceneObject& object);

} // namespace Ui::Convoy
