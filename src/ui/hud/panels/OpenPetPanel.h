#pragma once

// The pet button on the play screen ("Root.Hud.OpenPet"): shown while the dog follows the player,
// it opens the dog's inventory.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

class DuderoContext;
class DuderoEntity;

namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Hud {

class OpenPetPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> OnOpenPet;
    Dudero::EventProperty<void> OnRefresh;
    // An icon id; nothing sets it, so the button keeps its template's picture.
    Dudero::MutableProperty<std::string> PetIcon;
    Dudero::MutableProperty<bool> PetIconVisible;

    void Dispose() override {
        OnOpenPet.Dispose();
        OnRefresh.Dispose();
        PetIcon.Dispose();
        PetIconVisible.Dispose();
    }
};

// What OpenPetPanelModel keeps.
struct OpenPetPanelModelNeeds {
    OpenPetPanelPresenter& _presenter;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Ecs::Npc::NpcContextProvider& _npc;
    // The pet's window sits above the HUD, so the button finds it by its name.
    Platform::Di::Container& _container;
};

class OpenPetPanelModel final : private Platform::Di::Keeps<OpenPetPanelModelNeeds> {
public:
    using Keeps::Keeps;

    static constexpr const char* PetWindowName = "Pet";

    // The NPC "Dog" exists, follows the player and helps in no mutant attack.
    bool IsPetFollowing() const;
    void OnRefresh();
    // Opens the pet's window without a dog: it finds the dog itself.
    void OnOpenPet();
};

class OpenPetPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
};

// What OpenPetPanel keeps.
struct OpenPetPanelNeeds {
    OpenPetPanelPresenter& _presenter;
    OpenPetPanelModel& _model;
};

class OpenPetPanel final : public Tarvesk::Windows::APanelBuilder,
                           public Platform::Di::IDisposable,
                           private Platform::Di::Keeps<OpenPetPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~OpenPetPanel() override;

    std::string PanelName() const override { return "OpenPet"; }
    // Builds once; every call, the first too, refreshes the button.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;

private:
    void ShowIcon(const std::string& icon);
    void ShowVisible(const bool& visible);

    std::string _name;
    DuderoContext* _context = nullptr;
    bool _subscribed = false;
};

} // namespace Ui::Hud
