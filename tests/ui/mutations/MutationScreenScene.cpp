/*
 * Builds the mutation screens' scene over the rules' test world and drives both in step. The
 * constructor creates the world from the given rows, fills the styles and settings, and then binds
 * the screens. Tests set the player's levels through Player and Hold, which run the world's frames
 * until the levels are in force. Input goes in through Tap, which calls an element's subscribers,
 * or Press, which clicks the engine's button. Settle then carries the results between the rules
 * and the views.
 */
#include "MutationScreenScene.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/mutations/PlayerMutationPanel.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace MutationScreens {

using Ui::Styles::ETextType;

namespace {

// The behaviour a reference holds; a test fails loudly on one that is gone.
template <typename T>
T& Live(const Platform::Engine::Ref<T>& ref) {
    T* live = ref.Get();
    if (live == nullptr) throw std::runtime_error("a part of the view is gone");
    return *live;
}

// The file is read anew at each call. If it cannot be opened the text stays empty and the parse
// throws, so a wrong content folder stops the test at once.
nlohmann::json ShippedCharacters() {
    std::ifstream file(std::string(VARNHOLT_CONTENT_DIR) + "/characters/characters.json");
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

} // namespace

std::string ShippedMutations() { return ShippedCharacters().at("Mutations").dump(); }
std::string ShippedBranches() { return ShippedCharacters().at("MutationsBranches").dump(); }

// The world is given pointers into the two string members, not into the parameters, which have
// been moved from by then. This relies on the header declaring both strings before the world.
MutationScreenScene::MutationScreenScene(std::string mutationRows, std::string branchRows,
                                         std::function<void(Ui::Mutations::PlayerMutationPanelView&)> adjustTree)
    : mutations(std::move(mutationRows)), branches(std::move(branchRows)),
      world(mutations.c_str(), branches.c_str(), MutationTests::StoreLinks{nullptr, nullptr, &inventory, nullptr}) {
    for (const ETextType type : {ETextType::White, ETextType::GrayC3C3C3, ETextType::Orange, ETextType::GrayB7B7B7,
                                 ETextType::Gray727272, ETextType::LightGreen, ETextType::GrayBorder949494})
        style.WindowStyle.LabelStyles.push_back(
            {type, Platform::Color{static_cast<float>(type) / 16.0f, 0.5f, 0.25f, 1.0f}});
    settings.Branches = {{Ecs::Umpire::BranchId("Branch.Body"), ETextType::GrayBorder949494},
                         {Ecs::Umpire::BranchId("Beast"), ETextType::GrayBorder949494}};
    // The Lock row must stay first: a test erases the first entry to leave that state without a
    // style.
    settings.Mutations = {{Ui::Mutations::EMutationState::Lock, ETextType::Gray727272, ETextType::Gray727272,
                           ETextType::Gray727272, ETextType::GrayB7B7B7},
                          {Ui::Mutations::EMutationState::Available, ETextType::White, ETextType::GrayC3C3C3,
                           ETextType::GrayC3C3C3, ETextType::White},
                          {Ui::Mutations::EMutationState::Upgraded, ETextType::White, ETextType::LightGreen,
                           ETextType::LightGreen, ETextType::White},
                          {Ui::Mutations::EMutationState::Full, ETextType::White, ETextType::Orange, ETextType::Orange,
                           ETextType::Orange}};
    localization.texts["Ui.Share.Lvl"] = "Lvl";

    BindScreens(adjustTree);
    _mutationIds = std::make_unique<Ecs::Duderos::OnMutationIdChangedDuderoSystem>(scene.dudero);
}

// Defined here because the header only declares IExecuteSystem, and destroying the unique_ptr
// needs the full type.
MutationScreenScene::~MutationScreenScene() = default;

void MutationScreenScene::Hold(UmpireEntity& player, const char* mutation, std::int32_t level) {
    MutationTests::MutationWorld::Request(player, mutation, level);
    world.Frames(2);
}

// The levels are taken one at a time in list order, each put in force before the next is
// requested, so parents can be listed ahead of the mutations that depend on them.
UmpireEntity& MutationScreenScene::Player(std::initializer_list<std::pair<const char*, std::int32_t>> levels) {
    UmpireEntity& player = world.Player();
    world.Frame();
    for (const auto& [mutation, level] : levels) Hold(player, mutation, level);
    return player;
}

DuderoEntity* MutationScreenScene::Element(const std::string& fullName) {
    return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, fullName);
}

void MutationScreenScene::Tap(DuderoEntity& element) {
    // The list is copied, so a callback that subscribes or unsubscribes while handling the click
    // cannot upset the loop.
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

void MutationScreenScene::Press(const std::string& fullName) {
    DuderoEntity* element = Element(fullName);
    if (element == nullptr || !element->hasRectTransform()) throw std::runtime_error("no button " + fullName);
    // The way leads from the element to its rect transform, from there to the object that owns it,
    // and to the Button on that object. The click then passes through the engine's control, which
    // Tap skips.
    Platform::Ui::Button* button =
        Live(element->rectTransform().Reference).Owner().GetBehaviour<Platform::Ui::Button>();
    if (button == nullptr) throw std::runtime_error("no button on " + fullName);
    button->Click();
}

// Each pass runs the scene, then the mutation id listeners, then the rules. What the rules change
// at the end of a pass meets the scene's next frame only in the following pass, so a redraw after
// a purchase needs more than one.
void MutationScreenScene::Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        scene.Frames(1);
        _mutationIds->Execute();
        world.Frame();
    }
}

} // namespace MutationScreens
