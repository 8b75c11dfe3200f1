#pragma once

// The dialogue panel's item lists, which scripts ask for with ItemsSignal: a quest's rewards or a
// list of items, as rewards ("+" and the quantity) or against what the player holds.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/window/IDialogueSubPanel.h"
#include "world/stations/keys/Ingredient.h"

#include <vector>

namespace Platform::Di {
class SignalBus;
}
namespace Ui {
class IIconDatabase;
}
namespace Ecs::Quests {
class QuestsDatabase;
}
namespace Ecs::Storekeeper {
class IPlayerInventory;
}

namespace Dialogs {

class IExperienceProvider;
class IconCountableMarkedViewBehaviour;
struct ItemsSignal;

// What DialogueItemsDrawer keeps.
struct DialogueItemsDrawerNeeds {
    Platform::Di::SignalBus& _bus;
    const Ui::IIconDatabase& _icons;
    Ecs::Quests::QuestsDatabase& _quests;
    IExperienceProvider& _experience;
};

// The rewards: each item on the next free reward icon, experience on its own icon with what the
// player really gets.
class DialogueItemsDrawer final : public IDialogueSubPanel, private Platform::Di::Keeps<DialogueItemsDrawerNeeds> {
public:
    static constexpr const char* ExperienceId = "Experience";

    using Injection = Platform::Di::Interfaces<IDialogueSubPanel>;

    // Declares ItemsSignal on the bus when nobody has yet.
    explicit DialogueItemsDrawer(const DialogueItemsDrawerNeeds& needs);
    ~DialogueItemsDrawer() override { _disposable.Dispose(); }

    void Initialize(DialoguePanelView& view, DialoguePanelState& state) override;
    void Redraw() override {}
    void OnClose() override {}

private:
    void Show(const ItemsSignal& signal);

    Platform::CompositeDisposable _disposable;
    DialoguePanelView* _view = nullptr;
    DialoguePanelState* _state = nullptr;
};

// What DialogueItemsCounterDrawer keeps.
struct DialogueItemsCounterDrawerNeeds {
    Platform::Di::SignalBus& _bus;
    const Ui::IIconDatabase& _icons;
    Ecs::Quests::QuestsDatabase& _quests;
    IExperienceProvider& _experience;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// The required items: each on the ingredient cell of its index with the player's count beside the
// quantity asked for; experience on the experience icon.
class DialogueItemsCounterDrawer final : public IDialogueSubPanel,
                                         private Platform::Di::Keeps<DialogueItemsCounterDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDialogueSubPanel>;

    using Keeps::Keeps;
    ~DialogueItemsCounterDrawer() override { _disposable.Dispose(); }

    void Initialize(DialoguePanelView& view, DialoguePanelState& state) override;
    void Redraw() override {}
    void OnClose() override {}

private:
    void Show(const ItemsSignal& signal);

    Platform::CompositeDisposable _disposable;
    DialoguePanelView* _view = nullptr;
    DialoguePanelState* _state = nullptr;
};

} // namespace Dialogs
