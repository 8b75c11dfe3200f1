#pragma once

// The character sheet as text beside the panel, and the immunity flips of the "Immunity" folder.

#include "debug/cheats/CheatConfig.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <string>
#include <string_view>
#include <vector>

class UmpireContext;

namespace Ecs::Umpire {
class BuffedCharacter;
}

namespace Ui::Cheats {

class CharacterInfoCheatController;

// Publishes the player's buffed sheet, one "Name: value" line per number, whenever the player's
// sheet changes; its toggle in the shared "Toggles" row shows or hides the text.
class CharacterInfoCheat final : public ::Ecs::AReactiveSystem<UmpireEntity, ICheat> {
public:
    static constexpr std::string_view Name = "Ui.Cheats.CharacterInfoCheat";

    CharacterInfoCheat(CharacterInfoCheatController& controller, UmpireContext& umpire);

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // The text of one sheet: the level, then the named values in their fixed order.
    static void AppendSheet(std::string& text, const Ecs::Umpire::BuffedCharacter& sheet);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    CharacterInfoCheatController& _controller;
    std::string _text;
};

class ImmunityCheats final : public ICheat {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.ImmunityCheats";

    explicit ImmunityCheats(UmpireContext& umpire);

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // Flips the immunity of every character but the player's, or of the player's.
    void FlipNonPlayers();
    void FlipPlayer();

private:
    void Flip(Platform::Ecs::Group<UmpireEntity>& group, bool skipPlayer);

    Platform::Ecs::Group<UmpireEntity>& _characters;
    Platform::Ecs::Group<UmpireEntity>& _players;
    std::vector<UmpireEntity*> _buffer;
};

} // namespace Ui::Cheats
