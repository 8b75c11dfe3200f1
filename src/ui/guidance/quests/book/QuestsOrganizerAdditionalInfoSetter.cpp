/*
 * Fills the extra row of a quest's list button by turning enum values into names and joining them
 * to fixed key prefixes. The quest type decides the path: a radio task is first looked up by id
 * among the database's radio rows, while other quests go straight to their difficulty. Nothing is
 * remembered between calls.
 */
#include "ui/guidance/quests/book/QuestsOrganizerAdditionalInfoSetter.h"

#include "core/text/EnumText.h"
#include "progression/quests/QuestsDatabase.h"
#include "ui/hud/shared/QuestListButton.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <string>

namespace Ui::Quests {

using Ecs::Quests::EQuestDifficulty;
using Ecs::Quests::EQuestType;
using Styles::ETextType;

namespace {

// These names end both the text key and the icon key: value 1 gives
// "Ui.Tasks.RadioQuestType.Production" and the icon "Ui.RadioQuestType.Production", so a rename
// here changes both lookups.
constexpr Ecs::Keys::EnumMember RadioTypeNames[] = {{0, "Killing"}, {1, "Production"}, {2, "Mining"}, {3, "Building"}};
constexpr Ecs::Keys::EnumMember DifficultyNames[] = {{0, "Easy"}, {1, "Normal"}, {2, "Hard"}};

ETextType DifficultyStyle(EQuestDifficulty difficulty) {
    switch (difficulty) {
    case EQuestDifficulty::Easy:
        return ETextType::Lightblue;
    case EQuestDifficulty::Normal:
        return ETextType::LightGreen;
    case EQuestDifficulty::Hard:
        return ETextType::Red;
    }
    // Reached only by a value outside the three cases above.
    return ETextType::GrayB7B7B7;
}

} // namespace

void QuestsOrganizerAdditionalInfoSetter::SetAdditionalInfo(EQuestType type, Hud::QuestListButton& button,
                                                            const Ecs::Quests::Quest& quest) const {
    Hud::QuestListButtonBehaviour* view = button.View();
    if (view == nullptr) return;
    if (type == EQuestType::Radio) {
        const auto& radio = _database.RadioQuests;
        const auto row = std::find_if(radio.begin(), radio.end(), [&](const auto& r) { return r.Id == quest.Id; });
        if (row != radio.end()) {
            const std::string name = Ecs::Keys::EnumText(static_cast<std::int64_t>(row->RadioType), RadioTypeNames);
            view->SetAddInfo(ETextType::GrayB7B7B7, RadioLabel, ETextType::GrayB7B7B7, RadioTypeFormat + name,
                             _icons.Find(RadioIconFormat + name));
            // Without this return the difficulty row below would overwrite the category just set.
            return;
        }
    }
    const std::string difficulty = Ecs::Keys::EnumText(static_cast<std::int64_t>(quest.Difficulty), DifficultyNames);
    view->SetAddInfo(ETextType::GrayB7B7B7, DifficultyLabel, DifficultyStyle(quest.Difficulty),
                     DifficultyFormat + difficulty, _icons.Find(std::string(DifficultyIcon)));
}

} // namespace Ui::Quests
