/*
 * Fills the VIP chest deal from the station database. Initialize first hides every parameter row,
 * then sets the caption, picture, ribbon and price, and last looks up the VIP stage and turns on
 * the rows it can fill. A missing stage therefore still leaves a deal with its name and price,
 * only without rows.
 */
#include "economy/store/shop/deals/ChestVipDealButton.h"

#include "core/text/TimeFormatExtensions.h"
#include "economy/store/IShopHelper.h"
#include "economy/store/shop/deals/DealCells.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/icons/IIconDatabase.h"
#include "world/stations/databases/StationsDatabase.h"

namespace Ui::Store {

ChestVipDealButton::ChestVipDealButton(const ChestVipDealButtonNeeds& needs, ChestVipDealButtonBehaviour& view,
                                       Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs), _chest(view.Owner().GetBehaviourRefTo(view)) {}

void ChestVipDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    ChestVipDealButtonBehaviour* view = _chest.Get();
    if (view == nullptr) return;
    // The loop further down only turns rows on, so rows left from an earlier Initialize have to be
    // hidden here.
    for (const auto& row : view->Parameters)
        if (Zelk::Localization::LocalizationBehaviour* live = row.Get()) live->Owner().SetActive(false);
    for (const auto& value : view->Values)
        if (Platform::Ui::Label* live = value.Get()) live->Owner().SetActive(false);
    view->SetValueName(_shopHelper.GetCaption(Caption, entry.Stars));
    // Built on the first call and reused by all later ones.
    static const std::string picture(Picture);
    view->Image(_icons.Find(picture));
    view->SetType(Trade::EShopOfferType::Hot);
    view->SetPrice(product.Price().Text());

    const Stations::StationId station(Station);
    // GetStationEnhance is asked only when HasEnhance agrees; otherwise the false pair leads to
    // the same error branch as a missing stage.
    const auto [found, enhance] =
        _stations.HasEnhance(station)
            ? _stations.GetStationEnhance(station).FindEnhance(Ecs::Structures::EStructureStage::Vip)
            : std::pair<bool, Stations::Enhance>{false, {}};
    if (!found) {
        D::Error("[ChestVipDealButton]",
                 "The station " + std::string(Station) + " has no VIP stage to show for " + product.Id().ToString());
        return;
    }
    // A row needs its parameter name and its value text.
    const std::size_t rows = std::min(view->Parameters.size(), view->Values.size());
    // With 4 rows and 3 parameters 3 are drawn; with 4 rows and 6 parameters 4 are.
    const std::size_t drawn = std::min(rows, enhance.Parameters.size());
    for (std::size_t i = 0; i < drawn; ++i) {
        const Stations::EnhanceParameter& parameter = enhance.Parameters[i];
        Zelk::Localization::LocalizationBehaviour* name = view->Parameters[i].Get();
        Platform::Ui::Label* value = view->Values[i].Get();
        // Half a row is never shown. Its parameter is skipped, not moved to the next row.
        if (name == nullptr || value == nullptr) continue;
        // Assigning into the member lets the string's storage be reused from row to row.
        _key.assign("EStructureStageParameter.").append(Stations::NameOf(parameter.Parameter));
        name->SetKey(_key);
        if (parameter.IsNumber())
            value->SetCharArray(Zelk::Extensions::TimeFormatExtensions::ToCharArray(parameter.Value));
        else
            value->SetCharArray(_localization.Find(parameter.IsActive ? "Ui.Buttons.Yes" : "Ui.Buttons.No").View());
        name->Owner().SetActive(true);
        value->Owner().SetActive(true);
    }
    // A difference in either direction is reported, so spare rows count as well as missing ones.
    if (rows != enhance.Parameters.size())
        DealCells::ReportOutgrown("ChestVipDealButton", product, "parameter rows", rows, enhance.Parameters.size());
}

} // namespace Ui::Store
