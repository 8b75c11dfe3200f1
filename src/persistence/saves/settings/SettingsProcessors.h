#pragma once

// The player's options: loaded once when the project container starts, written into the store
// whenever one of the settings components changes. The file write of the next save pass carries the
// record to disk.

#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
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

// What SettingsLoadProcessor keeps.
struct SettingsLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
    Zelk::Localization::ILocalizationLanguage& _language;
    const Platform::Engine::IDeviceInfo& _device;
};

class SettingsLoadProcessor final : public Platform::Di::IInitializable,
                                    private Platform::Di::Keeps<SettingsLoadProcessorNeeds> {
public:
    static constexpr std::int64_t RequiredRamForMediumSettings = 2048; // MB

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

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
};

// What SettingsSaveProcessor keeps.
struct SettingsSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
};

class SettingsSaveProcessor final : private Platform::Di::Keeps<SettingsSaveProcessorNeeds> {
public:
    static constexpr const char* Key = "ApplicationSettings";
    static constexpr const char* OldKey = "GameSettings";

    using Keeps::Keeps;

    // Writes the store only; does nothing while the settings entity is not complete.
    void Save();
};

// What SaveSettingsSystem keeps.
struct SaveSettingsSystemNeeds {
    SettingsSaveProcessor& _processor;
};

// One store write per batch of settings changes.
class SaveSettingsSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                 private Platform::Di::Keeps<SaveSettingsSystemNeeds> {
public:
    SaveSettingsSystem(const SaveSettingsSystemNeeds& needs, SharedContext& shared);

protected:
    // A change of the frame-rate setting alone counts too: it is not asked for here.
    bool Filter(SharedEntity* entity) override {
        return entity->hasGameSettings() && entity->hasGraphicSetting() && entity->hasQuestionnaireReward();
    }
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Saves
