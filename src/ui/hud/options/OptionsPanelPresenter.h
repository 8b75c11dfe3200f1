/*
 * Holds the options window's current state as observable properties plus one event, and has no
 * logic of its own. A writer changes a property, and whoever watches it reacts, so neither side
 * has to call the other. Dispose ends the life of the whole set together.
 */
#pragma once

#include "persistence/saves/keys/EFpsSetting.h"
#include "persistence/saves/keys/EGraphicSetting.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <string>

namespace Ui::Windows {

// The options window's values, written by its model and shown by its panel.
class OptionsPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> VisibleSaveProgress;
    Dudero::MutableProperty<bool> VisibleDisconnectAccount;
    Dudero::MutableProperty<bool> SoundEnabled;
    Dudero::MutableProperty<bool> MusicEnabled;
    Dudero::MutableProperty<std::string> UserId;
    Dudero::MutableProperty<std::string> Language;
    Dudero::MutableProperty<Ecs::Shared::EGraphicSetting> Quality;
    // Given its starting value explicitly, unlike Quality, which begins at whatever the property's
    // own default is.
    Dudero::MutableProperty<Ecs::Shared::EFpsSetting> Fps{Ecs::Shared::EFpsSetting::Default};
    Dudero::EventProperty<> DoCopyAnimation;

    // Goes through the members by hand, so a property added above needs its own line here.
    void Dispose() override {
        VisibleSaveProgress.Dispose();
        VisibleDisconnectAccount.Dispose();
        SoundEnabled.Dispose();
        MusicEnabled.Dispose();
        UserId.Dispose();
        Language.Dispose();
        Quality.Dispose();
        Fps.Dispose();
        DoCopyAnimation.Dispose();
    }
};

} // namespace Ui::Windows
