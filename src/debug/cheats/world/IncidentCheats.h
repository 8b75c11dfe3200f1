#pragma once

// The world-event cheats: finishing, failing and restarting nests, escorts and mutant attacks, one
// row per incident in the cheats popup, and the saved timed paths set to have started at time 0.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <string_view>

class IncidentEntity;

namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Shared {
class IncidentContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::DataService {
class IDataService;
}

namespace Ui::Cheats {

class CheatPopupPanelDrawer;

// Started, InProgress or Dropped.
bool IsRunning(const IncidentEntity& incident);

// What IncidentsCheats keeps.
struct IncidentsCheatsNeeds {
    Shared::IncidentContextProvider& _incidents;
    Ecs::Quests::QuestContextProvider& _quests;
    Zelk::DataService::IDataService& _data;
};

class IncidentsCheats final : public ICheat, private Platform::Di::Keeps<IncidentsCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.IncidentsCheats";
    static constexpr const char* MovementKey = "Player.Movement";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void RemoveConditions();
    // Each acts on the first incident that qualifies, in group order, and on no other.
    void Complete();
    void Fail();
    void ResetCooldown();
    // Nothing without a stored record.
    void FinishPaths();

private:
    IncidentEntity* FirstRunning();
};

// What IncidentSeparateCheats keeps.
struct IncidentSeparateCheatsNeeds {
    CheatPopupPanelDrawer& _popup;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Shared::IncidentContextProvider& _incidents;
    Ecs::Quests::QuestContextProvider& _quests;
};

class IncidentSeparateCheats final : public ICheat, private Platform::Di::Keeps<IncidentSeparateCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.IncidentSeparateCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // One row per incident into the cheats popup, then the popup.
    void IncidentRows();
    void Start(IncidentEntity& incident);
    void RemoveCooldown(IncidentEntity& incident);
    void RemoveConditions(IncidentEntity& incident);
    // A running escort's quest conditions are filled, so the quest completes through them; any other
    // running incident's quest is completed at once.
    void Win(IncidentEntity& incident);
    void Lose(IncidentEntity& incident);
};

} // namespace Ui::Cheats
