#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Ui::Subscriptions {

// What the window opens with: the subscription, the sheet to start on and what to call once it is
// closed or bought (may be none).
struct SubscriptionWindowArgument {
    std::string SubscriptionId;
    std::int32_t Sheet = 0;
    std::function<void()> Callback;
};

class SubscriptionPanel;

// What SubscriptionWindow keeps.
struct SubscriptionWindowNeeds {
    SubscriptionPanel& _panel;
};

// The subscription's popup of sheets: its one controller is the subscription panel.
class SubscriptionWindow final : public Tarvesk::Windows::AWindow,
                                 public Tarvesk::Windows::IPopUp,
                                 public Tarvesk::Windows::IOpenWindow<SubscriptionWindowArgument>,
                                 private Platform::Di::Keeps<SubscriptionWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<SubscriptionWindowArgument>>;
    using Keeps::Keeps;
    const std::string& Name() const override { return _name; }
    // The panel takes the subscription, its sheet and the callback.
    void Open(const SubscriptionWindowArgument& argument) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "Subscription";
};

} // namespace Ui::Subscriptions
