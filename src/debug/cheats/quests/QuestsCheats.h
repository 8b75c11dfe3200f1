#pragma once

// The quest cheats: the quest list in the cheats popup, completing and resetting the quests on
// screen, and a sample quest-reward notification.

#include "debug/cheats/CheatConfig.h"
#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/keys/QuestId.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {
class IQuestFactory;
class IQuestResetProcessor;
class QuestContextProvider;
class QuestsDatabase;
} // namespace Ecs::Quests
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Radio {
class QuestRewardNotificationPanelOpener;
class RadioQuestManager;
} // namespace Ui::Radio
namespace Ui::Windows {
class PopupFiller;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Cheats {

// What QuestsCheats keeps.
struct QuestsCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    CheatPopupPanelDrawer& _popup;
    ::Ecs::Quests::IQuestFactory& _factory;
    const ::Ecs::Quests::QuestsDatabase& _database;
    const Zelk::Localization::ILocalization& _localization;
    Windows::PopupFiller& _popupFiller;
    Radio::RadioQuestManager& _radio;
    ::Ecs::Quests::IQuestResetProcessor& _reset;
};

class QuestsCheats final : public ICheat, private Platform::Di::Keeps<QuestsCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.QuestsCheats";
    static constexpr std::string_view Icon = "UiIcons.Paper";

    QuestsCheats(const QuestsCheatsNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests);

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // Every database quest as a button that asks the factory for it, in the cheats popup.
    void Quests();
    // The on-screen Npc and Incident quests: a first press readies and fills, a second asks.
    void CompleteQuests();
    // The on-screen Radio quests: a first press completes and fills, a second asks to claim.
    void CompleteRadioQuests();
    void ResetQuests();
    // Some on-screen radio quest is not complete yet.
    bool HasOpenRadioQuest() const;

private:
    std::string QuestName(const ::Ecs::Quests::QuestId& id) const;
    // Each condition of the quest at its start value plus its demand.
    void FillConditions(const ::Ecs::Quests::QuestId& id);
    void CompleteRadio(QuestEntity& quest);
    void CompleteNpc(QuestEntity& quest);

    QuestContext& _quests;
};

// What QuestRewardNotificationCheats keeps.
struct QuestRewardNotificationCheatsNeeds {
    Radio::QuestRewardNotificationPanelOpener& _opener;
};

class QuestRewardNotificationCheats final : public ICheat,
                                            private Platform::Di::Keeps<QuestRewardNotificationCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.QuestRewardNotificationCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void ShowNotification();
};

} // namespace Ui::Cheats
