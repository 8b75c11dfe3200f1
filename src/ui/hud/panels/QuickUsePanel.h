#pragma once

// The quick-use button on the play screen ("Root.Hud.QuickUse"): the consumable in the first cell
// of the player's belt with its count, used with one tap.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

class DuderoContext;
class DuderoEntity;
class ItemsEntity;
class UmpireContext;

namespace Ecs::Storekeeper {
class PlayerInventoryInteraction;
}
namespace Trade {
class IEquipmentProvider;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Platform::Ui {
class RectTransform;
}

namespace Ui::Hud {

class QuickUsePanelPresenter;

// What QuickUsePanelModel keeps.
struct QuickUsePanelModelNeeds {
    QuickUsePanelPresenter& _presenter;
    Ecs::Storekeeper::PlayerInventoryInteraction& _interaction;
    Trade::IEquipmentProvider& _equipment;
    UmpireContext& _umpire;
    Zelk::Statistics::IStatistics& _statistics;
};

class QuickUsePanelModel final : private Platform::Di::Keeps<QuickUsePanelModelNeeds> {
public:
    using Keeps::Keeps;

    // The item in the player's quick slot; null without a player or with the slot empty.
    ItemsEntity* GetEquippedItem() const;
    // Shows what lies in the slot; an empty slot keeps the last icon and count, hidden.
    void OnRefresh();
    // Uses the slot's consumable when it would restore something, and counts the use.
    void OnUse();
};

// Its template's children: "UseButton" (the tap and the count), "ItemIcon", "CounterFrame" and
// "PlaceholderIcon".
class QuickUsePanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
};

// What QuickUsePanel keeps.
struct QuickUsePanelNeeds {
    QuickUsePanelPresenter& _presenter;
    QuickUsePanelModel& _model;
};

class QuickUsePanel final : public Tarvesk::Windows::APanelBuilder,
                            public Platform::Di::IDisposable,
                            private Platform::Di::Keeps<QuickUsePanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~QuickUsePanel() override;

    std::string PanelName() const override { return "QuickUse"; }
    // Builds once; every call, the first too, refreshes the button.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;

private:
    const std::string& ElementName() const;
    void ShowIcon(const std::string& icon);
    void ShowCount(const std::int32_t& count);
    void ShowEquipped(const bool& equipped);

    DuderoContext* _context = nullptr;
    bool _subscribed = false;
};

} // namespace Ui::Hud
