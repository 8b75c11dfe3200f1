#pragma once

// The mutant attack window's logic: the state's texts and pictures, the rewards of the attack's
// quest and its attackers (the table's in the defence, the kills otherwise), the defence or the win
// applied as the window shows, and the button that closes it (after a win, reloading the base).

#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Scene/SceneFwd.h"
#include "platform/di/Injection.h"
#include "progression/incidents/keys/EMutantAttackState.h"
#include "world/stations/keys/Ingredient.h"

#include <span>

namespace Ecs::Incidents {
class MutantAttackEntry;
}
namespace Ecs::Quests {
class QuestsDatabase;
}
namespace Shared {
class IncidentContextProvider;
class SceneContextProvider;
} // namespace Shared
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Death {
class MutantAttackModel;
}

namespace Ui::MutantAttack {

class MutantAttackPanelPresenter;
class MutantAttackUiLabelKeysContainer;

// What MutantAttackPanelModel keeps.
struct MutantAttackPanelModelNeeds {
    MutantAttackPanelPresenter& _presenter;
    Tarvesk::Windows::IWindowOpener& _windows;
    const Ecs::Quests::QuestsDatabase& _quests;
    const MutantAttackUiLabelKeysContainer& _labelKeys;
    const Ui::IIconDatabase& _icons;
    ::Shared::IncidentContextProvider& _incidents;
    Ui::Death::MutantAttackModel& _mutantAttackModel;
    // The project's locations: the scene's own Scene context holds none.
    ::Shared::SceneContextProvider& _scenes;
};

class MutantAttackPanelModel final : private Platform::Di::Keeps<MutantAttackPanelModelNeeds> {
public:
    static constexpr const char* LogTag = "[MutantAttackPanelModel]";
    // The attackers' preview has room for this many kinds.
    static constexpr std::size_t MutantKinds = 4;

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Fills the rewards and the attackers, then starts the defence or closes the won attack.
    void OnInitialize();
    void OnChangeState(Ecs::Incidents::EMutantAttackState state);
    void OnEventButtonClicked();

    void SetReward(std::span<const ::Blueprints::Ingredient> rewards);
    void SetMutantsInfo(const IncidentEntity& incident, const Ecs::Incidents::MutantAttackEntry* entry);

private:
    // The incident the shown message names; none (with one error) when there is none.
    IncidentEntity* Incident(const char* step) const;
};

} // namespace Ui::MutantAttack
