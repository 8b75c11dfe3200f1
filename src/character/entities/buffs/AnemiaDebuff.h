/*
 * A buff with nothing to configure: each instance has the same name and the same loss, so
 * instances differ only by identity.
 */
#pragma once

#include "combat/keys/Umpire/IBuff.h"

#include <string>

namespace Ecs::Umpire {

// Takes 10 off the maximum health.
class AnemiaDebuff final : public IBuff {
public:
    static constexpr float HealthMaximumLoss = 10;

    const std::string& Name() const override { return _name; }
    bool IsUnique() const override { return false; }
    void Apply(UmpireEntity& entity) const override;

private:
    std::string _name{"Anemia"};
};

} // namespace Ecs::Umpire
