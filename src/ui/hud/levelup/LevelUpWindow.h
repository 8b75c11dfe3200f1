#pragma once

// The window a level-up opens from the experience panel: the new level, the blueprints that open
// at it, the level's reward items and its coins; OK leads to the mutations, close goes back.

#include "character/entities/levels/LevelUpRewards.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "world/stations/keys/BlueprintId.h"
#include "world/stations/keys/IBlueprintDrawings.h"

#include <cstdint>
#include <string>
#include <vector>

class UmpireContext;

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Dudero {
class AUiElementBehaviour;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}

namespace Ui::Hud {

using ::Blueprints::IBlueprintDrawings;

// The level-up panel's view: the level, the two buttons and the fixed row of icons. The OK button
// also has an element of its own (OkButtonElement), so tutorials can point at it.
class LevelUpPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Label> Level;
    Platform::Engine::Ref<Platform::Ui::Button> OkButton;
    Platform::Engine::Ref<Dudero::AUiElementBehaviour> OkButtonElement;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    std::vector<Platform::Engine::Ref<IconCountableViewBehaviour>> Icons;
};

// What LevelUpPanel keeps.
struct LevelUpPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    UmpireContext& _umpire;
    const ::Blueprints::IBlueprintDatabase& _blueprints;
    const Ui::IIconDatabase& _icons;
    const ::Ecs::Umpire::ILevelUpRewards& _rewards;
    std::vector<IBlueprintDrawings*> _drawings;
};

class LevelUpPanel final : public Tarvesk::Windows::APanelBuilder,
                           public Platform::Di::IDisposable,
                           private Platform::Di::Keeps<LevelUpPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    static constexpr const char* CoinsIcon = "Coins";

    using Keeps::Keeps;
    ~LevelUpPanel() override;

    // Built once: the buttons, the panel's element and the OK button's element under it.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // The player's level, the blueprints that open at it, the level's items and its coins, in that
    // order on the icon row. A row too short for all of them is filled and the rest left out, with
    // one error naming the level. Nothing without the player's character; a level without a reward
    // row throws.
    void Refresh(LevelUpPanelView& view) const;
    // Back to the HUD, then the mutations.
    void OnMutations();
    void OnClose();

protected:
    void OnShowBegin() override;

private:
    Platform::CompositeDisposable _disposable;
};

// The level-up popup: the common background, its back button, then the level-up panel.
class LevelUpWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IPopUp {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "LevelUp";
};

} // namespace Ui::Hud
