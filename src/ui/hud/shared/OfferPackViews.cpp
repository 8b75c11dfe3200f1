/*
 * Fills the cells of an offer pack from a fixed set of scene objects, using each object's active
 * state as the mark of a cell in use. Clear hides the cells, GetIcon hands out the first hidden
 * one, and filling it with SetData shows it, so the next GetIcon moves on to the following cell.
 * Pet items hand out their parameter lines in the same way. The pack also switches its images,
 * writes the coin count and has its layout rebuilt after being enabled.
 */
#include "ui/hud/shared/OfferPackViews.h"

#include "platform/ui/Layout.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"

#include <string>
#include <utility>

namespace Ui::Hud {

namespace {

bool IsHidden(const Platform::Engine::ABehaviour& behaviour) { return !behaviour.Owner().ActiveSelf(); }

void Hide(Platform::Engine::ABehaviour& behaviour) { behaviour.Owner().SetActive(false); }

// Picks the first hidden cell, skipping references that are gone. With cells shown, gone, hidden
// it returns the third and sets anyHidden; with all of them shown it returns the first and clears
// anyHidden. The result is null only when no cell is live.
template <class T>
T* FirstHiddenOrFirst(const std::vector<Platform::Engine::Ref<T>>& cells, bool& anyHidden) {
    T* first = nullptr;
    for (const auto& cell : cells) {
        T* live = cell.Get();
        if (live == nullptr) continue;
        // Tests the object's own active flag, so a cell counts as free only when it was itself
        // switched off.
        if (IsHidden(*live)) {
            anyHidden = true;
            return live;
        }
        if (first == nullptr) first = live;
    }
    anyHidden = false;
    return first;
}

} // namespace

// The item cell ---------------------------------------------------------------------------------

void OfferItemBehaviour::SetData(Platform::Ui::SpriteRef frameIcon, const Platform::Color& frameColor,
                                 Platform::Ui::SpriteRef itemIcon, std::int32_t count, std::int32_t level) {
    if (Platform::Ui::Image* item = ItemImage.Get()) item->SetSprite(std::move(itemIcon));
    if (Platform::Ui::Image* pack = PackImage.Get()) {
        pack->SetSprite(std::move(frameIcon));
        pack->SetColor(frameColor);
    }
    if (Platform::Ui::Image* glow = GlowBorder.Get()) glow->SetColor(frameColor);
    if (Platform::Ui::Label* label = CountLabel.Get()) {
        label->SetCharArray(std::to_string(count));
        // The number appears from 2 up; a single item shows none, though its text is still
        // written.
        label->Owner().SetActive(count > 1);
    }
    if (Ui::Blueprints::RecipeLevelStarBehaviour* stars = Stars.Get()) stars->SetCount(level);
    // Showing the cell is what marks it as used. Until then GetIcon would return this same cell
    // again.
    Owner().SetActive(true);
}

// The pet item ----------------------------------------------------------------------------------

void PetOfferItemBehaviour::ClearParameters() {
    // Makes all the lines free again for GetParameterLine.
    for (const auto& line : Parameters)
        if (OfferItemParameterBehaviour* live = line.Get()) Hide(*live);
}

OfferItemParameterBehaviour* PetOfferItemBehaviour::GetParameterLine() const {
    bool anyHidden = false;
    // With no hidden line left this is the first line, already in use, so its content gets
    // replaced.
    return FirstHiddenOrFirst(Parameters, anyHidden);
}

// The set pack's parameter line -----------------------------------------------------------------

void ParameterIconDrawerBehaviour::SetParameter(Platform::Ui::SpriteRef sprite, std::string_view key,
                                                std::int32_t value) {
    // Each setter returns the drawer and skips its own part when that is missing, so the chain
    // still sets the others.
    SetIcon(std::move(sprite)).SetLocalization(key).SetValue(value);
}

ParameterIconDrawerBehaviour& ParameterIconDrawerBehaviour::SetIcon(Platform::Ui::SpriteRef sprite) {
    if (Platform::Ui::Image* icon = Icon.Get()) icon->SetSprite(std::move(sprite));
    return *this;
}

ParameterIconDrawerBehaviour& ParameterIconDrawerBehaviour::SetLocalization(std::string_view key) {
    if (Zelk::Localization::LocalizationBehaviour* parameter = Parameter.Get()) parameter->SetKey(key);
    return *this;
}

ParameterIconDrawerBehaviour& ParameterIconDrawerBehaviour::SetValue(std::int32_t value) {
    // A value of 12 reads +12, without the space that SetCoins puts after its plus.
    if (Platform::Ui::Label* label = Value.Get()) label->SetCharArray("+" + std::to_string(value));
    return *this;
}

// The pack --------------------------------------------------------------------------------------

void AOfferPackBehaviour::ActivateImage(const Platform::Engine::Ref<Platform::Ui::Image>& image,
                                        Platform::Ui::SpriteRef sprite) {
    Platform::Ui::Image* live = image.Get();
    if (live == nullptr) return;
    live->SetSprite(std::move(sprite));
    live->Owner().SetActive(true);
}

void AOfferPackBehaviour::DeactivateImage(const Platform::Engine::Ref<Platform::Ui::Image>& image) {
    Platform::Ui::Image* live = image.Get();
    if (live == nullptr) return;
    // Switched off before the sprite is cleared, the reverse of ActivateImage, so the image is not
    // left active without its picture in between.
    live->Owner().SetActive(false);
    live->SetSprite(nullptr);
}

void AOfferPackBehaviour::DisableImages() {
    DeactivateImage(CharacterImage);
    DeactivateImage(BackgroundImage);
}

void AOfferPackBehaviour::SetCoins(std::int32_t count) {
    if (Platform::Ui::Label* coins = CoinsCount.Get()) coins->SetCharArray("+ " + std::to_string(count));
}

void AOfferPackBehaviour::OnEnable() {
    _layoutFix.Start(_loop, [this] {
        // Stopped first, so the callback does its work once per enabling, even when it returns
        // early below.
        _layoutFix.Stop();
        Platform::Ui::Label* coins = CoinsCount.Get();
        if (coins == nullptr) return;
        Platform::Engine::SceneObject* holder = coins->Owner().Parent();
        // The parent is preferred so that the layout around the label is redone too; a label
        // without a parent is marked itself.
        if (holder == nullptr) holder = &coins->Owner();
        if (auto* rect = holder->GetBehaviour<Platform::Ui::RectTransform>())
            Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    });
}

// To be called before a pack is refilled; otherwise cells from the previous filling still count as
// used.
void OfferPackBehaviour::Clear() {
    for (const auto& cell : Items)
        if (OfferItemBehaviour* live = cell.Get()) Hide(*live);
}

OfferItemBehaviour* OfferPackBehaviour::GetIcon() const {
    bool anyHidden = false;
    OfferItemBehaviour* cell = FirstHiddenOrFirst(Items, anyHidden);
    // Only reported: the caller still gets the first cell and overwrites it, or null when the pack
    // has no live cell.
    if (!anyHidden) D::Error("[OfferWindowBehaviour]", "No free item slot!");
    return cell;
}

void PetOfferPackBehaviour::Clear() {
    for (const auto& item : Items)
        if (PetOfferItemBehaviour* live = item.Get()) Hide(*live);
}

PetOfferItemBehaviour* PetOfferPackBehaviour::GetIcon() const {
    bool anyHidden = false;
    // The same choice as for plain packs, but a full pack is not logged here.
    return FirstHiddenOrFirst(Items, anyHidden);
}

} // namespace Ui::Hud
