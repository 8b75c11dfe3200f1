#pragma once

// The mutation screens' classes bound in a scene of the common panels over the mutation rules'
// world: the shared description with its three listeners, both screens' panels with their shipped
// templates, the tree's presenters, lines, buttons and styles. Windows are the test's: the
// screens' own windows sit above this area.

#include "character/rules/MutationWorld.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/LabelKeyWriters.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/mutations/MutationSettingsDatabase.h"

#include <functional>
#include <memory>
#include <string>

class DuderoEntity;
namespace Platform::Ecs {
class IExecuteSystem;
}

namespace Ui::Mutations {
class PlayerMutationPanelView;
}

namespace MutationScreens {

// The shipped character table's mutation rows and branches, as JSON arrays.
std::string ShippedMutations();
std::string ShippedBranches();

class MutationScreenScene : public CommonPanels::CommonPanelScene {
public:
    // adjustTree: changes the tree's shipped view as it is made (more line samples, say).
    MutationScreenScene(std::string mutations, std::string branches,
                        std::function<void(Ui::Mutations::PlayerMutationPanelView&)> adjustTree = {});
    ~MutationScreenScene();

    // The player at those levels of those mutations, put in force.
    UmpireEntity& Player(std::initializer_list<std::pair<const char*, std::int32_t>> levels = {});
    void Hold(UmpireEntity& player, const char* mutation, std::int32_t level);
    DuderoEntity* Element(const std::string& fullName);
    // A click as the element's subscribers hear it.
    static void Tap(DuderoEntity& element);
    // The click of the engine button of a description's button element.
    void Press(const std::string& fullName);
    // Runs the transition, then frames of the scene with the element listeners of the mutation id.
    void Settle(int frames = 5);

    std::string mutations;
    std::string branches;
    MutationTests::MutationWorld world;
    Ui::Styles::StyleConfig style;
    Ui::Mutations::MutationSettingsDatabase settings;
    Support::Localization::LabelKeyWriters writers;

private:
    // The screens' templates, listeners, presenters and panels (MutationScreenBindings.cpp).
    void BindScreens(const std::function<void(Ui::Mutations::PlayerMutationPanelView&)>& adjustTree);
    // The element listeners of the mutation id, as the scene's VeryLow group runs them.
    std::unique_ptr<Platform::Ecs::IExecuteSystem> _mutationIds;
};

} // namespace MutationScreens
