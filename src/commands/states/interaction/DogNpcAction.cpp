/*
 * Claims the character whose name equals DogName and answers a tap on it with exactly one window,
 * chosen by the state the character has at that moment.
 */
#include "commands/states/interaction/DogNpcAction.h"

#include "ecs/Npc/NpcEntity.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "ui/inventory/pet/PetInventoryWindow.h"

#include <string>

namespace Ecs::Handlers {

// hasName comes first, so a character without a name is refused and its name never read.
bool DogNpcAction::Accepts(NpcEntity& npc) { return npc.hasName() && npc.name().Value == DogName; }

void DogNpcAction::Run(GameEntity& agent, NpcEntity& npc) {
    if (npc.hasNpcState() && npc.npcState().Value == Ecs::Npc::ENpcState::Injured) {
        _windowOpener.OpenWindow<Dialogs::DialogueWindow, std::string>(std::string(DogName),
                                                                       Tarvesk::Windows::EOpenWindowType::Default);
        // Without this return an injured dog would open both windows.
        return;
    }
    _windowOpener.OpenWindow<Ui::Pet::PetInventoryWindow, GameEntity*>(&agent,
                                                                       Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ecs::Handlers
