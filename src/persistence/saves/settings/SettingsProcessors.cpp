/*
 * Moves the player's options between the settings entity and the data store. At start the loader
 * makes sure the entity exists with defaults, lays at most one stored record over it and then
 * settles on a language the localization offers. Afterwards a change to any of the four settings
 * components makes the reactive system call the save processor, which rebuilds the whole record
 * from the entity.
 */
#include "persistence/saves/settings/SettingsProcessors.h"

#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Saves {

using Ecs::Shared::EFpsSetting;
using Ecs::Shared::EGraphicSetting;
using Ecs::Shared::EQuestionnaireRewardState;

void SettingsLoadProcessor::Initialize() {
    // Both records are applied by replacing components on this entity, so it has to exist first.
    // Its values are also what remains when no record is found or readable.
    if (!_shared.hasGameSettings()) {
        SharedEntity* settings = _shared.CreateEntity();
        settings->AddGameSettings(true, true, true, _language.CurrentLanguageIndex());
        settings->AddQuestionnaireReward(EQuestionnaireRewardState::New);
        settings->AddGraphicSetting(CalculateDefaultGraphicSettings(_device));
        settings->AddFpsSetting(EFpsSetting::Default);
    }

    // The old key wins when both records exist, and the binary one is then not read in this start.
    if (_dataService.Has(SettingsSaveProcessor::OldKey)) {
        ApplyJsonRecord();
    } else if (_dataService.Has(SettingsSaveProcessor::Key)) {
        ApplyBinaryRecord();
    }

    // With nothing offered there is nothing to choose.
    if (_language.AvailableLanguages().empty()) return;
    const auto& options = _shared.gameSettings();
    const std::int32_t language = OfferedLanguage(options.Language);
    if (language != options.Language) {
        _shared.gameSettingsEntity()->ReplaceGameSettings(options.Music, options.Sound, options.Notifications,
                                                          language);
    }
    // Called even when the entity needed no correction, because a loaded record may have changed
    // the language held there.
    _language.SetLanguage(language);
}

void SettingsLoadProcessor::ApplyJsonRecord() {
    const std::string key = SettingsSaveProcessor::OldKey;
    try {
        SetSettings(_dataService.GetObject<GameSettingsSave>(key));
    } catch (const Platform::DataException& error) {
        // The old record is read once: its text moves aside and the options stay as they are.
        D::Error("[SettingsLoadProcessor] " + key + " cannot be read, the options stay as they are: " + error.what());
        _dataService.SetString(key + ".bak", _dataService.GetString(key, std::string{}));
    }
    // Runs after a good and a failed read alike: left in place, the old record would override the
    // binary one at every start.
    _dataService.Delete(key);
}

void SettingsLoadProcessor::ApplyBinaryRecord() {
    const std::string key = SettingsSaveProcessor::Key;
    // Filled apart from the entity, so a failed read returns before any option has changed.
    GameSettingsSave save;
    try {
        save = _dataService.GetBinaryObject<GameSettingsSave>(key, GameSettingsSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[SettingsLoadProcessor] " + key + " cannot be read, the options stay as they are: " + error.what());
        KeepBackup(_dataService, key);
        return;
    }
    SetSettings(save);
}

std::int32_t SettingsLoadProcessor::OfferedLanguage(std::int32_t language) const {
    // With three languages on offer and 1 current, a stored 5 gives 1; if the current index is out
    // of range too, the result is 0. Nothing is logged when the stored index equals the current
    // one.
    const auto count = static_cast<std::int64_t>(_language.AvailableLanguages().size());
    if (language >= 0 && language < count) return language;
    const std::int32_t current = _language.CurrentLanguageIndex();
    const std::int32_t fallback = current >= 0 && current < count ? current : 0;
    if (language != current) {
        D::Error("[SettingsLoadProcessor] The stored language " + std::to_string(language) +
                 " is not offered; the language stays " + std::to_string(fallback));
    }
    return fallback;
}

EGraphicSetting SettingsLoadProcessor::CalculateDefaultGraphicSettings(const Platform::Engine::IDeviceInfo& device) {
    // The comparison is strict: exactly 2048 MB still gives Low.
    return device.SystemMemoryMegabytes() > RequiredRamForMediumSettings ? EGraphicSetting::Medium
                                                                         : EGraphicSetting::Low;
}

void SettingsLoadProcessor::SetSettings(const GameSettingsSave& save) {
    SharedEntity* settings = _shared.gameSettingsEntity();
    settings->ReplaceGraphicSetting(save.Graphic);
    settings->ReplaceQuestionnaireReward(save.Reward);
    // Save does not write the notifications flag, so loading a record turns it on.
    settings->ReplaceGameSettings(save.Music, save.Sound, true, save.Language);
    settings->ReplaceFpsSetting(save.Fps);
}

void SettingsSaveProcessor::Save() {
    SharedEntity* settings = _shared.gameSettingsEntity();
    // The record is written whole, so each part must be present. The system's filter lets an
    // entity without the frame-rate component through, and this check stops it.
    if (settings == nullptr || !settings->hasGraphicSetting() || !settings->hasFpsSetting() ||
        !settings->hasQuestionnaireReward()) {
        return;
    }
    GameSettingsSave save;
    save.Sound = settings->gameSettings().Sound;
    save.Music = settings->gameSettings().Music;
    save.Language = settings->gameSettings().Language;
    save.Graphic = settings->graphicSetting().Value;
    save.Fps = settings->fpsSetting().Value;
    save.Reward = settings->questionnaireReward().State;
    _dataService.SetBinaryObject(Key, save);
}

SaveSettingsSystem::SaveSettingsSystem(const SaveSettingsSystemNeeds& needs, SharedContext& shared)
    : AReactiveSystem(shared.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {SharedComponentsLookup::GameSettings, SharedComponentsLookup::FpsSetting,
           SharedComponentsLookup::GraphicSetting, SharedComponentsLookup::QuestionnaireReward}))),
      Keeps(needs) {}

// The collected entities are ignored because Save fetches the settings entity itself.
void SaveSettingsSystem::React(std::vector<SharedEntity*>&) { _processor.Save(); }

} // namespace Saves
