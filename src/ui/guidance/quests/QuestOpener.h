#pragma once

// The quest book's openers: the gameplay scenes' one, which keeps the book shut while the current
// location's escort or incident quest runs, and the world map's, which never opens it.

#include "ecs/Game/GameFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/guidance/quests/IQuestBookOpener.h"

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Guidance {

// What QuestOpener keeps.
struct QuestOpenerNeeds {
    ::Shared::IncidentContextProvider& _incidents;
    Ecs::Quests::QuestContextProvider& _quests;
    ::Shared::MapContextProvider& _map;
    GameContext& _game;
    ::Shared::SharedContextProvider& _shared;
    Tarvesk::Windows::IWindowOpener& _opener;
};

class QuestOpener final : public IQuestBookOpener, private Platform::Di::Keeps<QuestOpenerNeeds> {
public:
    static constexpr const char* CantOpenKey = "Ui.Incident.CantOpenQuests";
    static constexpr float CantOpenDuration = 2.0f;

    using Injection = Platform::Di::Interfaces<IQuestBookOpener>;
    using Keeps::Keeps;

    // Refused: the player says why for 2 s and nothing opens.
    void Open() override;
    void Open(const Ecs::Quests::QuestId& quest) override;
    // False while an escort of the current location has started or is under way, or while the
    // quest of its incident exists.
    bool CanOpen() override;

private:
    // Whether the book may open; the player's error speech when not.
    bool Allowed();
};

// The world map has no quest book: its organizer header shows the quest button inactive.
class MapQuestOpener final : public IQuestBookOpener {
public:
    using Injection = Platform::Di::Interfaces<IQuestBookOpener>;

    void Open() override {}
    void Open(const Ecs::Quests::QuestId&) override {}
    bool CanOpen() override { return false; }
};

} // namespace Ui::Guidance
