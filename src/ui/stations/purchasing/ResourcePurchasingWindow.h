#pragma once

// The resource purchasing window ("ResourcePurchasing"): the organizer background, the top border,
// the top label, the back button, the mailbox button, the currency panel and the resource
// purchasing panel. It opens with the data alone or with the data and a callback told the
// purchase's result.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/stations/purchasing/ResourcePurchasingData.h"

#include <string>

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::ResourcePurchasing {

class ResourcePurchasingPanel;

class ResourcePurchasingWindow final : public Tarvesk::Windows::AWindow,
                                       public Tarvesk::Windows::IOpenWindow<ResourcePurchasingData>,
                                       public Tarvesk::Windows::IOpenWindow<ResourcePurchasingRequest> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<ResourcePurchasingData>,
                                 Tarvesk::Windows::IOpenWindow<ResourcePurchasingRequest>>;

    static constexpr const char* TopIcon = "ActionIcon.Interaction";

    const std::string& Name() const override { return _name; }
    // Data without a blueprint is refused.
    void Open(const ResourcePurchasingData& data) override;
    void Open(const ResourcePurchasingRequest& request) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "ResourcePurchasing";
    ::Ui::Hud::TopLabelPanel* _topLabel = nullptr;
    ResourcePurchasingPanel* _panel = nullptr;
};

} // namespace Ui::ResourcePurchasing
