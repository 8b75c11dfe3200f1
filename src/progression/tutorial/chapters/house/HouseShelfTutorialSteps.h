#pragma once

// The House chapter's shelves: the storage's table searched for planks and cloth, and the crate of
// the storage, whose three steps no step list reaches.

#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/LootTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <cstdint>
#include <string>

namespace Ecs::Tutorial::House {

// The steps below, one row each.
inline const StepRow HouseGoToSecondShelfRow{90, "HouseGoToSecondShelf"};
inline const StepRow HouseOpenSecondShelfRow{100, "HouseOpenSecondShelf"};
inline const StepRow HousePickUpAllSecondShelfRow{110, "HousePickUpAllSecondShelf"};
inline const StepRow HouseGoToFirstShelfRow{3030, "HouseGoToFirstShelf"};
inline const StepRow HouseOpenFirstShelfRow{3040, "HouseOpenFirstShelf"};
inline const StepRow HousePickUpAllFirstShelfRow{3050, "HousePickUpAllFirstShelf"};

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
class HouseGoToSecondShelfTutorialStep final
    : public ARowStep<Duderos::Tutorial::AGotoTutorialStep, HouseGoToSecondShelfRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const std::string& Name() const override { return HouseShelves::Second; }
    const std::string& ActionName() const override { return HouseShelves::SecondAction; }
    const std::string& DuderoElementName() const override { return HouseShelves::CrateWindow; }
};

// The storage's crate opened.
class HouseOpenSecondShelfTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenTutorialStep, HouseOpenSecondShelfRow> {
public:
    using ARowStep::ARowStep;

    const std::string& Name() const override { return HouseShelves::Second; }
    const std::string& ActionName() const override { return HouseShelves::SecondAction; }
    const std::string& DuderoElementName() const override { return HouseShelves::CrateWindow; }
    bool IsLinkStructure() const override { return true; }
};

// The storage's crate emptied.
class HousePickUpAllSecondShelfTutorialStep final
    : public ARowStep<Duderos::Tutorial::ACratePickUpAllTutorialStep, HousePickUpAllSecondShelfRow> {
public:
    using ARowStep::ARowStep;

    const std::string& Name() const override { return HouseShelves::Second; }
};

// To the storage's table.
class HouseGoToFirstShelfTutorialStep final
    : public ARowStep<Duderos::Tutorial::AGotoTutorialStep, HouseGoToFirstShelfRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const std::string& Name() const override { return HouseShelves::First; }
    const std::string& ActionName() const override { return HouseShelves::FirstAction; }
    const std::string& DuderoElementName() const override { return HouseShelves::CrateWindow; }
};

// The storage's table opened.
class HouseOpenFirstShelfTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenTutorialStep, HouseOpenFirstShelfRow> {
public:
    using ARowStep::ARowStep;

    const std::string& Name() const override { return HouseShelves::First; }
    const std::string& ActionName() const override { return HouseShelves::FirstAction; }
    const std::string& DuderoElementName() const override { return HouseShelves::CrateWindow; }
    bool IsLinkStructure() const override { return true; }
};

// The table searched for the items of the step's search list, with windows over the HUD allowed.
class HousePickUpAllFirstShelfTutorialStep final
    : public ARowStep<Interfaces::ASearchLootTutorialStep, HousePickUpAllFirstShelfRow> {
public:
    using ARowStep::ARowStep;

    bool FailAtNotHud() const override { return false; }
};

} // namespace Ecs::Tutorial::House
