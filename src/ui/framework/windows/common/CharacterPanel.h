#pragma once

// The character panel of the inventory windows (the worn equipment) as far as the weapon systems
// reach it: its presenter's redraw event and the refresh of its ammunition view. The least form
// until the inventory windows land.

#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"

namespace Ui::Organizers {

class CharacterPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Fired to make the panel redraw.
    Dudero::EventProperty<void> OnRefresh;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override { OnRefresh.Dispose(); }
};

// What CharacterPanel keeps.
struct CharacterPanelNeeds {
    CharacterPanelPresenter& _presenter;
};

class CharacterPanel final : private Platform::Di::Keeps<CharacterPanelNeeds> {
public:
    using Keeps::Keeps;

    // Shows the rounds of that weapon in the ammunition view, or clears it for none. A hidden panel
    // is left alone: it redraws when it opens.
    void RefreshAmmoPanel(const ItemsEntity* weapon);

    // The weapon the ammunition view shows; None when it shows none.
    const Zelk::Storekeeper::ItemInstanceId& AmmoWeapon() const { return _ammoWeapon; }

private:
    Zelk::Storekeeper::ItemInstanceId _ammoWeapon = Zelk::Storekeeper::ItemInstanceId::None();
};

} // namespace Ui::Organizers
