#pragma once

// The speech system over its own contexts: creatures that speak and pick things up, the HUD's
// elements the loot icons fly to, and a formatter that shows the markup as it was written, so a
// test reads the tag each line was wrapped in.

#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "ui/hud/worldcanvas/SpeakWorldCanvasSystem.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Support::WorldCanvas {

// Parse gives the text back unchanged; Localize looks the key up (a missing key reads as itself).
class PlainFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    explicit PlainFormatter(const Testing::TextTable& texts) : _texts(texts) {}
    std::string Parse(std::string_view value) override {
        ++parsed;
        return std::string(value);
    }
    std::string Localize(std::string_view domainKey) override { return Parse(_texts.Find(domainKey).View()); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return Parse(_texts.Find(domain, key).View());
    }
    std::size_t parsed = 0;

private:
    const Testing::TextTable& _texts;
};

struct SpeechScene {
    SpeechScene() {
        worldCanvas.InitializeEntityIndices();
        game.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        actions.InitializeEntityIndices();
    }

    GameEntity& Creature() {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(InstanceId(++lastId));
        return creature;
    }

    // A HUD element of that full name, shown.
    DuderoEntity& Element(const std::string& name, bool active = true) {
        DuderoEntity& element = *dudero.CreateEntity();
        element.AddName(name);
        element.isActive(active);
        return element;
    }
    void Hud() {
        Element("Root.Hud");
        Element("Root.Hud.OrganizersPanel.Inventory");
        Element("Root.Hud.OrganizersPanel.Storage");
        Element("Root.Hud.OpenPet.PetIcon");
    }

    // The elements of a template, in creation order.
    std::vector<WorldCanvasEntity*> OfTemplate(std::string_view prefab) {
        std::vector<WorldCanvasEntity*> found;
        for (WorldCanvasEntity* element : worldCanvas.GetEntities()) {
            if (element->hasPrefab() && element->prefab().Name == prefab) found.push_back(element);
        }
        std::sort(found.begin(), found.end(), [](const WorldCanvasEntity* a, const WorldCanvasEntity* b) {
            return a->creationIndex() < b->creationIndex();
        });
        return found;
    }
    // The lines in use over a creature, in creation order.
    std::vector<WorldCanvasEntity*> Lines(const GameEntity& creature) {
        std::vector<WorldCanvasEntity*> found;
        for (WorldCanvasEntity* element : OfTemplate("SpeakMessage")) {
            if (!element->isRecycle() && element->hasOwner() && element->owner().Id == creature.id().Value)
                found.push_back(element);
        }
        return found;
    }

    WorldCanvasContext worldCanvas;
    GameContext game;
    DuderoContext dudero;
    ActionsContext actions;
    Testing::TextTable texts;
    PlainFormatter formatter{texts};
    Support::Ui::SpriteOnAskIcons icons;
    Ecs::WorldCanvas::SpeakWorldCanvasSystem system{{formatter, icons, actions, dudero, game, worldCanvas}};
    int lastId = 100;
};

} // namespace Support::WorldCanvas
