#pragma once

#include "progression/quests/keys/QuestId.h"

namespace Ui::Guidance {

// The one way to the quest book.
class IQuestBookOpener {
public:
    virtual ~IQuestBookOpener() = default;
    // Opens the book without a chosen quest.
    virtual void Open() = 0;
    // Opens the book on that quest.
    virtual void Open(const Ecs::Quests::QuestId& quest) = 0;
    // Whether the book can be opened now.
    virtual bool CanOpen() = 0;
};

} // namespace Ui::Guidance
