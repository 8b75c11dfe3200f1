#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Storekeeper {

// A configuration list bound into a scene container: the rows of one item table. Every list made
// from one table shares that table's array, so the databases of every scene read the same rows.
template <typename TRow>
class ADataList {
public:
    using Rows = std::shared_ptr<const std::vector<TRow>>;

    Rows List = std::make_shared<const std::vector<TRow>>();

    ADataList() = default;
    explicit ADataList(Rows list) : List(list ? std::move(list) : std::make_shared<const std::vector<TRow>>()) {}
    virtual ~ADataList() = default;
};

} // namespace Storekeeper
