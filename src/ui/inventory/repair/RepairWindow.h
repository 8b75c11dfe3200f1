#pragma once

#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>
#include <utility>

namespace Ui::Repair {

class RepairPanel;

// What the repair window opens with: the kit to repair with and the item to show first.
using RepairWindowArgument = std::pair<Zelk::Storekeeper::ItemId, Zelk::Storekeeper::ItemInstanceId>;

// The repair popup ("Repair"): its one panel is the RepairPanel. Opening only hands the pair to
// the panel, which draws it when it is next shown.
class RepairWindow final : public Tarvesk::Windows::AWindow,
                           public Tarvesk::Windows::IPopUp,
                           public Tarvesk::Windows::IOpenWindow<RepairWindowArgument> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<RepairWindowArgument>>;

    const std::string& Name() const override { return _name; }
    void Open(const RepairWindowArgument& argument) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "Repair";
    RepairPanel* _panel = nullptr;
};

} // namespace Ui::Repair
