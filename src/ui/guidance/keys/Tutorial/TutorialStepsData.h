#pragma once

// Least form of the tutorial step data: the locations whose tutorial progress is tracked. The
// tutorial completes it with its scenes and steps.

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"
#include "startup/scenes/keys/LocationId.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Duderos::Tutorial {

class TutorialStepsData {
public:
    static constexpr std::string_view FileName = "tutorial_steps.json";

    std::vector<Plan::LocationId> LocationsToCompleteTutorial;

    // {"LocationsToCompleteTutorial": [location id, ...]}. Throws Platform::DataException naming
    // the file and the place of a fault.
    static std::shared_ptr<TutorialStepsData> Read(const nlohmann::json& document, const std::string& fileName) {
        const auto list = document.is_object() ? document.find("LocationsToCompleteTutorial") : document.end();
        if (!document.is_object() || list == document.end() || !list->is_array())
            throw Platform::DataException(fileName +
                                          ": expected an object with a \"LocationsToCompleteTutorial\" list");
        auto data = std::make_shared<TutorialStepsData>();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& id = (*list)[i];
            if (!id.is_string() || id.get_ref<const std::string&>().empty())
                throw Platform::DataException(fileName + ": \"LocationsToCompleteTutorial\" [" + std::to_string(i) +
                                              "]: expected a location id, found " + ::Databases::Content::Found(id));
            data->LocationsToCompleteTutorial.emplace_back(id.get<std::string>());
        }
        return data;
    }
};

} // namespace Ecs::Duderos::Tutorial
