/*
 * Applies the side effects of a garment or bag going onto or off a wearer, one listener class per
 * effect. A listener first reads the item's cloth row or buff list, then looks up the wearer's
 * entity in the context it changes, and returns early when the item does not concern it. Models
 * and health are written straight to the wearer's components, while buffs are only queued on the
 * character for its own rules to process later. The listeners share no state with one another, but
 * the mask and backpack changes depend on a removal running before the addition that replaces it.
 */
#include "items/entities/clothes/ClothChangeListeners.h"

#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/clothes/BuffQueue.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "services/logging/D.h"

#include <typeinfo>

namespace Ecs::Storekeeper {

namespace {

using ::Ecs::Shared::EBodyMask;
using ::Ecs::Shared::ECloth;
using ::Ecs::Umpire::EModification;

// The home base, where a pet's new garment fills its health.
constexpr std::string_view BaseLocation = "Location.Base";

bool IsPetSlot(ECloth slot) { return slot == ECloth::PetMask || slot == ECloth::PetBody || slot == ECloth::PetBag; }

// The garment's row, or none for an item that is no garment.
const ::Storekeeper::Clothes::ClothItem* ClothOf(const ItemsEntity& item) {
    // The pointer is borrowed from the item's cloth component, so it is used within the call and
    // not kept.
    return item.hasCloth() && item.cloth().Item ? item.cloth().Item.get() : nullptr;
}

// Bits 2 switched on in mask 4 give 6, and switched off in mask 6 give 4; bits outside the given
// ones stay as they are.
EBodyMask Masked(EBodyMask mask, EBodyMask bits, bool on) {
    const auto value = static_cast<std::int32_t>(mask);
    const auto changed = static_cast<std::int32_t>(bits);
    return static_cast<EBodyMask>(on ? (value | changed) : (value & ~changed));
}

// Every wearer is expected to exist: a missing one is skipped with an error line.
GameEntity* FindBody(GameContext& game, InstanceId wearer, std::string_view listener) {
    GameEntity* body = GetEntityWithId(game, wearer);
    if (body == nullptr) D::Error(std::string(listener), "No creature " + wearer.ToString());
    return body;
}

UmpireEntity* FindCharacter(UmpireContext& umpire, InstanceId wearer, std::string_view listener) {
    UmpireEntity* character = GetEntityWithId(umpire, wearer);
    if (character == nullptr) D::Error(std::string(listener), "No character " + wearer.ToString());
    return character;
}

// The first buff of exactly that class, not of one derived from it.
const ::Ecs::Umpire::HealthMaximumBuff* HealthMaximumOf(const ItemsEntity& item) {
    if (!item.hasBuffs() || !item.buffs().List) return nullptr;
    for (const auto& buff : *item.buffs().List) {
        // The exact type match is what makes the static_cast valid. A null entry in the list is
        // passed over.
        if (buff && typeid(*buff) == typeid(::Ecs::Umpire::HealthMaximumBuff)) {
            return static_cast<const ::Ecs::Umpire::HealthMaximumBuff*>(buff.get());
        }
    }
    return nullptr;
}

} // namespace

// A pet bag is left out here and by ClothModelChange too, so it changes no model or mask. The
// component is edited in place, which is why RefreshComponent has to follow.
void PetClothModelChange::Change(ItemsEntity& item, InstanceId wearer, bool on) {
    const auto* cloth = ClothOf(item);
    if (cloth == nullptr || (cloth->TypeId != ECloth::PetMask && cloth->TypeId != ECloth::PetBody)) return;
    GameEntity* body = FindBody(_game, wearer, "[PetClothModelChange]");
    if (body == nullptr || !body->hasPetClothes()) return;
    auto& clothes = body->petClothes();
    clothes.BodyMask = Masked(clothes.BodyMask, cloth->Mask, on);
    clothes.SetCloth(cloth->TypeId, on ? cloth->Model : -1);
    ::Ecs::Shared::SharedContextExtensions::RefreshComponent(*body, GameComponentsLookup::PetClothes);
}

void ClothModelChange::Change(ItemsEntity& item, InstanceId wearer, bool on) {
    const auto* cloth = ClothOf(item);
    // Pet slots belong to PetClothModelChange, so a garment is handled by at most one of the two
    // model listeners.
    if (cloth == nullptr || IsPetSlot(cloth->TypeId)) return;
    GameEntity* body = FindBody(_game, wearer, "[ClothModelChange]");
    if (body == nullptr || !body->hasClothes()) return;
    auto& clothes = body->clothes();
    clothes.BodyMask = Masked(clothes.BodyMask, cloth->Mask, on);
    clothes.SetCloth(cloth->TypeId, on ? cloth->Model : 0);
    ::Ecs::Shared::SharedContextExtensions::RefreshComponent(*body, GameComponentsLookup::Clothes);
}

// Follows the pet from its game body to its npc id, and from there to the npc entity that holds
// its whereabouts. A break anywhere in that chain counts as not being at the base.
bool PetClothHealthChange::IsAtBase(InstanceId pet) const {
    GameEntity* body = FindBody(_game, pet, "[PetClothHealthChange]");
    if (body == nullptr || !body->hasNpc()) return false;
    ::NpcEntity* npc = GetEntityWithNpcId(_npc.Context(), body->npc().Id);
    return npc != nullptr && npc->hasWhereabouts() && npc->whereabouts().Name.Value() == BaseLocation;
}

// The garment is judged before the character is looked up, so an item without a health maximum
// buff logs no missing character. Only the buff's flat part is returned; its percentage plays no
// role in the health change. Callers test the pet pointer, not the amount, to tell whether there
// is anything to do.
PetClothHealthChange::Garment PetClothHealthChange::Find(const ItemsEntity& item, InstanceId wearer) const {
    const auto* cloth = ClothOf(item);
    if (cloth == nullptr || (cloth->TypeId != ECloth::PetMask && cloth->TypeId != ECloth::PetBody)) return {};
    const auto* buff = HealthMaximumOf(item);
    if (buff == nullptr) return {};
    UmpireEntity* pet = FindCharacter(_umpire, wearer, "[PetClothHealthChange]");
    if (pet == nullptr || !pet->hasCharacter() || !pet->hasHealth()) return {};
    return {pet, buff->Add()};
}

void PetClothHealthChange::Add(ItemsEntity& item, InstanceId wearer) {
    const Garment garment = Find(item, wearer);
    if (garment.pet == nullptr) return;
    // The sheet does not hold this garment yet: its rules run later in the frame.
    const float maximum = garment.pet->character().Reference->HealthMaximum + garment.add;
    // With a sheet maximum of 100 and a garment giving 20, a pet at the base ends at 120 whatever
    // its health was before.
    if (IsAtBase(wearer)) garment.pet->ReplaceHealth(maximum);
}

void PetClothHealthChange::Remove(ItemsEntity& item, InstanceId wearer) {
    const Garment garment = Find(item, wearer);
    if (garment.pet == nullptr) return;
    const float maximum = garment.pet->character().Reference->HealthMaximum - garment.add;
    const float room = maximum - garment.pet->health().Value;
    if (room > 0 || room >= garment.add) garment.pet->ReplaceHealth(maximum);
}

void PetClothAnalyticsChange::Add(ItemsEntity& item, InstanceId) {
    const auto* cloth = ClothOf(item);
    // Unlike the model and health listeners, this one includes the pet's bag.
    if (cloth == nullptr || !IsPetSlot(cloth->TypeId)) return;
    // Counted from the frame in which this listener was built: if that was frame 1000, frame 1119
    // is still quiet and frame 1120 reports.
    if (_time.FrameCount() - _createdFrame < QuietFrames) return;
    _analytics.Create("Dog").SubEvent("Equipment").SetParameter("OnEquip", item.itemId().Id.Value()).Flush();
}

void QueueItemBuffs(UmpireContext& umpire, const ItemsEntity& item, InstanceId wearer, EModification kind,
                    InstanceId applicator, std::string_view listener) {
    // The character is looked up before the item's buffs are checked, so a missing one is logged
    // even for an item that has none.
    UmpireEntity* character = FindCharacter(umpire, wearer, listener);
    if (character != nullptr && item.hasBuffs() && item.buffs().List) {
        QueueBuffs(*character, *item.buffs().List, kind, applicator);
    }
}

// Queues the buff objects held by the item itself, so Remove later names the same objects as long
// as the item's list is unchanged.
void ClothBuffsChange::Add(ItemsEntity& item, InstanceId wearer) {
    QueueItemBuffs(_umpire, item, wearer, EModification::Add, wearer, "[ClothBuffsChange]");
}

void ClothBuffsChange::Remove(ItemsEntity& item, InstanceId wearer) {
    QueueItemBuffs(_umpire, item, wearer, EModification::Remove, InstanceId::None(), "[ClothBuffsChange]");
}

void BackpackItemOnContainerChange::Add(ItemsEntity& item, InstanceId wearer) {
    const auto* cloth = ClothOf(item);
    if (cloth == nullptr || (cloth->TypeId != ECloth::Bag && cloth->TypeId != ECloth::PetBag)) return;
    // A wearer without a backpack container is skipped without an error line.
    if (StorekeeperEntity* backpack =
            StorekeeperContextExtension::FindContainer(_storekeeper, wearer, EContainerType::Backpack)) {
        const auto& bag = item.itemInstanceId().Value;
        backpack->ReplaceItemParent(bag.Id, bag.Target);
    }
}

// Drops whatever parent the backpack has, without checking that it is this bag. When one bag
// replaces another, the old one must therefore be removed before the new one is added, or the new
// parent is lost.
void BackpackItemOnContainerChange::Remove(ItemsEntity& item, InstanceId wearer) {
    const auto* cloth = ClothOf(item);
    if (cloth == nullptr || (cloth->TypeId != ECloth::Bag && cloth->TypeId != ECloth::PetBag)) return;
    if (StorekeeperEntity* backpack =
            StorekeeperContextExtension::FindContainer(_storekeeper, wearer, EContainerType::Backpack)) {
        // A backpack worn by no item has no parent to lose.
        (void)backpack->TryRemoveItemParent();
    }
}

} // namespace Ecs::Storekeeper
