#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizationData.h"

namespace Zelk::Localization {

class ILocalizationAtlasProvider {
public:
    virtual ~ILocalizationAtlasProvider() = default;
    // The font to draw texts in; none until the first load completes.
    virtual const Platform::Ui::FontRef& Current() const = 0;
};

// What LocalizationAtlasProvider keeps.
struct LocalizationAtlasProviderNeeds {
    const LocalizationData& _data;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// The font groups and the current font. A change within the chosen group loads nothing; a change
// to another group loads that group's font. The font stays resident while it is Current: the
// provider holds it, not the load handle.
class LocalizationAtlasProvider final : public ILocalizationAtlasProvider,
                                        public IInternalLocalizationChangedListener,
                                        private Platform::Di::Keeps<LocalizationAtlasProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocalizationAtlasProvider, IInternalLocalizationChangedListener>;

    explicit LocalizationAtlasProvider(const LocalizationAtlasProviderNeeds& needs)
        : Keeps(needs), _atlases(needs._data.Atlases()) {}

    const Platform::Ui::FontRef& Current() const override { return _font; }

    // Fails with "Can't find atlas for '{0}'." when no group lists the language, and with the load's
    // error when the font can't be had; either way the group and the font stay as they were. A load
    // that completes after another group was chosen is let go without touching the font.
    Platform::Tasks::Task<> OnLocalizationChanged(Language language) override;

private:
    const std::vector<TextAtlasElement>& _atlases;
    // The group asked for last, and the group whose font is Current.
    const TextAtlasElement* _chosen = nullptr;
    const TextAtlasElement* _current = nullptr;
    Platform::Ui::FontRef _font;
};

} // namespace Zelk::Localization
