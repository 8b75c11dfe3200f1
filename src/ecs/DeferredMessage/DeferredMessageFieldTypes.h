#pragma once

// How the message components spell their callbacks and the records they hold by shared reference.

#include "economy/offers/keys/Database/BackpackOfferElement.h"
#include "progression/quests/keys/DeferredMessage/OpenNeedCraftItemData.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/popups/keys/PopupFillData.h"

#include <functional>
#include <memory>

class DeferredMessageEntity;

namespace Ecs::DeferredMessage {

using Action = std::function<void()>;
using MessageCallback = std::function<void(::DeferredMessageEntity*)>;

using BackpackOfferElementRef = std::shared_ptr<::Ui::Offers::Database::BackpackOfferElement>;
using OpenNeedCraftItemDataRef = std::shared_ptr<OpenNeedCraftItemData>;
using PopupDataRef = std::shared_ptr<::Ui::Popup::PopupData>;
using PopupFillDataRef = std::shared_ptr<::Ui::Windows::PopupFillData>;

} // namespace Ecs::DeferredMessage
