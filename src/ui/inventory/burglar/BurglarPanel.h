#pragma once

// The burglar window's panel ("Root.Burglar.Panel"): the row of four case cells and the main panel
// of the selected crate. Its build binds everything: the window model to the presenter, the case
// cells' taps to the selection and the buttons' taps to the crate operations; every frame while it
// shows, the panel's state machine runs.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Lootbox/LootboxFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Ecs::Lootbox {
class LootboxClaimer;
class LootboxOpener;
class LootboxPurchaser;
} // namespace Ecs::Lootbox

namespace Ui::Inventory {

class BurglarModel;
class BurglarPresenter;

// The panel's scene view: its widgets build the case cells, the crate area, the preview and the
// buttons; it holds nothing else.
class BurglarPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What BurglarPanel keeps.
struct BurglarPanelNeeds {
    BurglarPresenter& _presenter;
    ::Ecs::Lootbox::LootboxOpener& _opener;
    ::Ecs::Lootbox::LootboxPurchaser& _purchaser;
    ::Ecs::Lootbox::LootboxClaimer& _claimer;
    BurglarModel& _model;
    ::Shared::LootboxContextProvider& _lootbox;
};

class BurglarPanel final : public Tarvesk::Windows::APanelBuilder,
                           public Platform::Di::ITickable,
                           public Platform::Di::IDisposable,
                           private Platform::Di::Keeps<BurglarPanelNeeds> {
public:
    static constexpr const char* Burglar = "Root.Burglar.Panel";
    static constexpr const char* CaseCellFormat = "{0}.CaseCell.{1}";
    static constexpr std::int32_t CaseCells = 4;

    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~BurglarPanel() override;

    std::string PanelName() const override { return "Panel"; }
    // Built once; a later opening selects the position selected last again.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Tick() override;
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity& Required(DuderoContext& context, const std::string& name) const;
    void OnTap(DuderoContext& context, std::string_view button, std::function<void(LootboxEntity&)> action);

    Platform::CompositeDisposable _disposables;
    bool _disposed = false;
};

inline constexpr std::string_view BurglarPanelAddress = "Ui/BurglarPanel";

} // namespace Ui::Inventory
