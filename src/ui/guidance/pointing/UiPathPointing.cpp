/*
 * Turns the interface path into a PointAt flag on one element. QuestUiPathProcessor writes the
 * path into the Dudero context from the conditions of on-screen quests. TutorialPathSystem reads
 * it there on each run, resolves it to an element or to a joint leading towards it, and moves the
 * flag. The two meet only in that stored path, so a refill shows at the next Execute.
 */
#include "ui/guidance/pointing/UiPathPointing.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneObject.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/GroupSnapshot.h"

namespace Ecs::Duderos {

TutorialPathSystem::TutorialPathSystem(const TutorialPathSystemNeeds& needs)
    : Keeps(needs), _group(_dudero.GetGroup(
                        DuderoMatcher::AllOf({DuderoComponentsLookup::Active, DuderoComponentsLookup::UiContainer}))) {}

void TutorialPathSystem::Execute() {
    // An empty path points at nothing, as no path does.
    DuderoEntity* target = nullptr;
    if (_dudero.hasUiPath() && !_dudero.uiPath().Value.empty()) target = FindTarget(_dudero.uiPath().Value);
    DuderoEntity* latest = _latest.Get();
    if (target != latest) {
        // The old flag is dropped before the handle moves, since the handle is the only record
        // here of which element carries it.
        if (latest != nullptr) latest->isPointAt(false);
        if (target != nullptr) {
            _latest.Follow(*target);
        } else {
            _latest.Reset();
        }
    }
    // The flag is written on each run, even for an unchanged target, because selecting or hiding
    // the element changes the answer.
    if (target != nullptr) target->isPointAt(IsShown(*target));
}

// The path must not be empty, which Execute checks. Windows are tried in group order and the first
// that yields an element wins.
DuderoEntity* TutorialPathSystem::FindTarget(const std::vector<std::string>& path) {
    const std::string& first = path[0];
    const GroupSnapshot<DuderoEntity> windows(_group, _buffer);
    for (DuderoEntity* window : windows) {
        if (!window->hasUiType() || window->uiType().Value != EUiType::Window) continue;
        // The result may be the named element or a joint towards it. Only the element itself hands
        // on to path[1]; a selected joint has another name and is returned as it is.
        DuderoEntity* found = FindByName(*window, first);
        if (found == nullptr) continue;
        // A selected first element hands the pointing on to the follow-up, found or not.
        if (path.size() >= 2 && found->hasName() && found->name().Value == first && found->isSelectable() &&
            found->isSelected()) {
            return FindByName(*window, path[1]);
        }
        return found;
    }
    return nullptr;
}

// The name lookup covers the whole context, so the window matters only for the joint search. An
// inactive element counts as not there yet.
DuderoEntity* TutorialPathSystem::FindByName(DuderoEntity& window, const std::string& name) {
    DuderoEntity* element = GetEntityWithName(_dudero, name);
    if (element != nullptr && element->isActive()) return element;
    return FindJoint(window, name, 0);
}

DuderoEntity* TutorialPathSystem::FindJoint(DuderoEntity& parent, const std::string& name, std::size_t depth) {
    // A cycle of Parent values would be an authoring fault; no tree is deeper than its elements.
    if (!parent.hasId() || depth > static_cast<std::size_t>(_dudero.count())) return nullptr;
    for (DuderoEntity* child : GetEntitiesWithParent(_dudero, parent.id().Value)) {
        if (child->hasJoint()) {
            // The joint is a prefix of the wanted name: "Root.Inventory" matches
            // "Root.Inventory.Slot". A joint that does not match closes its branch, and its
            // children are not searched.
            if (name.starts_with(child->joint().Value)) return child;
            continue;
        }
        if (DuderoEntity* found = FindJoint(*child, name, depth + 1)) return found;
    }
    return nullptr;
}

bool TutorialPathSystem::IsShown(const DuderoEntity& element) {
    if (element.isSelectable() && element.isSelected()) return false;
    if (!element.hasUiElement()) return true;
    Dudero::IUiElement* component = element.uiElement().Reference.Get();
    // What built the element is gone, so nothing of it is on screen.
    if (component == nullptr) return false;
    if (const auto* behaviour = dynamic_cast<const Platform::Engine::ABehaviour*>(component))
        return behaviour->IsActiveAndEnabled();
    return true;
}

void QuestUiPathProcessor::ActivatePath() {
    if (_dudero.isBlockQuestUiPath()) return;
    // The block is checked before this reset, so a blocked call leaves the present path alone.
    // Resetting before the search keeps finished targets from staying when no open condition is
    // found.
    DuderoContextExtensions::ResetUiPath(_dudero);
    QuestContext& quests = _quests.Context();
    for (QuestEntity* quest : quests.GetGroup(QuestMatcher::OnScreen())) {
        if (!quest->hasQuestType() || !quest->questType().IsQuest() || !quest->hasQuestId()) continue;
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(quests, quest->questId().Value)) {
            // A condition that is complete or has no targets is passed over, and the search goes
            // on into the next quest if need be.
            if (condition->isComplete() || !condition->hasUiTargets()) continue;
            DuderoContextExtensions::ReplaceUiPath(_dudero, condition->uiTargets().Value);
            return;
        }
    }
}

} // namespace Ecs::Duderos
