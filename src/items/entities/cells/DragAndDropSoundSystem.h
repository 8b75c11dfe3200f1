#pragma once

#include "ecs/ProjectContextProviders.h"
#include "items/storekeeper/InventorySignals.h"
#include "platform/di/Injection.h"

#include <optional>

namespace Zelk::Storekeeper {

// What DragAndDropSoundSystem keeps.
struct DragAndDropSoundSystemNeeds {
    ::Shared::SoundContextProvider& _sound;
};

// The interface sounds of handling item cells: taking a stack, letting it go, equipping by a
// double click and selecting.
class DragAndDropSoundSystem final : public IOnBeginDragListener,
                                     public IOnDropListener,
                                     public IOnDoubleClickListener,
                                     public IOnSelectListener,
                                     private Platform::Di::Keeps<DragAndDropSoundSystemNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<IOnBeginDragListener, IOnDropListener, IOnDoubleClickListener, IOnSelectListener>;

    using Keeps::Keeps;

    void OnBeginDrag(CellId cell, Platform::Vector2 position) override;
    void OnDrop(CellId cell, Platform::Vector2 position, std::optional<CellId> destination) override;
    void OnDoubleClick(CellId cell) override;
    void OnSelect(CellId cell) override;

private:
    void Play(const char* clip);
};

} // namespace Zelk::Storekeeper
