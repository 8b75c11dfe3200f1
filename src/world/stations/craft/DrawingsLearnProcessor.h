#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemId.h"
#include "world/stations/keys/BlueprintId.h"
#include "world/stations/model/Drawings.h"

#include <functional>
#include <optional>

namespace Blueprints {

// Whether a drawing gates a blueprint and whether the player has learnt it; learning and erasing
// drawings. A drawing is learnt while the trade inventory holds a trade item of the drawing's id.
class IDrawingsLearnProcessor {
public:
    virtual ~IDrawingsLearnProcessor() = default;
    virtual bool IsDrawingLearned(const Zelk::Storekeeper::ItemId& drawing) const = 0;
    virtual void LearnDrawing(ItemsEntity& drawing) = 0;
    // The erase popup; its button takes the drawing, gives the drafts and then runs onErase.
    virtual void ShowEraseDrawingPopup(ItemsEntity& drawing, std::function<void()> onErase) = 0;
    virtual std::optional<Zelk::Storekeeper::ItemId> FindRequiredDrawing(const BlueprintId& blueprint) const = 0;
    // The craft gate: no drawing names the blueprint, or its drawing is learnt.
    virtual bool IsDrawingNullOrLearnt(const BlueprintId& blueprint) const = 0;
    // The list filter: only a Hidden drawing not yet learnt hides its blueprint.
    virtual bool IsVisibleByDrawing(const BlueprintId& blueprint) const = 0;
    // Throws for a drawing the table lacks.
    virtual Ui::Drawings::OpenedItemData GetOpenedItemData(const Zelk::Storekeeper::ItemId& drawing) const = 0;
};

} // namespace Blueprints
