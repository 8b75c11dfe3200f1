/*
 * Holds the dotted interface paths that tutorial code uses to find windows and buttons, as
 * compile-time constants without any state. A path runs from "Root" through the parents down to
 * the element, so moving an element in the interface changes its text here. The whole windows come
 * first, followed by the controls nested inside them.
 */
#pragma once

namespace Ecs::Duderos::Tutorial {

// The names of the interface elements the tutorial's steps point at and wait for.
struct DuderoUiElements {
    // A step can also read this element's state: the chest pick-up step fails when the HUD is
    // active while the chest still holds items.
    static constexpr const char* Hud = "Root.Hud";
    static constexpr const char* MapHud = "Root.Map";
    static constexpr const char* Crate = "Root.Crate";
    static constexpr const char* Chest = "Root.Chest";
    static constexpr const char* Craft = "Root.Craft";
    static constexpr const char* Quests = "Root.Quests";
    static constexpr const char* Station = "Root.Station";
    // The path's last part differs from the constant's name here, as it does for Map, Buildings,
    // Mutations and others, so a path cannot be worked out from the constant.
    static constexpr const char* Shop = "Root.OnlyShop";
    static constexpr const char* Popup = "Root.Popup";
    static constexpr const char* UniqueStation = "Root.UniqueStation";
    static constexpr const char* Scout = "Root.Scout";
    static constexpr const char* Dialogue = "Root.Dialogue";
    static constexpr const char* Inventory = "Root.Inventory";
    // Both pet entries are panels below "Root.Pet", not that parent itself.
    static constexpr const char* PetInventory = "Root.Pet.InventoryPanel";
    static constexpr const char* Pet = "Root.Pet.Panel";
    static constexpr const char* Blueprints = "Root.Blueprints";
    static constexpr const char* BoostQueue = "Root.BoostQueue";
    static constexpr const char* Buildings = "Root.BuildingWindow";
    static constexpr const char* Mutations = "Root.PlayerMutation";
    static constexpr const char* Turret = "Root.TurretWindow";
    static constexpr const char* LevelUp = "Root.LevelUp";
    static constexpr const char* Storage = "Root.Storage";
    static constexpr const char* UpgradeMutations = "Root.MutationUpgrade";
    static constexpr const char* BuildStation = "Root.BuildStation";
    static constexpr const char* DailyDrop = "Root.DailyReward.DailyDrop";
    static constexpr const char* UpgradeDone = "Root.StationUpgradeDoneWindow";
    static constexpr const char* LocationResult = "Root.LocationResult.LocationResultPanel";
    static constexpr const char* Joystick = "Root.Hud.MoveJoystickPanel.Joystick";
    // This path ends in "Button" and the secondary one in "Action"; the endings follow no common
    // pattern.
    static constexpr const char* PrimaryAction = "Root.Hud.ActionsHudPanel.PrimaryButton";
    static constexpr const char* SecondaryAction = "Root.Hud.ActionsHudPanel.SecondaryAction";
    static constexpr const char* AttackAction = "Root.Hud.ActionsHudPanel.AttackButton";
    static constexpr const char* CrouchAction = "Root.Hud.ActionsHudPanel.CrouchAction";
    static constexpr const char* CrateTakeAll = "Root.Crate.CratePanel.TakeAllButton";
    // Belongs to the turret's window, so it is a different element from AttackAction, which sits
    // in the HUD's action panel.
    static constexpr const char* TurretAttackAction = "Root.TurretWindow.Panel.AttackButton";
    static constexpr const char* CrateCloseButton = "Root.Crate.ClosePanel.CloseButton";
    static constexpr const char* StationCloseButton = "Root.Station.ClosePanel.CloseButton";
    // The parent of a close button varies: "ClosePanel" for the crate, station, build station,
    // inventory and blueprints, but "Panel" for the unique station, dialogue and turret.
    static constexpr const char* UniqueStationCloseButton = "Root.UniqueStation.Panel.CloseButton";
    static constexpr const char* BuildStationCloseButton = "Root.BuildStation.ClosePanel.CloseButton";
    static constexpr const char* InventoryCloseButton = "Root.Inventory.ClosePanel.CloseButton";
    static constexpr const char* BlueprintsCloseButton = "Root.Blueprints.ClosePanel.CloseButton";
    static constexpr const char* DialogueCloseButton = "Root.Dialogue.Panel.CloseButton";
    static constexpr const char* TurretCloseButton = "Root.TurretWindow.Panel.CloseButton";
    static constexpr const char* ScoutAcceptButton = "Root.Scout.Panel.Accept";
    static constexpr const char* QuickUseButton = "Root.Hud.QuickUse.UseButton";
    static constexpr const char* RateUs = "Root.RateUs";
};

} // namespace Ecs::Duderos::Tutorial
