#pragma once

// Least forms of the presenters of two screens not written yet, the character creation and the
// name entry: only the events their listeners (the first-session analytics) subscribe to. Each
// screen completes its presenter.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/hud/StandInWindows.h"

#include <memory>

namespace Ui::PlayerCreation {

class CreateCharacterPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    CreateCharacterPanelPresenter()
        : OnAccept(std::make_unique<Dudero::EventProperty<void>>()),
          OnOpen(std::make_unique<Dudero::EventProperty<void>>()) {}

    void Dispose() override { APresenter::Dispose(); }

    // The player accepted the created character.
    std::unique_ptr<Dudero::IEventProperty<void>> OnAccept;
    // The screen is being shown.
    std::unique_ptr<Dudero::IEventProperty<void>> OnOpen;

protected:
    void OnDispose() override {
        OnAccept->Dispose();
        OnOpen->Dispose();
    }
};

} // namespace Ui::PlayerCreation

namespace Ui::EnterName {

class EnterNamePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    EnterNamePanelPresenter() : OnComplete(std::make_unique<Dudero::EventProperty<Ui::EnterNameResult>>()) {}

    void Dispose() override { OnComplete->Dispose(); }

    // The entry's outcome for the caller, when the panel closes (accepted or not).
    std::unique_ptr<Dudero::IEventProperty<Ui::EnterNameResult>> OnComplete;
};

} // namespace Ui::EnterName
