#pragma once

// The House chapter's shelves: the storage's table searched for planks and cloth, and the crate of
// the storage, whose three steps no step list reaches.

#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/LootTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Ecs::Tutorial::House {

using Duderos::Tutorial::ITutorialStep;

// The two shelves, their search actions and the crate window the search opens.
struct HouseShelves {
    static inline const std::string First = "HouseOne.GroundFloor.Storage.table01";
    static inline const std::string FirstAction = "HouseOne.GroundFloor.Storage.table01#SearchShelf";
    static inline const std::string Second = "HouseOne.GroundFloor.Storage.Crate_Storage";
    static inline const std::string SecondAction = "HouseOne.GroundFloor.Storage.Crate_Storage#SearchShelf";
    static inline const std::string CrateWindow = "Root.Crate";
};

// To the storage's crate.
class HouseGoToSecondShelfTutorialStep final : public Duderos::Tutorial::AGotoTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 90;
    static inline const std::string StepId = "HouseGoToSecondShelf";

    using AGotoTutorialStep::AGotoTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& Name() const override { return HouseShelves::Second; }
    const std::string& ActionName() const override { return HouseShelves::SecondAction; }
    const std::string& DuderoElementName() const override { return HouseShelves::CrateWindow; }
};

// The storage's crate opened.
class HouseOpenSecondShelfTutorialStep final : public Duderos::Tutorial::AOpenTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 100;
    static inline const std::string StepId = "HouseOpenSecondShelf";

    using AOpenTutorialStep::AOpenTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& Name() const override { return HouseShelves::Second; }
    const std::string& ActionName() const override { return HouseShelves::SecondAction; }
    const std::string& DuderoElementName() const override { return HouseShelves::CrateWindow; }
    bool IsLinkStructure() const override { return true; }
};

// The storage's crate emptied.
class HousePickUpAllSecondShelfTutorialStep final : public Duderos::Tutorial::ACratePickUpAllTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 110;
    static inline const std::string StepId = "HousePickUpAllSecondShelf";

    using ACratePickUpAllTutorialStep::ACratePickUpAllTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& Name() const override { return HouseShelves::Second; }
};

// To the storage's table.
class HouseGoToFirstShelfTutorialStep final : public Duderos::Tutorial::AGotoTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 3030;
    static inline const std::string StepId = "HouseGoToFirstShelf";

    using AGotoTutorialStep::AGotoTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& Name() const override { return HouseShelves::First; }
    const std::string& ActionName() const override { return HouseShelves::FirstAction; }
    const std::string& DuderoElementName() const override { return HouseShelves::CrateWindow; }
};

// The storage's table opened.
class HouseOpenFirstShelfTutorialStep final : public Duderos::Tutorial::AOpenTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 3040;
    static inline const std::string StepId = "HouseOpenFirstShelf";

    using AOpenTutorialStep::AOpenTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& Name() const override { return HouseShelves::First; }
    const std::string& ActionName() const override { return HouseShelves::FirstAction; }
    const std::string& DuderoElementName() const override { return HouseShelves::CrateWindow; }
    bool IsLinkStructure() const override { return true; }
};

// The table searched for the items of the step's search list, with windows over the HUD allowed.
class HousePickUpAllFirstShelfTutorialStep final : public Interfaces::ASearchLootTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 3050;
    static inline const std::string StepId = "HousePickUpAllFirstShelf";

    using ASearchLootTutorialStep::ASearchLootTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    bool FailAtNotHud() const override { return false; }
};

} // namespace Ecs::Tutorial::House
