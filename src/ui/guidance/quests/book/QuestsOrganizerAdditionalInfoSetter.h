#pragma once

#include "platform/di/Injection.h"
#include "progression/quests/keys/EQuestType.h"

namespace Ecs::Quests {
struct Quest;
class QuestsDatabase;
} // namespace Ecs::Quests
namespace Ui {
class IIconDatabase;
}
namespace Ui::Hud {
class QuestListButton;
}

namespace Ui::Quests {

// What QuestsOrganizerAdditionalInfoSetter keeps.
struct QuestsOrganizerAdditionalInfoSetterNeeds {
    const Ecs::Quests::QuestsDatabase& _database;
    const Ui::IIconDatabase& _icons;
};

// The second row of a quest's list button: a radio task's category, any other quest's difficulty.
class QuestsOrganizerAdditionalInfoSetter final
    : private Platform::Di::Keeps<QuestsOrganizerAdditionalInfoSetterNeeds> {
public:
    static constexpr const char* RadioLabel = "Ui.Tasks.RadioQuestType.Label";
    static constexpr const char* RadioTypeFormat = "Ui.Tasks.RadioQuestType.";
    static constexpr const char* RadioIconFormat = "Ui.RadioQuestType.";
    static constexpr const char* DifficultyLabel = "Ui.Battle.Difficulty";
    static constexpr const char* DifficultyFormat = "Ui.Tasks.Difficulty.";
    static constexpr const char* DifficultyIcon = "Ui.Difficulty";

    using Keeps::Keeps;

    // A radio task whose row is not among the radio tasks shows the difficulty row instead.
    void SetAdditionalInfo(Ecs::Quests::EQuestType type, Hud::QuestListButton& button,
                           const Ecs::Quests::Quest& quest) const;
};

} // namespace Ui::Quests
