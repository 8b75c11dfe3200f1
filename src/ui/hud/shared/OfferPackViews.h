#pragma once

// The scene behaviours that show one offer pack in an offer window: a character set or a pet pack,
// their item cells and parameter lines. Their fields are set in the scene assets; the offer drawers
// fill them.

#include "economy/offers/keys/EOfferTargetType.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Trade {
class IProduct;
}
namespace Ui::Blueprints {
class RecipeLevelStarBehaviour;
}
namespace Ui::Offers::Database {
struct ProductSettingsEntry;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Hud {

class OfferBonusSetPanelView;

// One item cell of a pack: the item, its frame in the bonus set's style, its count and level.
class OfferItemBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> ItemImage;
    Platform::Engine::Ref<Platform::Ui::Image> PackImage;
    Platform::Engine::Ref<Platform::Ui::Image> GlowBorder;
    Platform::Engine::Ref<Platform::Ui::Label> CountLabel;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> Stars;

    // Fills the cell and shows it; the count shows only above 1.
    void SetData(Platform::Ui::SpriteRef frameIcon, const Platform::Color& frameColor, Platform::Ui::SpriteRef itemIcon,
                 std::int32_t count, std::int32_t level);
};

// One parameter line of a pet item: an icon and its text.
class OfferItemParameterBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Label> Value;
};

// A pet item: its cell and its parameter lines.
class PetOfferItemBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<OfferItemBehaviour> Icon;
    std::vector<Platform::Engine::Ref<OfferItemParameterBehaviour>> Parameters;

    // Hides every parameter line.
    void ClearParameters();
    // The first hidden line, else the first line; none when the item has no lines.
    OfferItemParameterBehaviour* GetParameterLine() const;
};

// One parameter line of a set pack: an icon, a localized name and "+" with the value. The setters
// return the line, so calls chain.
class ParameterIconDrawerBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Parameter;
    Platform::Engine::Ref<Platform::Ui::Label> Value;

    void SetParameter(Platform::Ui::SpriteRef sprite, std::string_view key, std::int32_t value);
    ParameterIconDrawerBehaviour& SetIcon(Platform::Ui::SpriteRef sprite);
    ParameterIconDrawerBehaviour& SetLocalization(std::string_view key);
    ParameterIconDrawerBehaviour& SetValue(std::int32_t value);
};

// One offer pack on screen. Each time it is enabled it waits one frame, then marks the rectangle
// holding the coins count for a layout rebuild: the count's text has its size by then.
class AOfferPackBehaviour : public Platform::Engine::ABehaviour {
public:
    Ui::Offers::EOfferTargetType Type = Ui::Offers::EOfferTargetType::Character;
    Platform::Engine::Ref<Platform::Ui::Image> CharacterImage;
    Platform::Engine::Ref<Platform::Ui::Image> PackImage;
    Platform::Engine::Ref<Platform::Ui::Image> BackgroundImage;
    Platform::Engine::Ref<Platform::Ui::Label> CaptionLabel;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Caption;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Description;
    Platform::Engine::Ref<Platform::Ui::Label> CoinsCount;
    Platform::Engine::Ref<OfferBonusSetPanelView> BonusSetPanelView;

    virtual void SetOffer(const ::Trade::IProduct& product,
                          const ::Ui::Offers::Database::ProductSettingsEntry& settings) = 0;
    // Hides every item cell.
    virtual void Clear() = 0;

    // A missing image is left alone.
    static void ActivateImage(const Platform::Engine::Ref<Platform::Ui::Image>& image, Platform::Ui::SpriteRef sprite);
    static void DeactivateImage(const Platform::Engine::Ref<Platform::Ui::Image>& image);
    void DisableImages();
    // "+ " and the count.
    void SetCoins(std::int32_t count);

protected:
    explicit AOfferPackBehaviour(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    void OnEnable() override;
    void OnDisable() override { _layoutFix.Stop(); }

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _layoutFix;
};

// A character set pack: its item cells and the three parameter lines (attack or capacity, armour,
// power).
class OfferPackBehaviour final : public AOfferPackBehaviour {
public:
    explicit OfferPackBehaviour(Platform::Engine::FrameLoop& loop) : AOfferPackBehaviour(loop) {}

    Platform::Engine::Ref<Platform::Ui::RectTransform> ParametersPanel;
    std::vector<Platform::Engine::Ref<OfferItemBehaviour>> Items;
    std::vector<Platform::Engine::Ref<ParameterIconDrawerBehaviour>> Parameters;

    void SetOffer(const ::Trade::IProduct&, const ::Ui::Offers::Database::ProductSettingsEntry&) override {}
    void Clear() override;
    // The first hidden cell; with none hidden, logs it and gives the first cell again. None when the
    // pack has no cells at all.
    OfferItemBehaviour* GetIcon() const;
};

// A pet pack: its pet items.
class PetOfferPackBehaviour final : public AOfferPackBehaviour {
public:
    explicit PetOfferPackBehaviour(Platform::Engine::FrameLoop& loop) : AOfferPackBehaviour(loop) {}

    std::vector<Platform::Engine::Ref<PetOfferItemBehaviour>> Items;

    void SetOffer(const ::Trade::IProduct&, const ::Ui::Offers::Database::ProductSettingsEntry&) override {}
    void Clear() override;
    // The first hidden item, else the first item, without a message; none when the pack has none.
    PetOfferItemBehaviour* GetIcon() const;
};

} // namespace Ui::Hud
