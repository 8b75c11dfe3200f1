#pragma once

// The Base chapter's free loot: three piles of one log each, made in the outdoor area one after
// another at the places of their templates, walked to and picked up. No step list of the Base uses
// them yet; they wait there for one that does.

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
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Structures {
class IStructureBuilder;
}

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseGoToFreeLoot1HoldJoystickRow{164, "BaseGoToFreeLoot1HoldJoystick"};
inline const StepRow BaseGoToFreeLoot2HoldJoystickRow{174, "BaseGoToFreeLoot2HoldJoystick"};
inline const StepRow BaseGoToFreeLoot3HoldJoystickRow{194, "BaseGoToFreeLoot3HoldJoystick"};

// The names of free loot number lootId ("1", "2", "3"): its template placeholder, the structure
// made from it and the structure's pick-up action.
struct FreeLootNames {
    static inline const std::string TemplatePrefix = "Outdoor.FreeLoot_resource_branch_Tutorial_0";
    static inline const std::string LootPrefix = "Outdoor.Branch_0";
    static inline const std::string SceneObject = "FreeLootDynamicBranch";
    static inline const std::string PickUp = "#PickUpFloor";

    static std::string Template(const std::string& lootId) { return TemplatePrefix + lootId; }
    // The name the create step asks the builder for; the builder adds "." and the scene object.
    static std::string Loot(const std::string& lootId) { return LootPrefix + lootId; }
    static std::string Structure(const std::string& lootId) { return Loot(lootId) + "." + SceneObject; }
    static std::string Action(const std::string& lootId) { return Structure(lootId) + PickUp; }
};

inline const std::string FreeLootPrimaryButton = "Root.Hud.ActionsHudPanel.PrimaryButton";

// What BaseCreateFreeLootTutorialStep keeps.
struct BaseCreateFreeLootTutorialStepNeeds {
    StructureContext& _structures;
    Structures::IStructureBuilder& _builder;
};

// Makes the loot's structure under the outdoor area, with one log in it, and passes once it stands.
// The making runs on without holding the runner; a step that made its loot makes none again. A
// template or outdoor area missing, or a making that fails, is logged once and the step then waits
// for good. The making ends with the scene's container: a build finished after it is left alone.
class BaseCreateFreeLootTutorialStep : public ITutorialStep,
                                       public Platform::Di::IDisposable,
                                       protected Platform::Di::Keeps<BaseCreateFreeLootTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep, Platform::Di::IDisposable>;

    static inline const std::string StepId = "BaseCreateFreeLoot";
    static inline const std::string Resource = "Resource.Log";

    using Keeps::Keeps;

    std::int32_t Index() const override { return 0; }
    const std::string& Id() const override { return StepId; }
    virtual const std::string& LootId() const;
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override;
    void Dispose() override { _lifetime.Cancel(); }

    // The structure made; empty until then.
    const std::string& LootStructure() const { return _lootStructure; }

private:
    Platform::Tasks::Task<> Create(Platform::Tasks::CancellationToken token);
    void Refuse(const std::string& why);

    Blueprints::Ingredient _ingredient{Zelk::Storekeeper::ItemId(Resource), 1};
    std::string _lootStructure;
    Platform::Tasks::CancellationSource _lifetime;
    bool _creating = false;
    bool _refused = false;
};

// What the go-to and pick-up steps of the free loot keep.
struct BaseFreeLootTutorialStepNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    DuderoContext& _dudero;
};

// To the loot, the arrow on it; the loot not made (yet) sends the player back.
class BaseGoToFreeLootTutorialStep : public ITutorialStep,
                                     protected Platform::Di::Keeps<BaseFreeLootTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string StepId = "BaseGoToFreeLoot";

    using Keeps::Keeps;

    std::int32_t Index() const override { return 0; }
    const std::string& Id() const override { return StepId; }
    virtual const std::string& LootId() const;
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

protected:
    std::string _lootStructure;
    std::string _lootAction;
};

// The loot picked up with the primary button; walking away from it (its action hidden or off
// screen) sends the player back.
class BasePickupFreeLootTutorialStep : public ITutorialStep,
                                       protected Platform::Di::Keeps<BaseFreeLootTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string StepId = "BasePickupFreeLoot";

    using Keeps::Keeps;

    std::int32_t Index() const override { return 0; }
    const std::string& Id() const override { return StepId; }
    virtual const std::string& LootId() const;
    std::vector<std::string> PointsAt() const override { return {FreeLootPrimaryButton}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

protected:
    std::string _lootStructure;
    std::string _lootAction;
};

// A numbered step of the free loot: its row and its loot number.
template <typename TBase, const StepRow& TRow, const std::string& TLootId>
class NumberedFreeLootStep : public ARowStep<TBase, TRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using ARowStep<TBase, TRow>::ARowStep;

    const std::string& LootId() const override { return TLootId; }
};

// The free loot's numbers.
struct FreeLootIds {
    static inline const std::string Loot1 = "1";
    static inline const std::string Loot2 = "2";
    static inline const std::string Loot3 = "3";
};

// The free loot's steps, one row each: Index and Id.
inline const StepRow BaseCreateFreeLoot1Row{160, "BaseCreateFreeLoot1"};
inline const StepRow BaseGoToFreeLoot1Row{165, "BaseGoToFreeLoot1"};
inline const StepRow BasePickupFreeLoot1Row{166, "BasePickupFreeLoot1"};
inline const StepRow BaseCreateFreeLoot2Row{170, "BaseCreateFreeLoot2"};
inline const StepRow BaseGoToFreeLoot2Row{175, "BaseGoToFreeLoot2"};
inline const StepRow BasePickupFreeLoot2Row{176, "BasePickupFreeLoot2"};
inline const StepRow BaseCreateFreeLoot3Row{190, "BaseCreateFreeLoot3"};
inline const StepRow BaseGoToFreeLoot3Row{195, "BaseGoToFreeLoot3"};
inline const StepRow BasePickupFreeLoot3Row{196, "BasePickupFreeLoot3"};

class BaseCreateFreeLoot1TutorialStep final
    : public NumberedFreeLootStep<BaseCreateFreeLootTutorialStep, BaseCreateFreeLoot1Row, FreeLootIds::Loot1> {
public:
    using NumberedFreeLootStep::NumberedFreeLootStep;
};
class BaseGoToFreeLoot1TutorialStep final
    : public NumberedFreeLootStep<BaseGoToFreeLootTutorialStep, BaseGoToFreeLoot1Row, FreeLootIds::Loot1> {
public:
    using NumberedFreeLootStep::NumberedFreeLootStep;
};
class BasePickupFreeLoot1TutorialStep final
    : public NumberedFreeLootStep<BasePickupFreeLootTutorialStep, BasePickupFreeLoot1Row, FreeLootIds::Loot1> {
public:
    using NumberedFreeLootStep::NumberedFreeLootStep;
};
class BaseCreateFreeLoot2TutorialStep final
    : public NumberedFreeLootStep<BaseCreateFreeLootTutorialStep, BaseCreateFreeLoot2Row, FreeLootIds::Loot2> {
public:
    using NumberedFreeLootStep::NumberedFreeLootStep;
};
class BaseGoToFreeLoot2TutorialStep final
    : public NumberedFreeLootStep<BaseGoToFreeLootTutorialStep, BaseGoToFreeLoot2Row, FreeLootIds::Loot2> {
public:
    using NumberedFreeLootStep::NumberedFreeLootStep;
};
class BasePickupFreeLoot2TutorialStep final
    : public NumberedFreeLootStep<BasePickupFreeLootTutorialStep, BasePickupFreeLoot2Row, FreeLootIds::Loot2> {
public:
    using NumberedFreeLootStep::NumberedFreeLootStep;
};
class BaseCreateFreeLoot3TutorialStep final
    : public NumberedFreeLootStep<BaseCreateFreeLootTutorialStep, BaseCreateFreeLoot3Row, FreeLootIds::Loot3> {
public:
    using NumberedFreeLootStep::NumberedFreeLootStep;
};
class BaseGoToFreeLoot3TutorialStep final
    : public NumberedFreeLootStep<BaseGoToFreeLootTutorialStep, BaseGoToFreeLoot3Row, FreeLootIds::Loot3> {
public:
    using NumberedFreeLootStep::NumberedFreeLootStep;
};
class BasePickupFreeLoot3TutorialStep final
    : public NumberedFreeLootStep<BasePickupFreeLootTutorialStep, BasePickupFreeLoot3Row, FreeLootIds::Loot3> {
public:
    using NumberedFreeLootStep::NumberedFreeLootStep;
};

// Hold the joystick towards a loot, the arrow on it: the loot not made (yet) sends the player back,
// the loot taken passes.
class ABaseHoldJoystickToFreeLootTutorialStep : public AHoldJoystickToMoveTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    ABaseHoldJoystickToFreeLootTutorialStep(const AHoldJoystickToMoveTutorialStepNeeds& needs,
                                            StructureContext& structures, ActionsContext& actions)
        : AHoldJoystickToMoveTutorialStep(needs), _structures(structures), _actions(actions) {}

    virtual const std::string& LootStructure() const = 0;
    // The loot's action on screen passes the step as well; null never does.
    virtual const std::string* LootAction() const { return nullptr; }

    void Enter() override;
    EPathProcessResult Execute() override;

protected:
    StructureContext& _structures;
    ActionsContext& _actions;
};

class BaseGoToFreeLoot1HoldJoystickTutorialStep final
    : public ARowStep<ABaseHoldJoystickToFreeLootTutorialStep, BaseGoToFreeLoot1HoldJoystickRow> {
public:
    static inline const std::string Loot = "Outdoor.Branch_01.FreeLootDynamicBranch";

    using ARowStep::ARowStep;

    const std::string& LootStructure() const override { return Loot; }
};

class BaseGoToFreeLoot2HoldJoystickTutorialStep final
    : public ARowStep<ABaseHoldJoystickToFreeLootTutorialStep, BaseGoToFreeLoot2HoldJoystickRow> {
public:
    static inline const std::string Loot = "Outdoor.Branch_02.FreeLootDynamicBranch";

    using ARowStep::ARowStep;

    const std::string& LootStructure() const override { return Loot; }
};

class BaseGoToFreeLoot3HoldJoystickTutorialStep final
    : public ARowStep<ABaseHoldJoystickToFreeLootTutorialStep, BaseGoToFreeLoot3HoldJoystickRow> {
public:
    static inline const std::string Loot = "Outdoor.Branch_03.FreeLootDynamicBranch";
    static inline const std::string LootPickUp = "Outdoor.Branch_03.FreeLootDynamicBranch#PickUpFloor";

    using ARowStep::ARowStep;

    const std::string& LootStructure() const override { return Loot; }
    const std::string* LootAction() const override { return &LootPickUp; }
};

} // namespace Ecs::Duderos::Tutorial
