#pragma once

// The player's options: loaded once when the project container starts, written into the store
// whenever one of the settings components changes. The file write of the next save pass carries the
// record to disk.

#include "ecs/Shared/SharedContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/keys/EGraphicSetting.h"
#include "persistence/saves/settings/GameSettingsSave.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/DeviceStatus.h"
#include "services/localization/ILocalization.h"

#include <cstdint>
#include <vector>

namespace Saves {

class SettingsLoadProcessor final : public Platform::Di::IInitializable {
public:
    static constexpr std::int64_t RequiredRamForMediumSettings = 2048; // MB

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    SettingsLoadProcessor(Zelk::DataService::IDataService& dataService, SharedContext& shared,
                          Zelk::Localization::ILocalizationLanguage& language,
                          const Platform::Engine::IDeviceInfo& device)
        : _dataService(dataService), _shared(shared), _language(language), _device(device) {}

    // A stored record that cannot be read is logged and kept under its key with ".bak"; the
    // defaults stay.
    void Initialize() override;

    // Medium above the memory a device needs for it, Low otherwise.
    static Ecs::Shared::EGraphicSetting CalculateDefaultGraphicSettings(const Platform::Engine::IDeviceInfo& device);
    void SetSettings(const GameSettingsSave& save);

private:
    void ApplyJsonRecord();
    void ApplyBinaryRecord();
    // The stored language when the localization offers it, else the current one.
    std::int32_t OfferedLanguage(std::int32_t language) const;

    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
    Zelk::Localization::ILocalizationLanguage& _language;
    const Platform::Engine::IDeviceInfo& _device;
};

class SettingsSaveProcessor final {
public:
    static constexpr const char* Key = "ApplicationSettings";
    static constexpr const char* OldKey = "GameSettings";

    SettingsSaveProcessor(Zelk::DataService::IDataService& dataService, SharedContext& shared)
        : _dataService(dataService), _shared(shared) {}

    // Writes the store only; does nothing while the settings entity is not complete.
    void Save();

private:
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
};

// One store write per batch of settings changes.
class SaveSettingsSystem final : public Platform::Ecs::ReactiveSystem<SharedEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    SaveSettingsSystem(SharedContext& shared, SettingsSaveProcessor& processor);

protected:
    // A change of the frame-rate setting alone counts too: it is not asked for here.
    bool Filter(SharedEntity* entity) override {
        return entity->hasGameSettings() && entity->hasGraphicSetting() && entity->hasQuestionnaireReward();
    }
    void Execute(std::vector<SharedEntity*>& entities) override;

private:
    SettingsSaveProcessor& _processor;
};

} // namespace Saves
