/*
 * Plays one fixed clip for each of four cell gestures through the shared Play. The handlers ignore
 * their arguments, so a drop sounds the same whether or not it lands on a cell.
 */
#include "items/entities/cells/DragAndDropSoundSystem.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Sound/SoundContext.h"

namespace Zelk::Storekeeper {

void DragAndDropSoundSystem::OnBeginDrag(CellId, Platform::Vector2) { Play("Drag"); }

void DragAndDropSoundSystem::OnDrop(CellId, Platform::Vector2, std::optional<CellId>) { Play("Drop"); }

void DragAndDropSoundSystem::OnDoubleClick(CellId) { Play("EquipBtn"); }

void DragAndDropSoundSystem::OnSelect(CellId) { Play("ItemSelect"); }

void DragAndDropSoundSystem::Play(const char* clip) {
    Ecs::Sound::SoundContextExtensions::Play(_sound.Context(), clip, Ecs::Sound::ESoundType::Sound, 0.0f);
}

} // namespace Zelk::Storekeeper
