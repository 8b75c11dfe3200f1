#pragma once

// The notice of a claimed quest reward: the currencies and items received, each an icon with its
// amount, shown over the play screen for two seconds of game time. It waits while another window
// or a dialogue is in front, and the play screen leaving hides it at once. One notice waits at a
// time: a newer claim replaces one not yet shown.

#include "ecs/Dudero/DuderoListeners.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "progression/quests/IQuestRewardListener.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DuderoContext;
class DuderoEntity;

namespace Dialogs {
class DialoguePanelPresenter;
}
namespace Platform::Engine {
class ITime;
}
namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui

namespace Ui::Radio {

// What a notice lists: the quest's currencies, then its items, in the quest's order.
using QuestRewardList = std::vector<::Blueprints::Ingredient>;

// The notice's list of a quest: empty for a quest that gives only experience.
QuestRewardList QuestRewardNoticeOf(const QuestEntity& quest);

// One received reward: its icon and its amount.
class QuestRewardWidget final : public Dudero::AWidget,
                                public Ecs::Duderos::IOnIconChangedListener,
                                public Ecs::Duderos::IOnLevelChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;

    void SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& count);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _count;
};

// The notice's widgets; a returned one waits under the main canvas.
class QuestRewardWidgetPool final : public Ecs::Duderos::Pools::ACanvasParkedPool<QuestRewardWidget> {
public:
    class QuestRewardWidgetFactory final : public Dudero::ABehaviourFactory<QuestRewardWidget> {
    public:
        using ABehaviourFactory::ABehaviourFactory;
    };

    QuestRewardWidgetPool(QuestRewardWidgetFactory& factory, DuderoContext& dudero,
                          const Imra::SimpleUi::ICanvasProvider& canvases)
        : ACanvasParkedPool(factory, dudero, canvases) {}

    void Return(DuderoEntity& element) override;
};

// What the notice shows and whether it is on screen.
class QuestRewardNotificationPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    void Dispose() override;

    bool IsActive = false;
    QuestRewardList Rewards;
    std::vector<DuderoEntity*> RewardsUi;
    // Where the widgets are placed.
    Platform::Engine::Ref<Platform::Engine::SceneObject> ElementsContainer;
    // The panel's element.
    DuderoEntity* Parent = nullptr;
    // Seconds of game time left on screen.
    float ActiveDuration = 0.0f;
};

// What QuestRewardNotificationPanelModel keeps.
struct QuestRewardNotificationPanelModelNeeds {
    QuestRewardNotificationPanelPresenter& _presenter;
    QuestRewardWidgetPool& _pool;
};

class QuestRewardNotificationPanelModel final : private Platform::Di::Keeps<QuestRewardNotificationPanelModelNeeds> {
public:
    using Keeps::Keeps;

    static constexpr const char* WidgetName = "QuestReward.{0}";

    // One widget per listed reward, "QuestReward.<i>" under the panel's element.
    void Initialize();
    // Every widget back to the pool; both lists emptied.
    void Clear();
};

// A plain panel view; its "ElementsContainer" holds the widgets. The template starts switched off.
class QuestRewardNotificationPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What QuestRewardNotificationPanel keeps.
struct QuestRewardNotificationPanelNeeds {
    QuestRewardNotificationPanelPresenter& _presenter;
    QuestRewardNotificationPanelModel& _model;
};

class QuestRewardNotificationPanel final : public Tarvesk::Windows::APanelBuilder,
                                           private Platform::Di::Keeps<QuestRewardNotificationPanelNeeds> {
public:
    static constexpr float ShownSeconds = 2.0f;

    using Keeps::Keeps;

    std::string PanelName() const override { return "QuestRewardNotificationPanel"; }
    // The list the next show draws, with its two seconds.
    void Open(QuestRewardList rewards);

protected:
    void BindViews(DuderoContext& context) override;
    void OnShowBegin() override;
    void OnHide() override;
};

// What UpdateQuestRewardNotificationActiveSystem keeps.
struct UpdateQuestRewardNotificationActiveSystemNeeds {
    QuestRewardNotificationPanelPresenter& _presenter;
    QuestRewardNotificationPanel& _panel;
    DuderoContext& _dudero;
    const Platform::Engine::ITime& _time;
};

// Counts a shown notice down on scaled time (a paused game keeps it) and hides it when the time is
// up or the play screen is no longer the one shown.
class UpdateQuestRewardNotificationActiveSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem>,
      private Platform::Di::Keeps<UpdateQuestRewardNotificationActiveSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;

private:
    Platform::Tasks::Task<> Hiding();

    bool _hiding = false;
    Platform::Tasks::CancellationSource _lifetime;
};

// What QuestRewardNotificationPanelOpener keeps.
struct QuestRewardNotificationPanelOpenerNeeds {
    DuderoContext& _dudero;
    QuestRewardNotificationPanel& _panel;
    QuestRewardNotificationPanelPresenter& _presenter;
    Dialogs::DialoguePanelPresenter& _dialogue;
};

// Builds the panel under "Root.MessagePanelParent" and opens the waiting notice once the play
// screen is in front with no dialogue over it. A notice arriving while the previous one opens
// waits for its own turn.
class QuestRewardNotificationPanelOpener final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Ecs::IExecuteSystem,
                            ::Ecs::Quests::IQuestRewardListener>,
      private Platform::Di::Keeps<QuestRewardNotificationPanelOpenerNeeds> {
public:
    using Keeps::Keeps;

    // Loads the panel without holding the start back; a failed load leaves it unbuilt.
    void Initialize() override;
    void Execute() override;
    void OnRewardReceived(QuestEntity& quest) override;
    // The waiting notice; an empty list leaves none waiting.
    void Open(QuestRewardList rewards);

    bool IsBuilt() const { return _built; }
    const std::optional<QuestRewardList>& Pending() const { return _pending; }

private:
    Platform::Tasks::Task<> Building();
    Platform::Tasks::Task<> Opening(std::uint64_t shown);

    std::optional<QuestRewardList> _pending;
    // Counts the notices received, so an opening clears only the one it showed.
    std::uint64_t _received = 0;
    bool _built = false;
    bool _opening = false;
    Platform::Tasks::CancellationSource _lifetime;
};

// True while "Root.Hud" exists and is the active window.
bool IsHudActive(DuderoContext& dudero);

inline constexpr std::string_view QuestRewardNotificationPanelAddress = "Ui/QuestRewardNotificationPanel";
inline constexpr std::string_view QuestRewardWidgetAddress = "Ui/Widgets/QuestReward";

} // namespace Ui::Radio
