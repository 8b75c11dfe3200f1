#pragma once

#include "platform/di/Injection.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SystemLanguage.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LanguageGroups.h"
#include "services/localization/LocalizationData.h"

namespace Zelk::Localization {

// What LanguageDetector keeps.
struct LanguageDetectorNeeds {
    const LocalizationData& _data;
    const LanguageGroups& _groups;
    Platform::Di::SignalBus& _bus;
    const Platform::Engine::DeviceLanguage& _device;
};

// The language choice: starts from the device's language (converted, then substituted until the
// build offers it) without telling anyone; every later set fires the internal change signal.
class LanguageDetector final : public ILocalizationLanguage, private Platform::Di::Keeps<LanguageDetectorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocalizationLanguage>;

    explicit LanguageDetector(const LanguageDetectorNeeds& needs);

    const std::vector<Language>& AvailableLanguages() const override { return _available; }
    Language CurrentLanguage() const override { return _currentLanguage; }
    void CurrentLanguage(Language language) override;
    std::int32_t CurrentLanguageIndex() const override;
    void SetLanguage(std::int32_t index) override;
    // Wrap around with a true modulo; with no language offered they fail as SetLanguage does.
    void NextLanguage() override { Step(1); }
    void PreviousLanguage() override { Step(-1); }

private:
    void Step(std::int32_t by);

    Language _currentLanguage;
    const std::vector<Language>& _available;
};

} // namespace Zelk::Localization
