#pragma once

// The step families that teach the interface's elements: open a structure by its action button,
// use a structure until it signals, point at an element inside a window, press an element of an
// open window, and wait until a panel opens or closes.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/StepRow.h"

#include <string>
#include <vector>

namespace Ecs::Duderos::Tutorial {

// What AOpenTutorialStep keeps.
struct AOpenTutorialStepNeeds {
    ::DuderoContext& _dudero;
    ::ActionsContext& _actions;
};

// Open a structure (a shelf, a tent) by its action button: done once the window is shown (for
// that structure, when the step asks), failed once the structure's action left the screen.
class AOpenTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AOpenTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    // The structure whose window must open.
    virtual const std::string& Name() const = 0;
    // The structure's action that opens it.
    virtual const std::string& ActionName() const = 0;
    // The window's element.
    virtual const std::string& DuderoElementName() const = 0;
    // Whether the window must have been opened for the structure Name.
    virtual bool IsLinkStructure() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What ASelectUiElementTutorialStep keeps.
struct ASelectUiElementTutorialStepNeeds {
    ::DuderoContext& _dudero;
};

// Point at an element inside a window. The family only waits, and fails once its window closed:
// each concrete step tests its own success first and falls back on this Execute.
class ASelectUiElementTutorialStep : public ITutorialStep,
                                     protected Platform::Di::Keeps<ASelectUiElementTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    virtual const std::string& Target() const = 0;
    // The window the element lies in; null waits without a window.
    virtual const std::string* Window() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
    std::vector<std::string> PointsAt() const override { return {Target()}; }
};

// What AClosePanelTutorialStep keeps.
struct AClosePanelTutorialStepNeeds {
    ::DuderoContext& _dudero;
};

// Wait until a panel opens (IsWaitOpen) or closes, the pointer kept on its close button.
class AClosePanelTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AClosePanelTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string DefaultId = "ClosePanel";

    using Keeps::Keeps;

    const std::string& Id() const override { return DefaultId; }
    virtual const std::string& OpenOrClosedPanel() const = 0;
    // The step's row: its target is the close button.
    virtual const StepRow& Row() const = 0;
    // The button the path points at; null (a row without a target) points at nothing.
    const std::string* CloseButton() const { return Row().target.empty() ? nullptr : &Row().target; }
    virtual bool IsWaitOpen() const { return true; }

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    bool HasCloseButton() const;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial {

// What AUseStructureTutorialStep keeps.
struct AUseStructureTutorialStepNeeds {
    ::StructureContext& _structures;
    ::ActionsContext& _actions;
    ::DuderoContext& _dudero;
};

// Use a structure until it signals: done once its signal is on, failed once its action is hidden
// or off the screen.
class AUseStructureTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                  protected Platform::Di::Keeps<AUseStructureTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    virtual const std::string& LootStructure() const = 0;
    virtual const std::string& LootAction() const = 0;
    // The element to point at; empty points at none.
    virtual const std::string& DuderoElement() const = 0;
    Duderos::EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial

namespace Ecs::Tutorial::Interfaces {

// What ADuderoSelectTutorialStep keeps.
struct ADuderoSelectTutorialStepNeeds {
    ::DuderoContext& _dudero;
};

// Press an element of an open window: done while it is held, failed once the window or the
// element is gone.
class ADuderoSelectTutorialStep : public Duderos::Tutorial::ITutorialStep,
                                  protected Platform::Di::Keeps<ADuderoSelectTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;

    using Keeps::Keeps;

    virtual const std::string& Name() const = 0;
    virtual const std::string& Window() const = 0;

    void Enter() override;
    void Exit() override;
    Duderos::EPathProcessResult Execute() override;
    std::vector<std::string> PointsAt() const override { return {Name()}; }
};

} // namespace Ecs::Tutorial::Interfaces
