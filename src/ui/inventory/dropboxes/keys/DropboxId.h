#pragma once

#include "core/ids/AId.h"
#include "services/databases/KeyTraits.h"

#include <functional>
#include <string>

namespace Ui::Dropboxes {

// The id of a drop box; the same text is its item id, its trade item id and its text domain. An
// unset id prints as "" like None, yet None is the empty text and the two are not equal.
struct DropboxId : Gaming::AId<DropboxId, std::string, Gaming::EIdValue::Optional> {
    using AId::AId;

    // The empty id.
    static DropboxId None() { return DropboxId(std::string()); }
};

} // namespace Ui::Dropboxes

template <>
struct std::hash<Ui::Dropboxes::DropboxId> {
    std::size_t operator()(const Ui::Dropboxes::DropboxId& id) const { return id.Hash(); }
};

template <>
struct Databases::KeyTraits<Ui::Dropboxes::DropboxId> {
    static void AppendText(std::string& out, const Ui::Dropboxes::DropboxId& key) { out += key.Value(); }
    static bool IsMissing(const Ui::Dropboxes::DropboxId& key) { return !key.HasValue(); }
};
