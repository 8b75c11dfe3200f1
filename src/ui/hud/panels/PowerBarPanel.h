/*
 * Declares a HUD panel for combat power, split so that its parts meet in one presenter. The
 * reactive system writes to the presenter, the panel draws from it and fires its click event, and
 * the model answers that event. They hold the presenter by reference, so it has to outlive their
 * use of it.
 */
#pragma once

#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Hud {

class PowerBarPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Written by PowerChangedUpdateSystem::React, and fired again by PowerBarPanel::Activate to
    // redraw the label.
    Dudero::MutableProperty<std::int32_t> Power;
    Dudero::MutableProperty<bool> UpgradeArrowActive;
    // Fired by the button's click listener; the model's OpenPowerWindow is subscribed to it in
    // BindModels.
    Dudero::EventProperty<void> OpenPowerWindow;

    // A property added to this class needs its own line here.
    void Dispose() override {
        Power.Dispose();
        UpgradeArrowActive.Dispose();
        OpenPowerWindow.Dispose();
    }
};

// What PowerBarPanelModel keeps.
struct PowerBarPanelModelNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    PowerBarPanelPresenter& _presenter;
};

class PowerBarPanelModel final : private Platform::Di::Keeps<PowerBarPanelModelNeeds> {
public:
    using Keeps::Keeps;

    void OpenPowerWindow();
    // Hands out the shared presenter itself, so a caller can change it even through a const model.
    PowerBarPanelPresenter& Presenter() const { return _presenter; }
};

class PowerBarPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What PowerBarPanel keeps.
struct PowerBarPanelNeeds {
    PowerBarPanelPresenter& _presenter;
    PowerBarPanelModel& _model;
};

// The player's combat power, its upgrade arrow and the button to the combat-power window.
class PowerBarPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<PowerBarPanelNeeds> {
public:
    using Keeps::Keeps;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;

private:
    // The panel's element name as it stands at each write.
    std::string ElementName() const;

    // Null until BindViews, whose listeners dereference it unchecked. That holds because it is set
    // before they are subscribed.
    DuderoContext* _context = nullptr;
};

// What PowerChangedUpdateSystem keeps.
struct PowerChangedUpdateSystemNeeds {
    PowerBarPanelPresenter& _presenter;
};

// The player's power, whenever it is set, into the power bar's presenter.
class PowerChangedUpdateSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                       private Platform::Di::Keeps<PowerChangedUpdateSystemNeeds> {
public:
    PowerChangedUpdateSystem(const PowerChangedUpdateSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ui::Hud
