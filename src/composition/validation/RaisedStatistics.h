#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Bootstrap::Validation {

// The statistics keys the game raises, as shapes over the content's names: a kill raises
// "Player.Kill." and the creature's id for every creature of the NPC table, a felled pine
// "Action.FellingTrees" and the scene's "Forest.Action.FellingTrees". A quest's Statistics
// condition on any other key never moves. Only the families a quest may count are held here (kills,
// captures, completed quests, visits, structure actions, crafts, the dog's heal, and what the
// dialogue scripts raise); a quest counting another family adds its shape here.
class RaisedStatistics {
public:
    using Names = std::set<std::string, std::less<>>;

    // The names the shapes range over.
    struct Content {
        Names Creatures;
        Names Scenes;
        Names Items;
        Names Blueprints;
        Names Quests;
    };

    explicit RaisedStatistics(const Content& content);

    // A key a dialogue script raises as written.
    void AddKey(std::string key);

    bool IsRaised(std::string_view key) const;

private:
    enum class EPart { Text, Creature, Holder, Scene, CharacterType, Item, WeaponType, Action, Blueprint, Quest };
    struct Segment {
        EPart Part = EPart::Text;
        std::string Text;
    };
    using Shape = std::vector<Segment>;

    // "{creature}", "{scene}", ... between plain text.
    static Shape Parse(std::string_view pattern);
    const Names& NamesOf(EPart part) const;
    bool Matches(std::string_view rest, const Shape& shape, std::size_t segment) const;

    Names _creatures;
    Names _holders;
    Names _scenes;
    Names _characterTypes;
    Names _items;
    Names _weaponTypes;
    Names _actions;
    Names _blueprints;
    Names _quests;
    Names _keys;
    std::vector<Shape> _shapes;
};

} // namespace Ecs::Bootstrap::Validation
