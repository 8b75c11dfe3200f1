#pragma once

// The three state views of a mutation's description, each drawn by its listener when its state
// applies: locked (a parent blocks the next level), open (the next level can be taken) and fully
// held. The showing screen gives each listener the action of its view's button.

#include "combat/keys/Umpire/BranchId.h"
#include "combat/keys/Umpire/MutationId.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/mutations/EMutationState.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Ecs::Umpire {
class IMutations;
class MutationUpgradeProcessor;
struct MutationEntry;
} // namespace Ecs::Umpire
namespace Trade {
class IInventory;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Mutations {

class AMutationDescriptionBehaviour;
class MutationAvailableBehaviour;
class MutationFullUpgradeBehaviour;
class MutationUnavailableBehaviour;

// What a description button does; none does nothing.
using MutationAction = std::function<void()>;

class IMutationDescriptionListener {
public:
    virtual ~IMutationDescriptionListener() = default;
    virtual EMutationState State() const = 0;
    // Takes the view of its own kind and listens to its button.
    virtual void SetView(AMutationDescriptionBehaviour& view) = 0;
    virtual void UnsetView() = 0;
    virtual bool IsAccept(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) const = 0;
    virtual void Draw(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) = 0;
    // Hides the view.
    virtual void Clear() = 0;
    virtual void SetAction(MutationAction action) = 0;
};

// The texts of a level's first effect; a level the row lacks, or one without effects, gives the
// empty text. Values are made positive and truncated; when both the add and the multiplier are
// set, the multiplier's text wins.
struct MutationEffectTexts {
    // "0", or "0%" for a multiplier.
    static std::string Zero(const Ecs::Umpire::MutationEntry* level);
    // The add, or the multiplier in percent.
    static std::string Listener(const Ecs::Umpire::MutationEntry* level);
    // As Listener, but an add below 1 reads as a share in percent and a multiplier of 1 or more as
    // itself.
    static std::string Base(const Ecs::Umpire::MutationEntry* level);
};

// What the listeners read.
struct MutationDescriptionListenerNeeds {
    UmpireContext& _umpire;
    Ecs::Umpire::MutationUpgradeProcessor& _upgrade;
    const Ecs::Umpire::IMutations& _mutations;
    const Zelk::Localization::ILocalization& _localization;
    const Ui::Styles::StyleConfig& _style;
    const Trade::IInventory& _inventory;
};

// The part the three listeners share: the view of their kind, its button's click and the action.
class AMutationDescriptionListener : public IMutationDescriptionListener,
                                     protected Platform::Di::Keeps<MutationDescriptionListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMutationDescriptionListener>;
    static constexpr const char* LevelWordKey = "Ui.Share.Lvl";

    using Keeps::Keeps;
    ~AMutationDescriptionListener() override;

    void SetView(AMutationDescriptionBehaviour& view) override;
    void UnsetView() override;
    void Clear() override;
    void SetAction(MutationAction action) override { _action = std::move(action); }

    // The player's level held of the mutation, its maximum and whether its next level is open; a
    // scene without a player holds nothing and can take nothing.
    struct Standing {
        std::int32_t Held = 0;
        std::int32_t Max = 0;
        bool Available = false;
    };
    Standing StandingOf(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) const;
    // "N Lvl".
    std::string LevelText(std::int32_t level) const;
    // A text of the mutation's domain ("Name", "Effect", "Description").
    std::string MutationText(const Ecs::Umpire::MutationId& mutation, const char* key) const;
    const Ecs::Umpire::MutationEntry* Level(const Ecs::Umpire::MutationId& mutation, std::int32_t level) const;

protected:
    AMutationDescriptionBehaviour* View() const { return _view.Get(); }
    // Whether the view is of the listener's kind.
    virtual bool OwnKind(AMutationDescriptionBehaviour& view) const = 0;
    // The common parts: the effect text, the level value with its colour, the lock and the name's colour.
    void DrawCommon(AMutationDescriptionBehaviour& view, const Ecs::Umpire::MutationId& mutation,
                    const std::string* levelValue, Ui::Styles::ETextType levelColor, Ui::Styles::ETextType nameColor);

private:
    Platform::Engine::Ref<AMutationDescriptionBehaviour> _view;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Event<>::Token _click = 0;
    MutationAction _action;
};

class MutationUnavailableListener final : public AMutationDescriptionListener {
public:
    using AMutationDescriptionListener::AMutationDescriptionListener;

    EMutationState State() const override { return EMutationState::Lock; }
    bool IsAccept(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) const override;
    void Draw(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) override;
    // Hides the parents' texts too.
    void Clear() override;

protected:
    bool OwnKind(AMutationDescriptionBehaviour& view) const override;
};

class MutationFullUpgradeListener final : public AMutationDescriptionListener {
public:
    using AMutationDescriptionListener::AMutationDescriptionListener;

    EMutationState State() const override { return EMutationState::Full; }
    bool IsAccept(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) const override;
    void Draw(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) override;

protected:
    bool OwnKind(AMutationDescriptionBehaviour& view) const override;
};

class MutationAvailableListener final : public AMutationDescriptionListener {
public:
    using AMutationDescriptionListener::AMutationDescriptionListener;

    EMutationState State() const override { return EMutationState::Available; }
    bool IsAccept(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) const override;
    void Draw(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) override;

protected:
    bool OwnKind(AMutationDescriptionBehaviour& view) const override;
};

} // namespace Ui::Mutations
