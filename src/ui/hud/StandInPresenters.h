#pragma once

// The name entry's presenter, which the first-session analytics subscribe to.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/popups/keys/PopupFillEnums.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/hud/entername/ChangeNameData.h"

#include <memory>
#include <string>

namespace Ui::EnterName {

// The name entry's values and events, shared by both of its windows. Disposing clears every
// listener and resets the values.
class EnterNamePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // The text in the input.
    Dudero::MutableProperty<std::string> Input;
    // The input's verdict: the text is a valid name.
    Dudero::MutableProperty<bool> IsCorrect;
    // The cancel button is shown.
    Dudero::MutableProperty<bool> IsCloseButton;
    // Localization keys.
    Dudero::MutableProperty<std::string> HeaderKey;
    Dudero::MutableProperty<std::string> DescriptionKey;
    // The input's placeholder.
    Dudero::MutableProperty<std::string> DefaultText;
    // The name at opening, returned on cancel.
    Dudero::MutableProperty<std::string> PreviousValue;
    Dudero::MutableProperty<std::string> Target;
    Dudero::MutableProperty<Organizers::ECloseType> CloseType{Organizers::ECloseType::None};
    Dudero::EventProperty<void> OnAccept;
    Dudero::EventProperty<void> OnCancel;
    // The panel is being activated.
    Dudero::EventProperty<void> OnOpen;
    // The entry's outcome for the caller, accepted or not.
    Dudero::EventProperty<EnterNameResult> OnComplete;

    void Dispose() override {
        Input.Dispose();
        IsCorrect.Dispose();
        IsCloseButton.Dispose();
        HeaderKey.Dispose();
        DescriptionKey.Dispose();
        DefaultText.Dispose();
        PreviousValue.Dispose();
        Target.Dispose();
        CloseType.Dispose();
        OnAccept.Dispose();
        OnCancel.Dispose();
        OnOpen.Dispose();
        OnComplete.Dispose();
    }
};

} // namespace Ui::EnterName
