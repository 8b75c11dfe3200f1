#pragma once

// The popup an update with a compensation opens once: what it is about, its icon and the items the
// player got for it.

#include "economy/store/keys/ItemRecord.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>
#include <vector>

namespace Ui::Compensation {

class CompensationPanel;

// What the compensation window shows: the reason (the update-info text), its icon and the items given.
struct CompensationWindowArgument {
    std::string Info;
    std::string IconId;
    std::vector<Trade::ItemRecord> Items;

    friend bool operator==(const CompensationWindowArgument&, const CompensationWindowArgument&) = default;
};

// What CompensationWindow keeps.
struct CompensationWindowNeeds {
    CompensationPanel& _panel;
};

class CompensationWindow final : public Tarvesk::Windows::AWindow,
                                 public Tarvesk::Windows::IPopUp,
                                 public Tarvesk::Windows::IOpenWindow<CompensationWindowArgument>,
                                 private Platform::Di::Keeps<CompensationWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<CompensationWindowArgument>>;
    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    // Hands the argument to the panel, which draws it as it shows.
    void Open(const CompensationWindowArgument& argument) override;

protected:
    using AWindow::Open;
    void AddControllers() override;

private:
    std::string _name = "Compensation";
};

} // namespace Ui::Compensation
