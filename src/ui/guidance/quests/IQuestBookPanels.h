#pragma once

#include "progression/quests/keys/QuestId.h"

namespace Ui::Guidance {

class QuestsWindow;

// The quest book's body as its window sees it: the panels it adds, the header it titles and the
// quest it opens on. The book's screens above this area supply it, so naming the window's type needs
// nothing of them; a scene that binds none (the world map) shows the window without panels.
class IQuestBookPanels {
public:
    virtual ~IQuestBookPanels() = default;
    // Adds the window's panels, in the order they are built and drawn.
    virtual void AddPanels(QuestsWindow& window) = 0;
    // Every time the window is shown.
    virtual void OnOpen() = 0;
    // Before the panels are shown: the quest to select and the tab to show it in.
    virtual void OnOpen(const Ecs::Quests::QuestId& quest) = 0;
};

} // namespace Ui::Guidance
