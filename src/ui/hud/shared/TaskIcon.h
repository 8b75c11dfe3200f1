#pragma once

// The round icon of one quest: an interface element of type Task (BlueprintTracking for a
// blueprint quest) that shows the quest's hint, its marks once the quest is done, and the label
// its updaters give the element. Icons come from a pool fed by a factory over the view template.

#include "core/ids/InstanceId.h"
#include "core/pools/APrefabPool.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/keys/EQuestType.h"
#include "progression/quests/keys/QuestId.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/inventory/keys/ACellDrawerView.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class DuderoContext;
class DuderoEntity;
class QuestEntity;

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui {
class IIconDatabase;
}
namespace Zelk::BbCode {
class IBbCodeFormatter;
}

namespace Ui::Hud {

// Writes a task element's label for the quest kinds it accepts.
class ITaskUpdateProcessor {
public:
    virtual ~ITaskUpdateProcessor() = default;
    virtual bool Accepts(Ecs::Quests::EQuestType type) const = 0;
    virtual void UpdateTaskIcon(DuderoContext& dudero, const QuestEntity& quest, const InstanceId& element) = 0;
};

// Every kind but blueprints: "return to" once ready, "complete", nothing once seen, "new" before.
class QuestUpdateProcessor final : public ITaskUpdateProcessor {
public:
    using Injection = Platform::Di::Interfaces<ITaskUpdateProcessor>;

    static constexpr const char* ReturnTo = "Ui.Tasks.ReturnTo";
    static constexpr const char* CompleteQuest = "Ui.Tasks.CompleteQuest";
    static constexpr const char* NewAndNotViewed = "Ui.Tasks.NewAndNotViewed";

    bool Accepts(Ecs::Quests::EQuestType type) const override { return type != Ecs::Quests::EQuestType::Blueprint; }
    void UpdateTaskIcon(DuderoContext& dudero, const QuestEntity& quest, const InstanceId& element) override;
};

// What TrackingUpdateProcessor keeps.
struct TrackingUpdateProcessorNeeds {
    Zelk::BbCode::IBbCodeFormatter& _formatter;
};

// Blueprint quests: the quest's name, green once complete.
class TrackingUpdateProcessor final : public ITaskUpdateProcessor,
                                      private Platform::Di::Keeps<TrackingUpdateProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITaskUpdateProcessor>;
    using Keeps::Keeps;

    bool Accepts(Ecs::Quests::EQuestType type) const override { return type == Ecs::Quests::EQuestType::Blueprint; }
    void UpdateTaskIcon(DuderoContext& dudero, const QuestEntity& quest, const InstanceId& element) override;
};

// The icon's picture and its press: a finger lifted, or cut off by the icon hiding, is reported to
// the element as its pointer-up.
class TaskIconView final : public Platform::Engine::ABehaviour,
                           public Ui::Inventory::IHinted,
                           public Platform::Ui::IPointerDownHandler,
                           public Platform::Ui::IPointerUpHandler {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Image> Round;
    Platform::Engine::Ref<Platform::Ui::Image> Mark;
    Platform::Engine::Ref<Platform::Ui::RectTransform> Transform;
    Platform::Engine::Ref<Platform::Ui::Image> Background;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Group;
    Platform::Vector2 OriginalSize;
    float Duration = 0.9f;

    // The local rectangle with its corner moved into world space.
    Platform::Rect ContentRect() const override;
    // Keeps the present size as the size the icon grows to.
    void Reset();
    // Off, then the stored completion once.
    void CompleteHide();
    void Hide() { CompleteHide(); }
    void Return(std::function<void()> onHidden) { _onHidden = std::move(onHidden); }
    void SetUiElement(DuderoEntity& element) { _press.Follow(element); }
    void Clear() { _press.Forget(); }
    DuderoEntity* UiElement() const { return _press.Element(); }
    bool IsPressed() const { return _press.IsPressed(); }

    void OnPointerDown(Platform::Ui::PointerEventData& data) override { _press.Down(data); }
    void OnPointerUp(Platform::Ui::PointerEventData& data) override { _press.Up(&data); }

protected:
    void OnDisable() override { _press.UpWithStored(); }

private:
    Ui::Hints::PressReporter _press;
    std::function<void()> _onHidden;
};

// What TaskIcon uses.
struct TaskIconNeeds {
    const Ui::IIconDatabase& _icons;
    std::vector<ITaskUpdateProcessor*> _processors;
    DuderoContext& _dudero;
    Platform::Tween::TweenManager& _tweens;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class TaskIcon final : public Platform::Engine::ABehaviour,
                       public Dudero::IUiElement,
                       public Ui::Inventory::IHinted,
                       public Zelk::IPoolablePrefab,
                       private Platform::Di::Keeps<TaskIconNeeds> {
public:
    class Factory;

    static constexpr const char* DefaultIcon = "Task.Default";
    static constexpr float GrowSeconds = 0.1f;

    // Puts the view under the parent.
    TaskIcon(const TaskIconNeeds& needs, TaskIconView& view, Platform::Engine::SceneObject* parent);

    // Empty while the icon is free.
    Ecs::Quests::QuestId QuestId;
    InstanceId ElementId;
    Ecs::Quests::EQuestType QuestType = Ecs::Quests::EQuestType::Regular;

    TaskIconView* View() const { return _view.Get(); }
    // The marks; for a quest it does not show yet, the quest's icon growing in.
    void SetTask(const QuestEntity& quest, const std::string& iconName);
    // The marks show once the quest is done or ready to hand in.
    void UpdateMarks(const QuestEntity& quest);
    // The first updater that takes the quest's kind writes the element's label.
    void UpdateTaskIcon(DuderoContext& dudero, const QuestEntity& quest);
    void SetSiblingIndex(int index);
    // The element "{parent}.Task.{quest}", kept from an earlier icon of the quest when there is one.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Leaves the element without its quest, hides the view, then goes back to the pool.
    void Return(Zelk::APrefabPool<TaskIcon>& pool);
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Clear() override;
    Platform::Rect ContentRect() const override;

private:
    Platform::Engine::Ref<TaskIconView> _view;
};

class TaskIcon::Factory final : public Platform::Di::Factory<TaskIcon, Platform::Engine::SceneObject*>,
                                public Zelk::IPrefabFactory<TaskIcon> {
public:
    using FactoryBase::FactoryBase;

    TaskIcon& Create(Platform::Engine::SceneObject* parent) override;
};

inline constexpr std::string_view TaskIconViewAddress = "Ui/Widgets/TaskIcon";

// The icon's round frame with its picture, ring and mark, off until a quest is set.
TaskIconView& BuildTaskIconView(Platform::Engine::SceneObject& object);

class TaskIconPool final : public Zelk::APrefabPool<TaskIcon> {
public:
    explicit TaskIconPool(TaskIcon::Factory& factory) : APrefabPool(factory) {}
};

} // namespace Ui::Hud
