#pragma once

// The stash screen ("StashSlots"), opened on a stash structure's entity: the common background
// and the stash's panel. Coming back to it from the slot machine on top redraws the panel.

#include "ecs/Structure/StructureContext.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>

namespace Ui::Offers {

class StashSlotsPanel;

class StashSlotsWindow final : public Tarvesk::Windows::AWindow,
                               public Tarvesk::Windows::IOpenWindow<StructureEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    StashSlotsWindow();
    ~StashSlotsWindow() override;

    const std::string& Name() const override { return _name; }
    void Open(StructureEntity* const& stash) override;

    StashSlotsPanel* Panel() const { return _panel; }

protected:
    void AddControllers() override;
    void Back(bool isOpenedAsMain, bool isCurrentPopup) override;

private:
    std::string _name = "StashSlots";
    StashSlotsPanel* _panel = nullptr;
};

} // namespace Ui::Offers
