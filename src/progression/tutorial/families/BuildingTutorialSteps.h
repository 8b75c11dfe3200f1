#pragma once

// The step families of the building window: pick a filter tab, choose a piece, place and confirm it.

#include "core/ids/InstanceId.h"
#include "ecs/Building/BuildingFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "world/building/keys/BuildingId.h"

#include <cstdint>
#include <string>

namespace Ecs::Duderos::Tutorial {

// The building window; closing it steps each of these families back.
inline const std::string BuildingWindow = "Root.BuildingWindow";
// The placing piece's confirm button.
inline const std::string BuildingApplyButton = "Root.BuildingWindow.ContextMenu.Apply";

// What ABuildingSelectTutorialStep keeps.
struct ABuildingSelectTutorialStepNeeds {
    DuderoContext& _dudero;
    BuildingContext& _buildings;
};

// Choose a piece in the building window's construction list; the piece being placed passes.
class ABuildingSelectTutorialStep : public ITutorialStep,
                                    protected Platform::Di::Keeps<ABuildingSelectTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    // The construction list's element of a piece: "Root.BuildingWindow.BuildingConstruction." and its id.
    static std::string ConstructionElementName(const Building::BuildingId& building);

    virtual const Building::BuildingId& TargetBuildingId() const = 0;

    std::string GetTargetName() const { return ConstructionElementName(TargetBuildingId()); }
    // The target's element; null while the list has none.
    DuderoEntity* GetTargetBuilding() const;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What ABuildingSelectFiltersTutorialStep keeps.
struct ABuildingSelectFiltersTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Choose a filter tab of the building window. A plain family: each property has its default.
class ABuildingSelectFiltersTutorialStep : public ITutorialStep,
                                           protected Platform::Di::Keeps<ABuildingSelectFiltersTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    std::int32_t Index() const override { return 0; }
    const std::string& Id() const override;
    virtual const std::string& Filter() const;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What ABuildingBuildTutorialStep keeps: the same as the select step.
using ABuildingBuildTutorialStepNeeds = ABuildingSelectTutorialStepNeeds;

// Place the chosen piece and confirm it: passes once the piece being placed at Enter is complete,
// steps back when it is gone or the window or its list entry was left.
class ABuildingBuildTutorialStep : public ITutorialStep,
                                   protected Platform::Di::Keeps<ABuildingBuildTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const Building::BuildingId& TargetBuildingId() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    InstanceId _underConstruction = InstanceId::None();
};

} // namespace Ecs::Duderos::Tutorial
