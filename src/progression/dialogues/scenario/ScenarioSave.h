#pragma once

// The record "ScenarioSave": the ids of the one-time scenarios that have reached their active
// phase, in order, so a restart does not run them again. Loaded once at project start, written at
// every save.

#include "persistence/dataservice/IBinarySerializableObject.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SharedContext;

namespace Ecs::Scenario {

// Version byte, a 16-bit count, then each id as a 32-bit byte count and its UTF-8 bytes.
class ScenarioSave final : public Zelk::DataService::IBinarySerializableObject {
public:
    static constexpr const char* Key = "ScenarioSave";
    static constexpr std::uint8_t Version = 2;
    // The most ids the 16-bit count can say.
    static constexpr std::size_t MaxCount = 65535;

    std::vector<std::string> Scenarios;

    // Past MaxCount ids, the first MaxCount are written, with one error naming the record.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    // Any version byte is read the same way; bytes that end early throw.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

// What ScenarioSaveProcessor keeps.
struct ScenarioSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
};

class ScenarioSaveProcessor final : public ::Saves::ASaveProcess,
                                    private Platform::Di::Keeps<ScenarioSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 1000;
    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    ScenarioSaveProcessor(const ScenarioSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<ScenarioSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;
};

// What ScenarioLoadProcessor keeps.
struct ScenarioLoadProcessorNeeds {
    SharedContext& _shared;
    Zelk::DataService::IDataService& _dataService;
};

// Sets the completed list once per run: the stored ids, or none on a first start. A record that
// cannot be read loads as none with one error, its bytes kept under "ScenarioSave.bak".
class ScenarioLoadProcessor final : public Platform::Di::IInitializable,
                                    private Platform::Di::Keeps<ScenarioLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Ecs::Scenario
