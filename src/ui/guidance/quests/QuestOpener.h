#pragma once

// Least stand-in of the gameplay scenes' quest-book opener: it opens the book at once, without
// asking whether an incident under way forbids it; the quest screens complete it.

#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/quests/IQuestBookOpener.h"
#include "ui/guidance/quests/QuestsWindow.h"

namespace Ui::Guidance {

// What QuestOpener keeps.
struct QuestOpenerNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

class QuestOpener final : public IQuestBookOpener, private Platform::Di::Keeps<QuestOpenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IQuestBookOpener>;

    using Keeps::Keeps;

    void Open() override { _opener.OpenWindow<QuestsWindow>(Tarvesk::Windows::EOpenWindowType::Default); }
    void Open(const Ecs::Quests::QuestId& quest) override {
        _opener.OpenWindow<QuestsWindow, Ecs::Quests::QuestId>(quest, Tarvesk::Windows::EOpenWindowType::Default);
    }
    bool CanOpen() override { return true; }
};

} // namespace Ui::Guidance
