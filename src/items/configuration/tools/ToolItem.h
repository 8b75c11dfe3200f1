#pragma once

#include "items/configuration/clothes/ClothItem.h"
#include "items/storekeeper/ItemExtensions.h"
#include "items/storekeeper/Tools/EToolType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Storekeeper::Tools {

// What one kind of tool does.
class ToolItem : public ::Zelk::Storekeeper::AItemExtension<EToolType> {
public:
    std::int32_t Durability = 0;
    // The tool also serves as a melee weapon; it then has a weapon row of the same id.
    bool IsWeapon = false;
    std::vector<Clothes::ClothParameter> Parameters;
    // The noise using the tool makes.
    std::string NoiseSourceId;
};

} // namespace Storekeeper::Tools
