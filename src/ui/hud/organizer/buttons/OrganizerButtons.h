#pragma once

// The HUD organizer's buttons, one per screen behind it. Each tap opens its screen or, for the
// building mode, asks the player's commands to enter it.

#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "platform/di/Injection.h"
#include "ui/hud/organizer/IOrganizerButton.h"

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IShopOpener;
}
namespace Ui::Guidance {
class IQuestBookOpener;
}

namespace Ui::Hud::OrganizersButtons {

// What AWindowOrganizerButton keeps.
struct AWindowOrganizerButtonNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

// The buttons that open one window through the opener.
class AWindowOrganizerButton : public IOrganizerButton, protected Platform::Di::Keeps<AWindowOrganizerButtonNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOrganizerButton>;

    using Keeps::Keeps;
};

class InventoryOrganizerButton final : public AWindowOrganizerButton {
public:
    using AWindowOrganizerButton::AWindowOrganizerButton;
    Ecs::Shared::EHudOrganizerButton Type() const override { return Ecs::Shared::EHudOrganizerButton::Inventory; }
    void OnClick() override;
};

class BlueprintsOrganizerButton final : public AWindowOrganizerButton {
public:
    using AWindowOrganizerButton::AWindowOrganizerButton;
    Ecs::Shared::EHudOrganizerButton Type() const override { return Ecs::Shared::EHudOrganizerButton::Blueprints; }
    void OnClick() override;
};

// The storage opens the full shop on its mail.
class StorageOrganizerButton final : public AWindowOrganizerButton {
public:
    using AWindowOrganizerButton::AWindowOrganizerButton;
    Ecs::Shared::EHudOrganizerButton Type() const override { return Ecs::Shared::EHudOrganizerButton::Storage; }
    void OnClick() override;
};

class MutationsOrganizerButton final : public AWindowOrganizerButton {
public:
    using AWindowOrganizerButton::AWindowOrganizerButton;
    Ecs::Shared::EHudOrganizerButton Type() const override { return Ecs::Shared::EHudOrganizerButton::Mutations; }
    void OnClick() override;
};

// What QuestOrganizerButton keeps.
struct QuestOrganizerButtonNeeds {
    Ui::Guidance::IQuestBookOpener& _opener;
};

// The quest book without a chosen quest.
class QuestOrganizerButton final : public IOrganizerButton, private Platform::Di::Keeps<QuestOrganizerButtonNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOrganizerButton>;

    using Keeps::Keeps;

    Ecs::Shared::EHudOrganizerButton Type() const override { return Ecs::Shared::EHudOrganizerButton::Quests; }
    void OnClick() override;
};

// What ShopOrganizerButton keeps.
struct ShopOrganizerButtonNeeds {
    Ui::IShopOpener& _opener;
};

// The shop on its hot offers, with nothing to call on the way back. No scene binds it.
class ShopOrganizerButton final : public IOrganizerButton, private Platform::Di::Keeps<ShopOrganizerButtonNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOrganizerButton>;

    using Keeps::Keeps;

    Ecs::Shared::EHudOrganizerButton Type() const override { return Ecs::Shared::EHudOrganizerButton::Shop; }
    void OnClick() override;
};

// What BuildingOrganizerButton keeps.
struct BuildingOrganizerButtonNeeds {
    GameContext& _game;
    CommandContext& _commands;
};

// The building mode, bound at the base only: a command of the player's, which the command part
// turns into the building mode. Nothing happens without a player or while the player already has
// a command pending.
class BuildingOrganizerButton final : public IOrganizerButton,
                                      private Platform::Di::Keeps<BuildingOrganizerButtonNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOrganizerButton>;

    using Keeps::Keeps;

    Ecs::Shared::EHudOrganizerButton Type() const override { return Ecs::Shared::EHudOrganizerButton::Building; }
    void OnClick() override;
};

} // namespace Ui::Hud::OrganizersButtons
