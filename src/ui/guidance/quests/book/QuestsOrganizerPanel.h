#pragma once

// The quest book's body ("Root.Quests.QuestsOrganizerPanel"): it keeps the current quest and tab,
// fills the list, the details and the no-quests note, follows quest changes while shown, and adds the
// window's panels.

#include "ecs/Quest/QuestFwd.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"
#include "progression/quests/IOnQuestChangedListener.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/EQuestType.h"
#include "progression/quests/keys/QuestId.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/guidance/quests/IQuestBookPanels.h"
#include "ui/guidance/quests/book/IQuestsOrganizer.h"

#include <functional>
#include <memory>
#include <string>

namespace Ecs::Quests {
class QuestRewardProcessor;
}
namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Quests {

class NoQuestsPanel;
class QuestTypeSelectorPresenter;
class QuestsDetailsOrganizerPanel;
class QuestsListOrganizerPanel;
class QuestsOrganizerPanelView;

// True while the book is shown.
class QuestsOrganizerPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> IsActive;

    void Dispose() override { IsActive.Dispose(); }
};

// What QuestsOrganizerPanel keeps.
struct QuestsOrganizerPanelNeeds {
    QuestsOrganizerPanelPresenter& _presenter;
    QuestTypeSelectorPresenter& _selector;
    QuestsListOrganizerPanel& _list;
    QuestsDetailsOrganizerPanel& _details;
    NoQuestsPanel& _noQuests;
};

class QuestsOrganizerPanel final : public Tarvesk::Windows::APanelBuilder,
                                   public Platform::Di::IDisposable,
                                   public Ecs::Quests::IOnQuestChangedListener,
                                   public Guidance::IQuestBookPanels,
                                   public IQuestsOrganizer,
                                   private Platform::Di::Keeps<QuestsOrganizerPanelNeeds> {
public:
    static constexpr const char* TitleIcon = "UiIcons.Compass";
    static constexpr const char* TitleKey = "Ui.Tasks.Tasks";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, Ecs::Quests::IOnQuestChangedListener,
                                               Guidance::IQuestBookPanels>;

    using Claim = std::function<void(const Ecs::Quests::QuestId&)>;

    QuestsOrganizerPanel(const QuestsOrganizerPanelNeeds& needs, Ecs::Quests::QuestContextProvider& quests,
                         Ecs::Quests::QuestRewardProcessor& rewards);
    // The claim button's reward goes to the callback.
    QuestsOrganizerPanel(Platform::Di::ByHand, const QuestsOrganizerPanelNeeds& needs, QuestContext& quests,
                         Claim claim);
    ~QuestsOrganizerPanel() override;

    // Hands the list, the details and the no-quests note their parts of the view.
    void SetViews(QuestsOrganizerPanelView& view);

    void OnShowBegin() override;
    void OnHideBegin() override;
    void Dispose() override;
    void OnQuestChanged(QuestEntity& quest) override;

    const Ecs::Quests::QuestId& CurrentQuest() const override { return _current; }
    Ecs::Quests::EQuestType CurrentType() const { return _type; }
    void Refresh() override { OnTask(_current); }
    // Selects the quest (None: the first story quest) in the list and the details.
    void OnTask(const Ecs::Quests::QuestId& quest) override;
    // The quest to open on and its tab.
    void SelectQuest(const Ecs::Quests::QuestId& quest);
    // A tab's tap: its first quest becomes selected.
    void OnSelectQuestType(Ecs::Quests::EQuestType type);
    void OnClaimReward();

    void AddPanels(Guidance::QuestsWindow& window) override;
    void OnOpen() override;
    void OnOpen(const Ecs::Quests::QuestId& quest) override { SelectQuest(quest); }

protected:
    void BindViews(DuderoContext& context) override;

private:
    void RefreshCurrent();
    void ChangeQuestType();
    void ShowList(bool shown);

    QuestContext& _quests;
    Claim _claim;
    Platform::Ecs::Group<QuestEntity>& _tracked;
    Platform::Engine::Ref<QuestsOrganizerPanelView> _view;
    Ecs::Quests::QuestId _current;
    Ecs::Quests::EQuestType _type = Ecs::Quests::EQuestType::Npc;
    Hud::TopLabelPanel* _topLabel = nullptr;
    Platform::CompositeDisposable _subscriptions;
    bool _wired = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Ui::Quests
