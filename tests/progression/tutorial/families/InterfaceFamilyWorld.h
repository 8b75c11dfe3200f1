/*
 * Gives tutorial steps a world in which they can open windows, switch input and read time, while
 * the calls they make are kept for checking. The window and input wrappers first write a line to
 * one shared log and then pass the call on, so an entry shows the camera as it stood before that
 * call took effect. The log reads the camera from the base world's structures, which ties the
 * lifetimes of world, log and wrappers together. Each step class derives from one family class,
 * takes over its constructors and answers its virtual questions from fields or constants. A test
 * changes those fields on a built step before running it.
 */
#pragma once

// The interface families' world: elements, actions and structures by name, a real-time clock the
// test moves, the input switch the scenes bind, and a window opener that writes down what it was
// asked; one log shows the order in which a camera shot changes them. The test-only concrete steps
// carry their properties as plain fields.

#include "FamilyWorld.h"

#include "creatures/keys/ViewReferences.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/Time.h"
#include "progression/tutorial/families/CameraTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/simpleui/InputModule.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tests::TutorialFamilies {

// The opener and the input switch write each call into one log, with whether a camera is active
// (and aimed) at that moment, so a test reads the order of a shot's effects.
class ShotLog {
public:
    // Keeps a reference, so the structure context must outlive the log. In the world below it
    // comes from the base class, which is built before the log and destroyed after it.
    explicit ShotLog(StructureContext& structures) : _structures(structures) {}
    // The camera is looked up anew on each write, so the suffix tells its state at that moment.
    // With an aimed camera active, "root" becomes "root (camera on, aimed)"; with none active it
    // becomes "root (camera off)". The null test has to come first, because the target is asked
    // through the same pointer.
    void Write(const std::string& what) {
        const StructureEntity* camera = _structures.activeCameraEntity();
        lines.push_back(what + (camera == nullptr           ? " (camera off)"
                                : camera->hasCameraTarget() ? " (camera on, aimed)"
                                                            : " (camera on)"));
    }
    // Entries stand in call order and are public so that a test can compare the whole list.
    // Changing a suffix or a verb changes the text such comparisons rely on.
    std::vector<std::string> lines;

private:
    StructureContext& _structures;
};

// Splits each call in two: the log gets a readable line for ordering, and the recorder gets the
// full call with its type, argument and open type. The open type and the argument's content never
// reach the log, so a test that cares about them has to look at the recorder.
class LoggingWindowOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    explicit LoggingWindowOpener(ShotLog& log) : _log(log) {}
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        // The two movie-mode windows get fixed short labels, while other windows are logged under
        // their own type name. The log line is written before the call is passed on, so the entry
        // cannot reflect changes made by the recorder.
        _log.Write(type.Is<Ui::MovieModeWindow>()           ? "open MovieMode"
                   : type.Is<Ui::MovieModeNonPauseWindow>() ? "open MovieModeNonPause"
                                                            : "open " + type.Name());
        recorded.OpenWindow(type, openType);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        // This overload has no movie-mode labels: the type's own name is used for those windows
        // too, and the ending marks that an argument came along.
        _log.Write("open " + type.Name() + " with an argument");
        // The argument is moved into the recorder and must not be read after this line; logging
        // above needs only the type.
        recorded.OpenWindow(type, std::move(argument), openType);
    }
    void RootWindow() override {
        _log.Write("root");
        recorded.RootWindow();
    }
    void BackWindow() override {
        _log.Write("back");
        recorded.BackWindow();
    }
    // Public because tests read the recorded calls from here. Calls made on it directly would
    // bypass the log.
    Support::Windows::RecordingWindowOpener recorded;

private:
    ShotLog& _log;
};

// The scene's input switch, with each write logged.
class LoggingInput final : public Imra::SimpleUi::IInputModule {
public:
    // Both references are only borrowed. The wrapped switch keeps the real state, and this class
    // holds no flag of its own that could drift from it.
    LoggingInput(Imra::SimpleUi::IInputModule& input, ShotLog& log) : _input(input), _log(log) {}
    // Reads pass straight through and leave no entry, so a step may poll the switch without
    // disturbing the logged order.
    bool IsEnabled() const override { return _input.IsEnabled(); }
    // A write is logged even when it repeats the current value: switching off twice gives two
    // "input off" entries. Logging comes before forwarding, as in the window opener.
    void IsEnabled(bool value) override {
        _log.Write(value ? "input on" : "input off");
        _input.IsEnabled(value);
    }

private:
    Imra::SimpleUi::IInputModule& _input;
    ShotLog& _log;
};

// A step under test should be given the wrappers, input and windows, and not sceneInput, since a
// write made straight to sceneInput changes the state without an entry in the log.
class InterfaceFamilyWorld : public FamilyWorld {
public:
    // The clock starts at 100 seconds rather than zero. This runs in the constructor body, when
    // the time member already exists.
    InterfaceFamilyWorld() { time.SetRealtimeSinceStartup(100.0); }

    // A camera structure of the plan.
    StructureEntity& Camera(const std::string& name) { return Structure(name); }
    // An action of that name, on a structure of its own that no step looks at.
    ActionsEntity& NamedAction(const std::string& name) { return Action(name, Structure(name + ".Holder")); }
    // Moves only the real-time clock and runs no step. From the start, Seconds(2.5) brings it to
    // 102.5; the test must then execute the step itself to see the effect.
    void Seconds(double seconds) { time.AdvanceRealtime(seconds); }
    // Asks the wrapped module directly, which gives the same answer as the wrapper because writes
    // are forwarded to it.
    bool IsInputEnabled() const { return sceneInput.IsEnabled(); }

    // Members are built in the order they are declared, and the later ones hold on to earlier
    // ones: the input module needs the canvases, the logging input needs the module and the log,
    // and the window opener needs the log. Moving a member above one it uses would hand it an
    // object not yet built.
    Platform::Engine::EngineTime time;
    Ecs::CanvasProvider canvases;
    Imra::SimpleUi::InputModule sceneInput{Imra::SimpleUi::InputModuleNeeds{canvases}};
    ShotLog shots{structures};
    LoggingInput input{sceneInput, shots};
    LoggingWindowOpener windows{shots};
};

// --- test-only concrete steps, one per family ---

class OpenStep final : public Ecs::Duderos::Tutorial::AOpenTutorialStep {
public:
    using AOpenTutorialStep::AOpenTutorialStep;
    std::int32_t Index() const override { return 3040; }
    // Returns a reference to the field, here and in the steps below, so a later change to the
    // field shows at the next call, and the reference is good only while the step lives. The
    // fields are initialised after the family's constructor has run, so that constructor cannot
    // read them.
    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::string& ActionName() const override { return actionName; }
    const std::string& DuderoElementName() const override { return element; }
    bool IsLinkStructure() const override { return isLinkStructure; }

    std::string id = "Open";
    std::string name = "Shelf_1";
    // The text before the # repeats the structure name above, so a test that renames one will
    // usually want to rename the other.
    std::string actionName = "Shelf_1#Open";
    std::string element = "Root.Crate";
    bool isLinkStructure = true;
};

// Structure and action are separate fields, so a test can pair an existing structure with an
// action that is absent, or the other way round.
class UseStep final : public Ecs::Tutorial::AUseStructureTutorialStep {
public:
    using AUseStructureTutorialStep::AUseStructureTutorialStep;
    std::int32_t Index() const override { return 1020; }
    const std::string& Id() const override { return id; }
    const std::string& LootStructure() const override { return structure; }
    const std::string& LootAction() const override { return action; }
    const std::string& DuderoElement() const override { return element; }

    std::string id = "Use";
    std::string structure = "Weapons";
    std::string action = "Weapons#Take";
    std::string element;
};

// Left open for derivation, unlike the other steps here, because the step below builds on it.
class SelectStep : public Ecs::Duderos::Tutorial::ASelectUiElementTutorialStep {
public:
    using ASelectUiElementTutorialStep::ASelectUiElementTutorialStep;
    std::int32_t Index() const override { return 4040; }
    const std::string& Id() const override { return id; }
    const std::string& Target() const override { return target; }
    // A null pointer means that the step has no window. Clearing hasWindow is enough for that; the
    // window text stays as it is and returns when the flag is set again.
    const std::string* Window() const override { return hasWindow ? &window : nullptr; }

    std::string id = "Select";
    std::string target = "Root.Map.Location.Base";
    std::string window = "Root.Map";
    bool hasWindow = true;
};

// A member as the chapters write them: its own success first, then the family's rule.
class SelectedTargetStep final : public SelectStep {
public:
    using SelectStep::SelectStep;
    Ecs::Duderos::EPathProcessResult Execute() override {
        // An element that is missing or not selected falls through to the family's rule. The null
        // test must precede isSelected, as the target may not exist yet. When the target is
        // selected, the family's Execute does not run at all.
        const DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, target);
        if (element != nullptr && element->isSelected()) return Ecs::Duderos::EPathProcessResult::Success;
        return SelectStep::Execute();
    }
};

// Element and window are given as two separate texts. The element's path begins with the window's,
// Root.Hud, and nothing here derives one from the other.
class DuderoSelectStep final : public Ecs::Tutorial::Interfaces::ADuderoSelectTutorialStep {
public:
    using ADuderoSelectTutorialStep::ADuderoSelectTutorialStep;
    std::int32_t Index() const override { return 1030; }
    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::string& Window() const override { return window; }

    std::string id = "SelectCrouch";
    std::string name = "Root.Hud.ActionsHudPanel.CrouchAction";
    std::string window = "Root.Hud";
};

// The index stands twice, in Index() and as the row's first value, 3080 in both. They have to be
// changed together.
class ClosePanelStep final : public Ecs::Duderos::Tutorial::AClosePanelTutorialStep {
public:
    using AClosePanelTutorialStep::AClosePanelTutorialStep;
    std::int32_t Index() const override { return 3080; }
    const Ecs::Duderos::Tutorial::StepRow& Row() const override { return row; }
    const std::string& OpenOrClosedPanel() const override { return panel; }
    bool IsWaitOpen() const override { return isWaitOpen; }

    Ecs::Duderos::Tutorial::StepRow row{3080, "ClosePanel", "Root.Dialogue.Panel.CloseButton"};
    std::string panel = "Root.Dialogue";
    // Set to false to try the opposite wait; the class after this one leaves the question to the
    // family.
    bool isWaitOpen = true;
};

// The family's own default: waiting for the panel to open.
class DefaultClosePanelStep final : public Ecs::Duderos::Tutorial::AClosePanelTutorialStep {
public:
    using AClosePanelTutorialStep::AClosePanelTutorialStep;
    std::int32_t Index() const override { return 376; }
    const Ecs::Duderos::Tutorial::StepRow& Row() const override { return row; }
    // No IsWaitOpen override belongs in this class: adding one would replace the very default it
    // exists to exercise.
    const std::string& OpenOrClosedPanel() const override { return panel; }

    Ecs::Duderos::Tutorial::StepRow row{376, "ClosePanel", "Root.Craft.ClosePanel.CloseButton"};
    std::string panel = "Root.Craft";
};

// The family asks this step for no window or action of its own, so index and id are enough to make
// it concrete.
class WaitHudStep final : public Ecs::Duderos::Tutorial::AWaitOpenHudTutorialStep {
public:
    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;
    std::int32_t Index() const override { return 1010; }
    const std::string& Id() const override { return id; }
    std::string id = "WaitHud";
};

class WaitWindowStep final : public Ecs::Duderos::Tutorial::AWaitOpenWindowTutorialStep {
public:
    using AWaitOpenWindowTutorialStep::AWaitOpenWindowTutorialStep;
    std::int32_t Index() const override { return 3070; }
    const std::string& Id() const override { return id; }
    const std::string& Window() const override { return window; }
    const std::string& Action() const override { return action; }

    std::string id = "WaitWindow";
    std::string window = "Root.Dialogue";
    // To have this action in the world, a test can call NamedAction("Dog#Quest"), which puts it on
    // a structure named "Dog#Quest.Holder".
    std::string action = "Dog#Quest";
};

class WaitWindowWithActionsStep final : public Ecs::Duderos::Tutorial::AWaitOpenWindowWithActionsTutorialStep {
public:
    using AWaitOpenWindowWithActionsTutorialStep::AWaitOpenWindowWithActionsTutorialStep;
    std::int32_t Index() const override { return 9060; }
    const std::string& Id() const override { return id; }
    const std::string& Window() const override { return window; }
    // The span is a view into the vector, not a copy. Adding or removing names while a caller
    // still holds the span can leave it pointing at freed memory, so set the list before running
    // the step.
    std::span<const std::string> Actions() const override { return actions; }

    std::string id = "WaitPetInventory";
    std::string window = "Root.Pet.InventoryPanel";
    std::vector<std::string> actions = {"Dog#Pet", "Dog#Quest"};
};

class WaitWindowWithRadiusStep final : public Ecs::Duderos::Tutorial::AWaitOpenWindowWithRadiusTutorialStep {
public:
    using AWaitOpenWindowWithRadiusTutorialStep::AWaitOpenWindowWithRadiusTutorialStep;
    std::int32_t Index() const override { return 1; }
    const std::string& Id() const override { return id; }
    const std::string& Window() const override { return window; }
    Platform::Vector3 Position() const override { return position; }
    // The setter writes the same field the getter returns, so a position given through the
    // family's interface and one assigned by the test are the same thing. The radius has no such
    // setter and stays 2.
    void Position(const Platform::Vector3& value) override { position = value; }
    float Radius() const override { return 2.0f; }

    std::string id = "WaitWindowNear";
    std::string window = "Root.Station";
    Platform::Vector3 position{};
};

class PauseStep final : public Ecs::Duderos::Tutorial::APauseTutorialStep {
public:
    using APauseTutorialStep::APauseTutorialStep;
    // Index and id are read from the row, so editing the row is enough and the three answers
    // cannot disagree.
    std::int32_t Index() const override { return row.index; }
    const std::string& Id() const override { return row.id; }
    const Ecs::Duderos::Tutorial::StepRow& Row() const override { return row; }

    Ecs::Duderos::Tutorial::StepRow row{40, "Pause", {}, {}, 1.0f};
};

class CameraStep final : public Ecs::Tutorial::Interfaces::AActivateCameraTutorialStep {
public:
    using AActivateCameraTutorialStep::AActivateCameraTutorialStep;
    std::int32_t Index() const override { return 2030; }
    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    float Amount() const override { return amount; }
    bool IsMovieMode() const override { return isMovieMode; }
    bool _pauseEnemies() const override { return pauseEnemies; }
    Ecs::Games::TransformRef Target() const override { return target; }

    std::string id = "GateCamera";
    std::string name = "Outdoor.GateCamera";
    // 2.5 has an exact binary form, so adding it to the starting 100.0 gives exactly 102.5,
    // without rounding at the edge of the wait.
    float amount = 2.5f;
    bool isMovieMode = true;
    bool pauseEnemies = true;
    // Starts as a default-made reference; a test that wants an aimed shot assigns a transform
    // before entering the step.
    Ecs::Games::TransformRef target;
};

// The family's own default: the creatures pause under the bars.
class DefaultCameraStep final : public Ecs::Tutorial::Interfaces::AActivateCameraTutorialStep {
public:
    using AActivateCameraTutorialStep::AActivateCameraTutorialStep;
    std::int32_t Index() const override { return 3024; }
    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    // Amount, movie mode and target are constants here, so tests cannot vary them; _pauseEnemies
    // is left out so that the family's answer applies.
    float Amount() const override { return 1.0f; }
    bool IsMovieMode() const override { return true; }
    Ecs::Games::TransformRef Target() const override { return {}; }

    std::string id = "EllieCamera";
    // The same camera name as in the step above, so one Camera("Outdoor.GateCamera") call serves
    // tests of both.
    std::string name = "Outdoor.GateCamera";
};

// Takes its length from Pause() instead of Amount(), and supplies neither a target nor a
// movie-mode answer.
class CameraByTimeStep final : public Ecs::Duderos::Tutorial::AActivateCameraByTimeTutorialStep {
public:
    using AActivateCameraByTimeTutorialStep::AActivateCameraByTimeTutorialStep;
    std::int32_t Index() const override { return 30; }
    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    float Pause() const override { return pause; }
    bool _pauseEnemies() const override { return pauseEnemies; }

    std::string id = "FirstCamera";
    std::string name = "Outdoor.FirstCamera";
    float pause = 3.0f;
    bool pauseEnemies = true;
};

// Carries only an id and the name to wait for; the signal itself has to come from the test.
class WaitSignalStep final : public Ecs::Tutorial::Interfaces::AWaitSignalTutorialStep {
public:
    using AWaitSignalTutorialStep::AWaitSignalTutorialStep;
    std::int32_t Index() const override { return 1; }
    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }

    std::string id = "WaitSignal";
    std::string name = "Outdoor.Generator";
};

} // namespace Tests::TutorialFamilies
