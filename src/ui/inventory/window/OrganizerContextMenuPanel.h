#pragma once

// The item context menu: one panel shared by the organizer windows, standing in the right column
// in place of the window's right-column panel while an item is selected. It takes the selections
// no other item-select panel takes.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/keys/IOnItemSelect.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Button;
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Blueprints {
class RecipeLevelStarBehaviour;
}
namespace Ui::Hud {
class OrganizerBonusSetPanelView;
}
namespace Ui::Inventory {
class ParameterListBehaviour;
}
namespace Ui::Repair {
class OrganizerContextMenuPresenter;
}
namespace Ui::Styles {
class StyledButtonBehaviour;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Organizers {

class OrganizerContextMenuModel;
class OrganizerPanelPresenter;

// Each setter shows or hides one part; the whole view is switched with SetActive.
class OrganizerContextMenuPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    void SetOk(bool shown);
    void SetUsable(bool shown);
    void SetEquip(bool shown);
    void SetUnequip(bool shown);
    void SetSplitable(bool shown);
    void SetDestructable(bool shown);
    void SetRecipe(bool shown);
    void SetRepair(bool shown);
    void SetDisassembly(bool shown);
    void SetErase(bool shown);
    void SetOpen(bool shown);
    void IsEquipped(bool shown);
    void SetPutToInventory(bool shown);
    // Shows the notice line with that key; a later call replaces the key.
    void SetLabel(std::string_view key);
    void HideLabel();
    // A learned drawing's button is SolidGray and not pressable, else Orange and pressable.
    void SetLearn(bool shown, bool learned);

    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Header;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Description;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Label;
    Platform::Engine::Ref<Platform::Ui::Label> Equipped;
    Platform::Engine::Ref<Platform::Ui::Label> PutToInventory;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Engine::SceneObject> AmmoContainer;
    Platform::Engine::Ref<Platform::Ui::Label> AmmoLabel;
    Platform::Engine::Ref<::Ui::Blueprints::RecipeLevelStarBehaviour> Stars;
    Platform::Engine::Ref<::Ui::Inventory::ParameterListBehaviour> Parameters;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    Platform::Engine::Ref<Platform::Ui::Button> OkButton;
    Platform::Engine::Ref<Platform::Ui::Button> UseButton;
    Platform::Engine::Ref<Platform::Ui::Button> EquipButton;
    Platform::Engine::Ref<Platform::Ui::Button> UnequipButton;
    Platform::Engine::Ref<Platform::Ui::Button> SplitButton;
    Platform::Engine::Ref<Platform::Ui::Button> RemoveButton;
    Platform::Engine::Ref<Platform::Ui::Button> RecipeButton;
    Platform::Engine::Ref<Platform::Ui::Button> RepairButton;
    Platform::Engine::Ref<Platform::Ui::Button> DisassemblyButton;
    Platform::Engine::Ref<Platform::Ui::Button> EraseButton;
    Platform::Engine::Ref<Platform::Ui::Button> OpenButton;
    Platform::Engine::Ref<::Ui::Styles::StyledButtonBehaviour> LearnButton;
    Platform::Engine::Ref<::Ui::Hud::OrganizerBonusSetPanelView> BonusSetPanelView;
};

// What OrganizerContextMenuPanel keeps.
struct OrganizerContextMenuPanelNeeds {
    ::Ui::Repair::OrganizerContextMenuPresenter& _presenter;
    OrganizerContextMenuModel& _model;
    OrganizerPanelPresenter& _organizer;
};

class OrganizerContextMenuPanel final : public Tarvesk::Windows::APanelBuilder,
                                        public ::Ui::Inventory::IOnItemSelect,
                                        public Platform::Di::IDisposable,
                                        private Platform::Di::Keeps<OrganizerContextMenuPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ui::Inventory::IOnItemSelect, Platform::Di::IDisposable>;

    static constexpr int MenuOrder = 1000;
    static constexpr const char* ElementName = "ContextMenu";

    explicit OrganizerContextMenuPanel(const OrganizerContextMenuPanelNeeds& needs);
    ~OrganizerContextMenuPanel() override;

    // The element is "ContextMenu" under the window that builds the menu; a later build under
    // another window moves it there and renames its children.
    std::string PanelName() const override { return ElementName; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    int Order() const override { return MenuOrder; }
    bool Available() const override { return true; }
    void OnSelect(ItemsEntity& item) override;
    void OnDeselect() override;

protected:
    void OnShow() override;

private:
    OrganizerContextMenuPanelView& MenuView() const;
    void FirstBuild(DuderoContext& context, DuderoEntity& parent, OrganizerContextMenuPanelView& view);
    void BindButtons(OrganizerContextMenuPanelView& view);
    void BindElements(DuderoContext& context);
    void BindModel();
    void RefreshConsumableButtons();
    void RefreshUpgradeButton();
    DuderoEntity* Child(std::string_view suffix) const;

    // The name of the element at its last build; empty before the first.
    std::string _panel;
    DuderoContext* _context = nullptr;
    std::shared_ptr<Platform::CompositeDisposable> _disposable = std::make_shared<Platform::CompositeDisposable>();
};

} // namespace Ui::Organizers
