#pragma once

// Hand-wired: recording first-run and load processors stand in for the rest of the cycle's rows.

// A location's scene for the save cycle: the structure, map and Shared contexts with the player at
// the shore, its map point and outdoor structure, a store in memory, the record's providers, the
// persistent structures' save and load processors and recording first-run and load processors.
//
// The scene is wired once in the save cycle's fixture library; this header names only what tests
// reach, so a test includes the scene and what it checks.

#include "ecs/Map/MapFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/engine/SceneObject.h"

#include <nlohmann/json_fwd.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class LogCapture;
}
namespace Shared {
class MapContextProvider;
class SharedContextProvider;
} // namespace Shared
namespace Support::Engine {
class HeadlessEngine;
}
namespace Support::Persistence {
class MemoryDataService;
}
namespace Saves {
class LocationMapSaveDataProvider;
class StructuresLocationLoadProcessor;
} // namespace Saves
namespace Ecs::Structures {
class IStructureBehaviour;
class PassSignalToReceiverSystem;
} // namespace Ecs::Structures

namespace LocationCycleTests {

struct Calls {
    std::vector<std::string> log;
};

class Bridge final : public Saves::ISaveBridge {
public:
    void Save(bool force) override { forced.push_back(force); }
    std::vector<bool> forced;
};

class Loader final : public Saves::ILocationLoadProcessor {
public:
    Loader(Calls& calls, std::string name, bool fails = false) : _calls(calls), _name(std::move(name)), _fails(fails) {}
    void Load(const Saves::LocationSave& save) override;

private:
    Calls& _calls;
    std::string _name;
    bool _fails;
};

struct Cycle : ::testing::Test {
    static constexpr const char* Location = "Location.Shore";

    Cycle();
    ~Cycle() override;

    Saves::SaveLocationSystem MakeSystem(std::vector<Saves::ILocationLoadProcessor*> loads);

    // Frames after the plan is built, each one Execute.
    static void Frames(Saves::SaveLocationSystem& system, int count);

    Saves::LocationSave Stored();

    template <typename T>
    T& Make(const std::string& name) {
        return Object(name).AddBehaviour<T>();
    }
    // A new object in the scene.
    Platform::Engine::SceneObject& Object(const std::string& name);

    StructureEntity& Link(Ecs::Structures::IStructureBehaviour& behaviour);

    // The signal system's pass, as a frame makes it.
    void Signals();

    // A save pass of the persistent structures, stored through the provider.
    void SavePass();

    // A stored text record read with its keys in their written order.
    static nlohmann::ordered_json ParseOrdered(const std::string& text);

    Calls calls;
    Bridge bridge;
    Loader loadA{calls, "A"};
    Loader loadB{calls, "B"};
    std::vector<Saves::ILocationMapSaveProcessor*> mapSaves;

private:
    // The contexts, the engine, the store, the providers and the processors, in the order they
    // refer to each other.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    StructureContext& structures;
    MapContext& map;
    ::Shared::MapContextProvider& mapContext;
    SharedContext& shared;
    Support::Engine::HeadlessEngine& engine;
    ::Shared::SharedContextProvider& sharedProvider;
    Support::Persistence::MemoryDataService& data;
    Saves::LocationMapSaveDataProvider& mapProvider;
    Saves::LocationSaveDataProvider& provider;
    MapEntity& point;
    StructureEntity& outdoor;
    Saves::StructuresLocationLoadProcessor& structureLoads;
    Platform::LogCapture& logs;

private:
    // The signal system, made and ended where its header is read; it goes before the contexts it
    // watches.
    struct EndSignals {
        void operator()(Ecs::Structures::PassSignalToReceiverSystem* signals) const;
    };
    using SignalsPtr = std::unique_ptr<Ecs::Structures::PassSignalToReceiverSystem, EndSignals>;
    static SignalsPtr MakeSignals(StructureContext& structures);
    SignalsPtr _signals;
};

} // namespace LocationCycleTests
