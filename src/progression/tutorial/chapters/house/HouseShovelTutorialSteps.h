#pragma once

// The House chapter's barricade: the shovel laid out for the tutorial, made once per scene, picked
// up, and the barricade in the centre room dug away with it. A barricade already dismantled passes
// the whole run at once.

#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <cstdint>
#include <string>

namespace Ecs::Structures {
class IStructureBuilder;
}

namespace Ecs::Tutorial::House {

// The steps below, one row each.
inline const StepRow HouseGoToShovelRow{2010, "HouseGotoShovel"};
inline const StepRow HousePickUpShovelRow{2020, "HousePickUpShovel"};
inline const StepRow HouseGoToFirstBarricadeRow{2030, "HouseGoToFirstBarricade"};
inline const StepRow HouseDismantleBarricadeRow{2040, "HouseDismantleBarricade"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// The barricade, its action and the shovel made for digging it away.
inline const std::string Barricade = "HouseOne.GroundFloor.Center.Barricades_home_2";
inline const std::string BarricadeAction = "HouseOne.GroundFloor.Center.Barricades_home_2#RemoveBarricadeBySpade";
inline const std::string Shovel = "HouseOne.GroundFloor.Center.TutorialShovel.Spade";
inline const std::string ShovelPickUp = "HouseOne.GroundFloor.Center.TutorialShovel.Spade#PickUpFloor";
inline const std::string ActionButton = "Root.Hud.ActionsHudPanel.PrimaryButton";

// What HouseGoToShovelTutorialStep keeps.
struct HouseGoToShovelTutorialStepNeeds {
    ActionsContext& _actions;
    DuderoContext& _dudero;
    Structures::IStructureBuilder& _builder;
    StructureContext& _structures;
};

// To the shovel. The first entry of a scene makes it from the "Spade" template in place of the
// "Tutorial.Shovel" placeholder, one "Tool.Spade" inside and not saved with the location; later
// entries aim the arrow at the one made. The making ends with the scene's container: a shovel
// finished after the scene is gone is left alone.
class HouseGoToShovelTutorialStep final : public ARowStep<ITutorialStep, HouseGoToShovelRow>,
                                          public Platform::Di::IDisposable,
                                          private Platform::Di::Keeps<HouseGoToShovelTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep, Platform::Di::IDisposable>;

    static inline const std::string Placeholder = "Tutorial.Shovel";
    static inline const std::string Template = "Spade";
    static inline const std::string Tool = "Tool.Spade";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    // Success while no shovel has been made (none yet, or no placeholder in the scene).
    EPathProcessResult Execute() override;
    void Dispose() override { _lifetime.Cancel(); }

private:
    Platform::Tasks::Task<> MakeShovel(Platform::Tasks::CancellationToken token);
    void AimAtShovel();

    Platform::Tasks::CancellationSource _lifetime;
    InstanceId _shovel = InstanceId::None();
    bool _initialized = false;
};

// What the pick-up and the barricade's dismantling keep.
struct HouseBarricadeTutorialStepNeeds {
    ActionsContext& _actions;
    DuderoContext& _dudero;
    StructureContext& _structures;
};

// The shovel picked up with the action button: waits while its pick-up is highlighted, goes back
// once it is not.
class HousePickUpShovelTutorialStep final : public ARowStep<ITutorialStep, HousePickUpShovelRow>,
                                            private Platform::Di::Keeps<HouseBarricadeTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What HouseGoToFirstBarricadeTutorialStep keeps.
struct HouseGoToFirstBarricadeTutorialStepNeeds {
    StructureContext& _barricades;
};

// To the barricade; a barricade used or signalled passes at once.
class HouseGoToFirstBarricadeTutorialStep final
    : public ARowStep<Duderos::Tutorial::AGotoTutorialStep, HouseGoToFirstBarricadeRow>,
      private Platform::Di::Keeps<HouseGoToFirstBarricadeTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Element = "Root.Hud";

    HouseGoToFirstBarricadeTutorialStep(const Duderos::Tutorial::AGotoTutorialStepNeeds& needs,
                                        const HouseGoToFirstBarricadeTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HouseGoToFirstBarricadeTutorialStepNeeds>(own) {}

    const std::string& Name() const override { return Barricade; }
    const std::string& ActionName() const override { return BarricadeAction; }
    const std::string& DuderoElementName() const override { return Element; }
    EPathProcessResult Execute() override;
};

// The barricade dug away with the action button: waits while its action is shown on screen, goes
// back once it is not.
class HouseDismantleBarricadeTutorialStep final : public ARowStep<ITutorialStep, HouseDismantleBarricadeRow>,
                                                  private Platform::Di::Keeps<HouseBarricadeTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::House
