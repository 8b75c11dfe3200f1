#pragma once

// What the dialogue window's scene holds, shared by the two files that build and read it.

#include "DialogueWindowScene.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Game/GameContext.h"
#include "progression/dialogues/runtime/DialogueFixture.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowsController.h"

#include <memory>
#include <string>
#include <vector>

namespace DialogueWindowTests {

struct IndexedGame : GameContext {
    IndexedGame() { InitializeEntityIndices(); }
};
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

// The buttons' styles the panel's template reads.
Ui::Styles::StyleConfig MakeStyle();

// In the order the scene held them before, so they are destroyed in the same order.
struct DialogueWindowScene::Impl {
    explicit Impl(const std::vector<std::string>& scripts) : world(scripts) {}

    Support::Windows::PanelScene scene{FrameStep};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    DialogueFixture::World world;
    IndexedGame game;
    IndexedDeferred deferred;
    Icons icons;
    Texts texts;
    std::shared_ptr<Ui::Styles::StyleConfig> style = std::make_shared<Ui::Styles::StyleConfig>(MakeStyle());
    std::vector<int> gameSignals;
};

} // namespace DialogueWindowTests
