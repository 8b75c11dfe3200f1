#pragma once

// The HUD organizer: the row of buttons that open the player's screens, each with a "new" mark
// while the Shared marks hold its kind.

#include "ecs/Shared/SharedCollections.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/organizer/IOrganizerButton.h"

#include <memory>
#include <string>
#include <vector>

class DuderoContext;
class DuderoEntity;
class SharedContext;
namespace Ecs::Duderos {
class DuderoButtonAnimator;
}
namespace Shared {
class SharedContextProvider;
}

namespace Ui::Hud {

// What the panel shows of one button.
struct OrganizerButtonElement {
    bool Mark = false;
    bool Visible = true;
    IOrganizerButton* Button = nullptr;
};

using OrganizerButtonElements = Platform::InsertionOrderedMap<Ecs::Shared::EHudOrganizerButton, OrganizerButtonElement>;

class OrganizerHudPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<Ecs::Shared::EHudOrganizerButton> OnClick;
    // The element of the button tapped, for its spring.
    Dudero::EventProperty<DuderoEntity*> OnAnimate;
    // One entry per bound button, in binding order.
    Dudero::MutableProperty<OrganizerButtonElements> Buttons;
    Dudero::MutableProperty<Ecs::Shared::HudOrganizerButtonSet> Marks;

    void Dispose() override {
        OnClick.Dispose();
        OnAnimate.Dispose();
        Buttons.Dispose();
        Marks.Dispose();
    }
};

// What OrganizerHudPanelModel keeps.
struct OrganizerHudPanelModelNeeds {
    OrganizerHudPanelPresenter& _presenter;
    std::vector<IOrganizerButton*> _buttons;
};

class OrganizerHudPanelModel final : private Platform::Di::Keeps<OrganizerHudPanelModelNeeds> {
public:
    // One shown, unmarked entry per button, in list order; two buttons of one kind are refused.
    explicit OrganizerHudPanelModel(const OrganizerHudPanelModelNeeds& needs);

    // Taps the button of that kind; a kind without a button is refused.
    void OnClick(Ecs::Shared::EHudOrganizerButton type);
    // Marks the entries whose kind the set holds, unmarks the others, and sends the entries again.
    void OnMarks(const Ecs::Shared::HudOrganizerButtonSet& marks);
};

// A plain element view: per kind a button element named after the kind and a mark element named
// after the kind followed by "Mark".
class OrganizerHudPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What OrganizerHudPanel keeps.
struct OrganizerHudPanelNeeds {
    OrganizerHudPanelModel& _model;
    OrganizerHudPanelPresenter& _presenter;
    Ecs::Duderos::DuderoButtonAnimator& _animator;
};

class OrganizerHudPanel final : public Tarvesk::Windows::APanelBuilder,
                                public Platform::Di::IDisposable,
                                public Ui::IOnLocationLoadedListener,
                                private Platform::Di::Keeps<OrganizerHudPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, Ui::IOnLocationLoadedListener>;

    OrganizerHudPanel(const OrganizerHudPanelNeeds& needs, ::Shared::SharedContextProvider& shared);
    ~OrganizerHudPanel() override;

    std::string PanelName() const override { return "OrganizersPanel"; }
    // Ends the bindings: the presenter keeps them until its own disposal, but they do nothing.
    void Dispose() override { _disposable.Dispose(); }
    // Takes the whole set of marks again once a location has loaded.
    void OnLocationLoaded() override;

protected:
    // Subscribes the buttons of the entries (fixed once the model is made): a tap first runs the
    // button, then springs its element.
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    // The marks as they stand when the panel is built.
    void Activate() override;
    // The entries again, so a mark set while hidden shows.
    void OnShowBegin() override;

private:
    void OnButtons(const OrganizerButtonElements& buttons);
    DuderoEntity* Child(const std::string& child) const;

    Platform::CompositeDisposable _disposable;
    // Whether the bindings still act; shared with each of them, which may outlive the panel.
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
    SharedContext& _shared;
    DuderoContext* _context = nullptr;
    std::string _name;
};

} // namespace Ui::Hud
