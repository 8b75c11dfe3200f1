#pragma once

// The family world of a gameplay location left for the map: its exits, the walks to an exit the
// walk-to-exit button starts, the Tutorial context's leave flag, and test-only steps of the four
// families that run there and on the result screen, numbered as the chapters number theirs.

#include "FamilyWorld.h"

#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Command/CommandMatcher.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "progression/tutorial/families/MapTutorialSteps.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <cstdint>
#include <string>

namespace Tests::TutorialFamilies {

inline const std::string Hud = "Root.Hud";
inline const std::string& GoToMapButton = Ecs::Duderos::Tutorial::APressAutoGotoMapTutorialStep::GoToMapButton;
inline const std::string& GoToExitButton = Ecs::Duderos::Tutorial::APressAutoGotoMapTutorialStep::GoToExitButton;
inline const std::string& GoBaseButton =
    Ecs::Duderos::Tutorial::ALocationResultPressBaseButtonTutorialStep::GoBaseButton;

// A concrete step of a family: the family's constructor, an Index and an Id.
template <typename TFamily, std::int32_t StepIndex>
class TestStep final : public TFamily {
public:
    using TFamily::TFamily;
    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return id; }
    std::string id = "Test" + std::to_string(StepIndex);
};

using GotoMap = TestStep<Ecs::Duderos::Tutorial::AGotoMapTutorialStep, 4020>;
using GotoMapPress = TestStep<Ecs::Duderos::Tutorial::AGotoMapPressTutorialStep, 4030>;
using PressAutoGotoMap = TestStep<Ecs::Duderos::Tutorial::APressAutoGotoMapTutorialStep, 4010>;
using ResultBaseButton = TestStep<Ecs::Duderos::Tutorial::ALocationResultPressBaseButtonTutorialStep, 5010>;

struct MapFamilyWorld : FamilyWorld {
    // An exit of the location at the position.
    StructureEntity& Exit(const std::string& name, const Vector3& position) {
        return Structure(name, position, Ecs::Structures::EStructureType::Exit);
    }
    // A walk to the exit begun, as the walk-to-exit button's press begins one.
    void WalkToExit() { commands.CreateEntity()->isPlayerGoToExit(true); }

    DuderoEntity* Find(const std::string& name) { return Ecs::Duderos::DuderoContextExtensions::Find(dudero, name); }
    bool PointedAt(const std::string& name) {
        const DuderoEntity* element = Find(name);
        return element != nullptr && element->isPointAt();
    }
    bool CanExit() { return tutorialProvider.Context().isCanExit(); }

    CommandContext& commands = contexts.command();
};

} // namespace Tests::TutorialFamilies
