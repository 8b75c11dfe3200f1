#pragma once

// The object templates of the scenes' pooled widgets, styled buttons and rain, as the gameplay and
// map interface and prefab assets name them: each copy carries its widget with every part the widget reads.

#include "composition/SettingsAssets.h"

#include <string_view>

namespace Ecs::Scenes {

inline constexpr std::string_view ColorizableTextWidgetAddress = "Ui/Widgets/ColorizableText";
inline constexpr std::string_view HelpMessageWidgetAddress = "Ui/Widgets/HelpMessage";
inline constexpr std::string_view ItemParameterWidgetAddress = "Ui/Widgets/ItemParameter";
inline constexpr std::string_view RepairButtonWidgetAddress = "Ui/Widgets/RepairButton";
inline constexpr std::string_view RewardItemWidgetAddress = "Ui/Widgets/RewardItem";
inline constexpr std::string_view BlueprintIngredientCostWidgetAddress = "Ui/Widgets/BlueprintIngredientCost";
inline constexpr std::string_view FilterButtonAddress = "Ui/Widgets/FilterButton";
inline constexpr std::string_view UiButtonAddress = "Ui/Widgets/UiButton";
inline constexpr std::string_view UiButtonLocalizedAddress = "Ui/Widgets/UiButtonLocalized";
inline constexpr std::string_view QuestListButtonAddress = "Ui/Widgets/QuestListButton";
// One entry of the shop's mailbox list: the claim button, the item's icon, a caption and a description.
inline constexpr std::string_view StorageButtonAddress = "Ui/Widgets/StorageButton";
// One picture of the HUD's radar: an image on its rectangle, pooled by the radar's icon provider.
inline constexpr std::string_view RadarIconAddress = "Ui/Widgets/RadarIcon";
// The gameplay scene's pooled rain: a looping particle system that waits, stopped, for its pool.
inline constexpr std::string_view RainAddress = "Prefabs/Rain";
// The pooled markers on the creature an attacker aims at: a point that grows in and shrinks out.
inline constexpr std::string_view PlayerTargetPointAddress = "Prefabs/PlayerTargetPoint";
inline constexpr std::string_view NpcTargetPointAddress = "Prefabs/NpcTargetPoint";
inline constexpr std::string_view BacklightAddress = "Prefabs/Backlight";
// One cloud of the world map: a sprite with the cloud pictures it picks from, waiting hidden.
inline constexpr std::string_view CloudAddress = "Prefabs/Cloud";

// Adds those templates to the given table. A template whose widget moves (the reward item's ring,
// the filter tab's colours) refuses to build, naming its address, without the frame loop or the
// tweens; the styled buttons take the style table when it is given, and the quest-list button,
// whose colours come from it, and the mailbox entry, whose claim button it paints, refuse to build
// without it.
void AddSceneWidgetTemplates(InterfaceTemplates& templates);

} // namespace Ecs::Scenes
