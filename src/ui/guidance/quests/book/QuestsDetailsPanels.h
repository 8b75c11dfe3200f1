#pragma once

// The right-hand side of the quest book: the selected quest's title, picture, conditions, rewards,
// countdown and buttons, drawn from its Quest entity, or from its quest-table row while the quest
// is not available yet; and the blueprint quest's details, with station cells in place of lines.

#include "ecs/Quest/QuestFwd.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/QuestId.h"

#include <functional>
#include <memory>
#include <string>

namespace Ecs::Quests {
struct Quest;
class QuestsDatabase;
} // namespace Ecs::Quests
namespace Dialogs {
class IExperienceProvider;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Ui {
class IIconDatabase;
}
namespace Shared {
class SharedContextProvider;
}
namespace Ui::Hud {
class QuestConditionLineBehaviour;
}

namespace Ui::Quests {

class AQuestsDetailsPanelView;
class IQuestsOrganizer;
class QuestsBlueprintDetailsOrganizerPanelView;
class QuestsDetailsOrganizerPanelView;

// What AQuestsDetailsPanel keeps.
struct AQuestsDetailsPanelNeeds {
    const Zelk::Localization::ILocalization& _localization;
    Ecs::Quests::QuestContextProvider& _quests;
    const Ui::IIconDatabase& _icons;
};

// The part every details panel shares: the caption, the picture and the complete mark of a quest
// that exists, which showing marks Viewed.
class AQuestsDetailsPanel : private Platform::Di::Keeps<AQuestsDetailsPanelNeeds> {
public:
    using Keeps::Keeps;
    virtual ~AQuestsDetailsPanel() = default;

    void SetView(AQuestsDetailsPanelView& view, IQuestsOrganizer& organizer);
    virtual void OnTask(const Ecs::Quests::QuestId& quest);
    virtual void Clear() {}
    // Hides the details.
    void Deactivate();

    const Ecs::Quests::QuestId& Shown() const { return _shown; }

protected:
    AQuestsDetailsPanelView* BaseView() const { return _baseView.Get(); }
    IQuestsOrganizer* Organizer() const { return _organizer; }
    QuestContext& Quests() const { return _quests.Context(); }
    const Zelk::Localization::ILocalization& Localization() const { return _localization; }
    const Ui::IIconDatabase& Icons() const { return _icons; }
    // The upper-case text of Find(domain, key).
    std::string UpperText(const std::string& domain, const std::string& key) const;

private:
    Platform::Engine::Ref<AQuestsDetailsPanelView> _baseView;
    IQuestsOrganizer* _organizer = nullptr;
    Ecs::Quests::QuestId _shown = Ecs::Quests::QuestId::None();
};

// What QuestsDetailsOrganizerPanel keeps.
struct QuestsDetailsOrganizerPanelNeeds {
    const Dialogs::IExperienceProvider& _experience;
    ::Shared::SharedContextProvider& _shared;
    const Ecs::Quests::QuestsDatabase& _database;
};

class QuestsDetailsOrganizerPanel final : public AQuestsDetailsPanel,
                                          private Platform::Di::Keeps<QuestsDetailsOrganizerPanelNeeds> {
public:
    using Select = std::function<void(const Ecs::Quests::QuestId&)>;

    static constexpr const char* TimerKey = "Ui.Tasks.TimeToCompletion";
    static constexpr const char* ReturnToDomain = "Ui.Tasks.ReturnTo.Npc";
    static constexpr const char* CoinsId = "Currency.Coins";

    QuestsDetailsOrganizerPanel(const ::Ui::Quests::AQuestsDetailsPanelNeeds& base,
                                const QuestsDetailsOrganizerPanelNeeds& needs);

    // Subscribes the buttons into the organizer's subscriptions and hides the details.
    void SetView(QuestsDetailsOrganizerPanelView& view, Platform::CompositeDisposable& subscriptions,
                 std::function<void()> onClaim, IQuestsOrganizer& organizer, Select select);
    void OnTask(const Ecs::Quests::QuestId& quest) override;
    // Every condition line hidden.
    void Clear() override;

    void OnTrack();
    void OnUntrack();
    void OnShowRelatedQuest();

    const Ecs::Quests::QuestId& RelatedQuest() const { return _related; }
    // What the countdown was last given: its caption's key and its end.
    const std::string& TimerCaption() const { return _timerKey; }
    double TimerEnd() const { return _timerEnd; }

private:
    void SetVisibility(QuestEntity* quest);
    void SetAvailableQuestViewed(QuestEntity& quest);
    void SetUnavailableQuestViewed(const Ecs::Quests::Quest& row);
    void FormatCondition(const QuestEntity& condition);
    // The first hidden line, shown; none when the view has no lines.
    Hud::QuestConditionLineBehaviour* NextLine();

    Platform::Engine::Ref<QuestsDetailsOrganizerPanelView> _view;
    Select _select;
    Ecs::Quests::QuestId _related = Ecs::Quests::QuestId::None();
    std::string _timerKey;
    double _timerEnd = 0.0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The blueprint quest's details: the resources it still needs as station cells. No window of the
// book shows it.
class QuestsBlueprintDetailsOrganizerPanel final : public AQuestsDetailsPanel {
public:
    using AQuestsDetailsPanel::AQuestsDetailsPanel;

    void SetView(QuestsBlueprintDetailsOrganizerPanelView& view, IQuestsOrganizer& organizer);
    void OnTask(const Ecs::Quests::QuestId& quest) override;
    // Every cell hidden.
    void Clear() override;

private:
    Platform::Engine::Ref<QuestsBlueprintDetailsOrganizerPanelView> _view;
};

} // namespace Ui::Quests
