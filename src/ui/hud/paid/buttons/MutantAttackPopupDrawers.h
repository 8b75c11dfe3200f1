#pragma once

// The world map's two popups of a started mutant attack: while the horde marches, the time left
// until it arrives; once it stands at the base, the time left to defend it and the way there. Both
// wait in the popup queue.

#include "core/strategies/GenericStrategies.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/SignalBus.h"

#include <cstdint>

namespace Ecs {
class IClock;
}

namespace Ecs::Incidents {

class MutantAttackPopupBuilder;

// What MutantAttackPathPopupDrawer keeps.
struct MutantAttackPathPopupDrawerNeeds {
    const IClock& _clock;
    MutantAttackPopupBuilder& _builder;
    MapContext& _scene;
};

// A started attack away from the base: the header sticker and the description, the time left of
// the march and a plain button.
class MutantAttackPathPopupDrawer final : public IIncidentPopupDrawer,
                                          private Platform::Di::Keeps<MutantAttackPathPopupDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIncidentPopupDrawer>;
    using Keeps::Keeps;

    static constexpr const char* Header = "Ui.Incident.MutantAttack.Header";
    static constexpr const char* Description = "Ui.Incident.MutantAttack.Description";
    static constexpr const char* TimeRemaining = "Ui.Incident.TimeRemaining";
    static constexpr const char* Good = "Ui.Buttons.Good";

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
    // The last march path of the scene: its departure + duration − now, in whole seconds and
    // negative once overdue; without a path the row's whole march.
    std::int32_t RemainingTime(const IncidentEntity& incident) const;
};

// What MutantAttackBasePopupDrawer keeps.
struct MutantAttackBasePopupDrawerNeeds {
    MutantAttackPopupBuilder& _builder;
    const IClock& _clock;
    Platform::Di::SignalBus& _signals;
};

// A started attack at the base: the time left to defend it, never below 0, a caption and the
// button that takes the player there.
class MutantAttackBasePopupDrawer final : public IIncidentPopupDrawer,
                                          private Platform::Di::Keeps<MutantAttackBasePopupDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIncidentPopupDrawer>;

    static constexpr const char* DescriptionShort = "Ui.Incident.MutantAttack.Base.DescriptionShort";
    static constexpr const char* TimerCaption = "Ui.Incident.MutantAttack.Timer.Caption";
    static constexpr const char* AttackedLabel = "Ui.Incident.MutantAttack.Base.Attacked.Label";
    static constexpr const char* GoToBaseLabel = "Ui.LocationResult.GoToBase";
    static constexpr const char* HomeIcon = "UiIcons.Home";

    explicit MutantAttackBasePopupDrawer(const MutantAttackBasePopupDrawerNeeds& needs);

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
    std::int32_t RemainingTime(const IncidentEntity& incident) const;
    // The player sets off for the base.
    void GoToBase();
};

} // namespace Ecs::Incidents
