#pragma once

// The cell views as their assets lay them out: an icon, a quantity, a durability bar with its fill,
// a lock, a border with its style colour and a background; the storage cell's view adds the broken
// background, three level stars and the upgrade mark, the slot's view the label text.

#include "platform/engine/SceneObject.h"

#include <string_view>

namespace Ui::InventoryUi {

inline constexpr std::string_view CellDrawerViewAddress = "Ui/Widgets/CellDrawerView";
inline constexpr std::string_view CellSlotDrawerViewAddress = "Ui/Widgets/CellSlotDrawerView";
inline constexpr std::string_view ClothCellDrawerViewAddress = "Ui/Widgets/ClothCellDrawerView";

void BuildCellDrawerView(Platform::Engine::SceneObject& object);
void BuildCellSlotDrawerView(Platform::Engine::SceneObject& object);
void BuildCellDrawerWidget(Platform::Engine::SceneObject& object);
void BuildClothCellDrawerView(Platform::Engine::SceneObject& object);
// An equipment slot (the character panel's cells): the item parts, a caption and the hint picture.
void BuildIconLabeledCellDrawerView(Platform::Engine::SceneObject& object);

} // namespace Ui::InventoryUi
