#pragma once

// The equipment figure on the play screen ("Root.Hud.EquipmentsStatus"): one marker per slot
// (head, body, legs, feet, melee and ranged weapon), shown while the player has something equipped
// there and coloured by what is left of its durability.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tween/Gradient.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <utility>
#include <vector>

class DuderoContext;
class DuderoEntity;
class GameContext;
class ItemsEntity;

namespace Trade {
class IEquipmentProvider;
}

namespace Ui::Hud {

class EquipmentsStatusPanelPresenter;

// What EquipmentsStatusPanelModel keeps.
struct EquipmentsStatusPanelModelNeeds {
    GameContext& _game;
    EquipmentsStatusPanelPresenter& _presenter;
    Trade::IEquipmentProvider& _equipment;
};

class EquipmentsStatusPanelModel final : private Platform::Di::Keeps<EquipmentsStatusPanelModelNeeds> {
public:
    using Keeps::Keeps;

    // Writes the changed item's slot in place, without a call: its durability share while something
    // is equipped there, and whether something is. Bags, pet gear, fists and consumables have no
    // slot here; any other kind of item throws.
    void OnRefresh(ItemsEntity* const& item);
};

// Its template's children: one marker per slot key.
class EquipmentsStatusPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    // A marker's colour over the durability share, 0 to 1.
    Platform::Tween::Gradient Amount;
};

// What EquipmentsStatusPanel keeps.
struct EquipmentsStatusPanelNeeds {
    EquipmentsStatusPanelPresenter& _presenter;
    EquipmentsStatusPanelModel& _model;
};

class EquipmentsStatusPanel final : public Tarvesk::Windows::APanelBuilder,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<EquipmentsStatusPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~EquipmentsStatusPanel() override;

    std::string PanelName() const override { return "EquipmentsStatus"; }
    // The element's full name once built; empty before.
    const std::string& Name() const { return _name; }
    // Builds once; a second call returns the element.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;

private:
    void ShowEquipped(const std::vector<std::pair<std::string, bool>>& equipped);
    void ShowDurability(const std::vector<std::pair<std::string, float>>& durability);
    void Colour(DuderoEntity& marker, const std::string& key);

    std::string _name;
    DuderoContext* _context = nullptr;
    bool _subscribed = false;
};

} // namespace Ui::Hud
