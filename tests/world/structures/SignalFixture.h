/*
 * Gives signal tests a log and a set of contexts in which systems are driven by hand. A test
 * attaches recorders to scene objects, turns them into typed references with ChildRef or
 * ReceiverRef, and links a structure under the outdoor entity. When a value is passed on, a
 * recorder appends its name and that value to the list it was given. Recorders that share a list
 * also show the order in which they were told.
 */
#pragma once

// Hand-wired: contexts and recorders only; each test builds the signal systems it checks.

// A scene with the contexts signals travel through, a settable real-time clock and recorders that
// note every value they are shown.

#include "StructureFixture.h"

#include "core/ids/InstanceIdGenerator.h"
#include "core/time/Clock.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/views/AEcsBehaviour.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/signals/SignalReceivers.h"

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace StructuresTest {

// Only Time() can be moved, by setting now. The other readings stay at zero, so code timed by them
// would see no time pass.
class FakeClock final : public Ecs::IClock {
public:
    float Time() const override { return now; }
    std::int64_t Timestamp() const override { return 0; }
    double RealtimeTimestamp() const override { return 0.0; }
    std::int64_t GetTimestampWithOffset(float) const override { return 0; }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
    float now = 0.0f;
};

// Six significant digits in the default float format, which drops trailing zeros: 1.0 becomes "1"
// and 0.25 stays "0.25". The expected lines in the tests depend on this form.
inline std::string Number(double value) {
    std::ostringstream text;
    text << std::setprecision(6) << value;
    return text.str();
}

// A link of a receiver chain that notes what it was passed.
class RecordingReceiver final : public ASignalReceiverBehaviour {
public:
    RecordingReceiver(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void OnSignalChanged(double value) override { _calls.push_back(_name + " " + Number(value)); }

private:
    std::string _name;
    // Borrowed, not owned: the list must outlive the recorder.
    std::vector<std::string>& _calls;
};

// A scene view that shows signals, and the child behaviour kind that does.
class RecordingSignalView final : public Platform::Engine::ABehaviour, public ISignalReceiver {
public:
    RecordingSignalView(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void OnSignal(double value, bool isActive) override {
        // The " on" mark repeats the flag the caller handed in. It is not worked out from the
        // value here, so a wrong flag shows up in the log.
        _calls.push_back(_name + " " + Number(value) + (isActive ? " on" : ""));
    }

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

class RecordingSignalChild final : public AStructureChildBehaviour, public ISignalReceiver {
public:
    RecordingSignalChild(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    // Adds nothing to the entity: this child is reached through OnSignal alone.
    void Link(StructureEntity&, StructureContext&) override {}
    void OnSignal(double value, bool isActive) override {
        _calls.push_back(_name + " " + Number(value) + (isActive ? " on" : ""));
    }

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

class RecordingSignalListener final : public IOnSignalChangedListener {
public:
    RecordingSignalListener(std::string name, std::vector<std::string>& calls)
        : _name(std::move(name)), _calls(calls) {}
    void OnSignalChanged(StructureEntity& entity) override {
        // Reads the entity when the listener is called, so the line shows the value the structure
        // holds at that moment.
        _calls.push_back(_name + " " + Number(entity.signal().Value));
    }

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

// A structure behaviour that shows signals and holds children.
class SignalViewStructure final : public Ecs::AEcsBehaviour, public IStructureBehaviour, public ISignalReceiver {
public:
    SignalViewStructure(std::vector<StructureChildRef> children, std::vector<std::string>& calls)
        : _children(std::move(children)), _calls(calls) {}
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Props; }
    // Passes the entity to the base's own Link. The using-declaration below keeps the base's
    // overloads visible, which this override would otherwise hide.
    void Link(StructureEntity& entity) override { Ecs::AEcsBehaviour::Link(entity); }
    using Ecs::AEcsBehaviour::Link;
    void OnSignal(double value, bool isActive) override {
        _calls.push_back("structure " + Number(value) + (isActive ? " on" : ""));
    }

protected:
    void Unlink() override {}

private:
    std::vector<StructureChildRef> _children;
    std::vector<std::string>& _calls;
};

struct SignalFixture : StructureFixture {
    // The contexts added here get their entity indices before a test body can create entities in
    // them. The outdoor entity gets its id here because tests use it as the parent of structures
    // and actions.
    SignalFixture() {
        actions.InitializeEntityIndices();
        game.InitializeEntityIndices();
        commands.InitializeEntityIndices();
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    template <typename T, typename... Args>
    T& Attach(Platform::Engine::SceneObject& object, Args&&... args) {
        return object.AddBehaviour<T>(std::forward<Args>(args)...);
    }
    template <typename T>
    StructureChildRef ChildRef(T& child) {
        // The template keyword is needed because the type of Owner() depends on T. The reference
        // is typed as the base behaviour, which is what the lists of children hold.
        return child.Owner().template GetBehaviourRefTo<AStructureChildBehaviour>(child);
    }
    template <typename T>
    SignalReceiverRef ReceiverRef(T& receiver) {
        return receiver.Owner().template GetBehaviourRefTo<ASignalReceiverBehaviour>(receiver);
    }
    // The structure of a behaviour on its own object under the outdoor.
    StructureEntity& Link(IStructureBehaviour& behaviour) {
        return StructureContextExtension::Create(structures, behaviour, outdoor);
    }

    ActionsContext actions;
    GameContext game;
    CommandContext commands;
    FakeClock clock;
    // Created from the base fixture's structures context, which is already built when this member
    // is initialised.
    StructureEntity& outdoor = *structures.CreateEntity();
};

} // namespace StructuresTest
