#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/keys/PopupData.h"

#include <memory>

class DeferredMessageContext;

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Popup {

// What PopupBuilder keeps.
struct PopupBuilderNeeds {
    DeferredMessageContext& _deferredMessage;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The scene's popup builder: it holds the popup under construction until Flush hands it to the
// popup window or to a deferred message.
class PopupBuilder final : public IPopupBuilder, private Platform::Di::Keeps<PopupBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPopupBuilder>;
    using Keeps::Keeps;

    // A popup still being built here was left by a caller that threw before its Flush: it is
    // logged and dropped, so one failure does not block every later popup.
    IPopupBuilder& Create() override;
    // Throws while no popup is being built.
    void Flush(bool showImmediate, bool isSingle) override;

    PopupData* Current() const override { return _current.get(); }
    Tarvesk::Windows::IWindowOpener& WindowOpener() const override { return _windowOpener; }

private:
    std::shared_ptr<PopupData> _current;
};

} // namespace Ui::Popup
