#pragma once

#include "progression/quests/keys/EQuestType.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace Ui::Quests {

// One tab of the quest book.
struct QuestTypeButton {
    std::string Icon;
    // The tail of the tab's localization key ("Ui.Tasks." + Key).
    std::string Key;
    Ecs::Quests::EQuestType QuestType = Ecs::Quests::EQuestType::Npc;
};

// The book's two tabs, in order: the characters' quests, then the radio's tasks.
inline const std::array<QuestTypeButton, 2>& QuestTypeButtons() {
    static const std::array<QuestTypeButton, 2> buttons{{
        {"UiIcons.Quests.Story", "Story", Ecs::Quests::EQuestType::Npc},
        {"UiIcons.Quests.Tasks", "Tasks", Ecs::Quests::EQuestType::Radio},
    }};
    return buttons;
}

// The index of the type's tab; none for a type without a tab.
inline std::optional<std::size_t> QuestTypeTab(Ecs::Quests::EQuestType type) {
    const auto& buttons = QuestTypeButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].QuestType == type) return i;
    return std::nullopt;
}

} // namespace Ui::Quests
