#pragma once

// Turns the speech and loot messages queued on creatures into bubbles over their heads and icons
// that fly into the HUD, reusing the finished elements.

#include "creatures/keys/EMessageType.h"
#include "creatures/keys/SpeakLootMessage.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ui {
class IIconDatabase;
}
namespace Zelk::BbCode {
class IBbCodeFormatter;
}

namespace Ecs::WorldCanvas {

// The markup tag of a message type: its name.
std::string_view MessageTypeName(Ecs::Games::EMessageType type);

// What SpeakWorldCanvasSystem keeps.
struct SpeakWorldCanvasSystemNeeds {
    Zelk::BbCode::IBbCodeFormatter& _formatter;
    const ::Ui::IIconDatabase& _icons;
    ActionsContext& _actions;
    DuderoContext& _dudero;
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
};

// Once a frame, for every creature with queued messages: its loot lines (beside it, each with an
// icon flying from the screen's middle into the HUD button that bounces when it lands), then its
// speech lines (over its head), a quarter of a second apart, each in the lowest free slot of its
// side. Loot lines shown only with the HUD wait while the HUD is not the screen shown. The queues
// are emptied in place.
class SpeakWorldCanvasSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Ecs::IExecuteSystem>,
      private Platform::Di::Keeps<SpeakWorldCanvasSystemNeeds> {
public:
    static constexpr float Stagger = 0.25f;
    static constexpr float SlotHeight = 40.0f;
    static constexpr float LootSide = 150.0f;
    static constexpr float LootHeight = 1.0f;
    // Over a creature that shows action icons the line stands above them.
    static constexpr float HeightWithActions = 3.1f;
    static constexpr float Height = 2.5f;
    static constexpr float BounceStep = 1.5f;
    static constexpr float BounceDuration = 0.5f;

    explicit SpeakWorldCanvasSystem(const SpeakWorldCanvasSystemNeeds& needs);

    // One loot icon is made in advance and left free.
    void Initialize() override;
    void Execute() override;

private:
    std::int32_t LootStep(GameEntity& creature, std::int32_t order);
    void SpeechStep(GameEntity& creature, std::int32_t order);
    // The lowest slot on that side that none of the creature's showing lines holds.
    std::int32_t FreeSlot(InstanceId creature, bool lootSide);
    WorldCanvasEntity& TakeElement(const std::string& prefab);
    bool HudShown();
    // "[" + type + "]" + body + "[/" + type + "]" in the builder, as the formatter writes it; the
    // text stays in the system's own buffer until the next line.
    const std::string& Wrap(Ecs::Games::EMessageType type, std::string_view body);
    const std::string& LootTarget(const Ecs::Games::SpeakLootMessage& message) const;

    Platform::Ecs::Group<WorldCanvasEntity>& _recycled;
    Platform::Ecs::Group<GameEntity>& _speakers;
    std::vector<WorldCanvasEntity*> _elements;
    std::vector<std::int32_t> _slots;
    std::vector<Ecs::Games::SpeakLootMessage> _deferred;
    std::vector<GameEntity*> _entities;
    std::string _builder;
    std::string _text;
    const std::string _speakMessage = "SpeakMessage";
    const std::string _lootMessage = "LootMessage";
    const std::string _hud = "Root.Hud";
    const std::string _petTarget = "Root.Hud.OpenPet.PetIcon";
    const std::string _inventoryTarget = "Root.Hud.OrganizersPanel.Inventory";
    const std::string _storageTarget = "Root.Hud.OrganizersPanel.Storage";
};

} // namespace Ecs::WorldCanvas
