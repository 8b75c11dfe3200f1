#pragma once

// What puts icons on the radar and chooses their pictures: one maker per kind of source (the player,
// creatures, actions, structures, structures without an action, passages), and the changes of
// picture, turning and opacity that follow their sources (hostility, waiting quests, signals, quest
// targets, opened containers).

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/icons/IIconDatabase.h"

#include <string>
#include <vector>

namespace Ui::Hud::Radar {

// Pictures the producers name.
struct RadarPictures {
    static constexpr const char* Player = "Radar.Player";
    static constexpr const char* Npc = "Radar.Npc";
    static constexpr const char* OldQuest = "Radar.OldQuest";
    static constexpr const char* NewQuest = "Radar.NewQuest";
    static constexpr const char* Holder = "Radar.Holder";
};

// A creature is hostile when its hostile teams hold the player's; one without the list is not.
bool IsHostileToPlayer(const GameEntity& creature);

// What the creature makers keep.
struct GameToRadarNeeds {
    RadarContext& _radar;
    const IIconDatabase& _icons;
};

// The player's icon, once its creature has its scene object: larger, in front, always turning.
class PlayerToRadarSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                  private Platform::Di::Keeps<GameToRadarNeeds> {
public:
    PlayerToRadarSystem(const GameToRadarNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// A creature's icon once it is an NPC, by its hostility; only a hostile one turns.
class NpcToRadarSystem final : public Ecs::AReactiveSystem<GameEntity>, private Platform::Di::Keeps<GameToRadarNeeds> {
public:
    NpcToRadarSystem(const GameToRadarNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// An action's icon with its picture ("Radar.Holder" when the icon table lacks it), tied to the
// action's target.
class ActionsToRadarSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                   private Platform::Di::Keeps<GameToRadarNeeds> {
public:
    ActionsToRadarSystem(const GameToRadarNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// A structure's icon by its signal, on its floor.
class CreateStructureIconsToRadarSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                                private Platform::Di::Keeps<GameToRadarNeeds> {
public:
    CreateStructureIconsToRadarSystem(const GameToRadarNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// The icon of a structure that has one without an action, shown while the structure is visible.
class StructureIconsNoActionToRadarSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                                  private Platform::Di::Keeps<GameToRadarNeeds> {
public:
    StructureIconsNoActionToRadarSystem(const GameToRadarNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What CreatePassageIconsToRadarSystem keeps.
struct CreatePassageIconsToRadarSystemNeeds {
    RadarContext& _radar;
    StructureContext& _structures;
    const IIconDatabase& _icons;
};

// A passage's two icons, one on each side, each on its room's floor, both owned by the passage.
class CreatePassageIconsToRadarSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                              private Platform::Di::Keeps<CreatePassageIconsToRadarSystemNeeds> {
public:
    explicit CreatePassageIconsToRadarSystem(const CreatePassageIconsToRadarSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// A creature's hostility changed: its picture, its turning, and upright again when no longer hostile.
class NpcUpdateRadarIconSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<GameToRadarNeeds> {
public:
    NpcUpdateRadarIconSystem(const GameToRadarNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What QuestUpdateNpcStatusSystem keeps.
struct QuestUpdateNpcStatusSystemNeeds {
    GameContext& _game;
};

// A quest ready or complete asks its quest giver's creatures to choose their picture again.
class QuestUpdateNpcStatusSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                         private Platform::Di::Keeps<QuestUpdateNpcStatusSystemNeeds> {
public:
    QuestUpdateNpcStatusSystem(const QuestUpdateNpcStatusSystemNeeds& needs, Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What NpcChangeRadarIconSystem keeps.
struct NpcChangeRadarIconSystemNeeds {
    RadarContext& _radar;
    Ecs::Quests::QuestContextProvider& _quests;
    const IIconDatabase& _icons;
};

// "Radar.OldQuest" while one of the quest giver's quests is ready to complete, else "Radar.Npc";
// the request is then taken away so the next one is heard.
class NpcChangeRadarIconSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<NpcChangeRadarIconSystemNeeds> {
public:
    NpcChangeRadarIconSystem(const NpcChangeRadarIconSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// A structure's signal changed: its icons' picture swapped in place.
class RadarIconBySignalSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                      private Platform::Di::Keeps<GameToRadarNeeds> {
public:
    RadarIconBySignalSystem(const GameToRadarNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What QuestIconToRadarSystem keeps.
struct QuestIconToRadarSystemNeeds {
    RadarContext& _radar;
    ActionsContext& _actions;
    Ecs::Quests::QuestContextProvider& _quests;
    const IIconDatabase& _icons;
};

// Every frame: the icons of a running quest's action destination become quest targets.
class QuestIconToRadarSystem final : public Ecs::AExecuteSystem,
                                     private Platform::Di::Keeps<QuestIconToRadarSystemNeeds> {
public:
    explicit QuestIconToRadarSystem(const QuestIconToRadarSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<QuestEntity>& _quests_;
    std::vector<QuestEntity*> _buffer;
};

// What TransparencyIconToRadarSystem keeps.
struct TransparencyIconToRadarSystemNeeds {
    RadarContext& _radar;
};

// An opened container's icons are drawn at half opacity from then on.
class TransparencyIconToRadarSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                            private Platform::Di::Keeps<TransparencyIconToRadarSystemNeeds> {
public:
    static constexpr float OpenedTransparency = 0.5f;
    TransparencyIconToRadarSystem(const TransparencyIconToRadarSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ui::Hud::Radar
