#pragma once

// Least stand-in of the quest book's window: it has no panels yet and only keeps the quest it was
// last opened on; the quest screens complete it.

#include "platform/di/Injection.h"
#include "progression/quests/keys/QuestId.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <optional>

namespace Ui::Guidance {

class QuestsWindow final : public Tarvesk::Windows::StandInWindow<>,
                           public Tarvesk::Windows::IOpenWindow<Ecs::Quests::QuestId> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<Ecs::Quests::QuestId>>;

    QuestsWindow() : Tarvesk::Windows::StandInWindow<>("Quests") {}

    void Open(const Ecs::Quests::QuestId& quest) override { OpenedQuest = quest; }

    std::optional<Ecs::Quests::QuestId> OpenedQuest;
};

} // namespace Ui::Guidance
