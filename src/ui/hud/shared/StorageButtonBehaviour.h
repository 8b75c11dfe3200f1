#pragma once

// One waiting item of the shop's mailbox list: the item's icon, a caption, a description and the
// claim button, styled by the entry's state.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Ui::Styles {
class StyledButtonBehaviour;
}

namespace Ui::Hud {

class IconCountableViewBehaviour;

// The state of a mailbox entry (not the storekeeper's storage type).
enum class EStorageType : std::int32_t {
    None = 0,
    Claimable = 1,
    Suspended = 2,
    NotEnoughSpace = 3,
    NotClaimable = 4,
    Open = 5,
};

class StorageButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    // Scene assets set the parts.
    void SetParts(Platform::Engine::Ref<Ui::Styles::StyledButtonBehaviour> claimButton,
                  Platform::Engine::Ref<IconCountableViewBehaviour> item,
                  Platform::Engine::Ref<Platform::Ui::Label> caption,
                  Platform::Engine::Ref<Platform::Ui::Label> description) {
        _claimButton = std::move(claimButton);
        _item = std::move(item);
        _caption = std::move(caption);
        _description = std::move(description);
    }

    // Styles the claim button and lets it be pressed only where the entry can be claimed; None
    // leaves it as it was. A value outside the enumeration is an out-of-range error.
    void SetType(EStorageType type);

    void Caption(const std::string& text);
    void Description(const std::string& text);
    std::string ButtonLabel() const;
    void ButtonLabel(const std::string& text);
    void Icon(Platform::Ui::SpriteRef sprite);
    void Count(std::int32_t value);

    // The item, without its background.
    void Show();
    void SetCheckmark(bool shown);
    // Adds a click listener to the claim button; Unsubscribe takes off every one added so.
    void Subscribe(std::function<void()> callback);
    void Unsubscribe();

private:
    IconCountableViewBehaviour* Item() const;

    Platform::Engine::Ref<Ui::Styles::StyledButtonBehaviour> _claimButton;
    Platform::Engine::Ref<IconCountableViewBehaviour> _item;
    Platform::Engine::Ref<Platform::Ui::Label> _caption;
    Platform::Engine::Ref<Platform::Ui::Label> _description;
};

} // namespace Ui::Hud
