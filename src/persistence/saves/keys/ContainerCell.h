#pragma once

#include "persistence/saves/keys/EContainerCellType.h"

#include <cstdint>

namespace Ecs {

// How many cells of one kind a container has.
struct ContainerCell {
    ContainerCell() = default;
    ContainerCell(Ui::Organizers::EContainerCellType type, std::int32_t quantity) : Type(type), Quantity(quantity) {}

    Ui::Organizers::EContainerCellType Type = Ui::Organizers::EContainerCellType::Cell;
    std::int32_t Quantity = 0;

    friend bool operator==(const ContainerCell&, const ContainerCell&) = default;
};

} // namespace Ecs
