#pragma once

// The tutorial's step data: per location, the chapter's step records grouped in blocks, and the
// locations whose chapters together make the whole tutorial. Read once from content; the step
// list the runner walks is built from it by the tutorial database. The maintenance operations at
// the end are tools for whoever edits the data; no game code calls them.

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"
#include "services/logging/D.h"
#include "startup/scenes/keys/LocationId.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Ecs::Duderos::Tutorial {

// One record of a chapter's step list: the step object it names and the number it carries.
struct TutorialStep {
    std::int32_t Index = 0;
    std::string Id;
    // The runner skips inactive records when it moves.
    bool IsActive = true;

    bool operator==(const TutorialStep&) const = default;
};

// A group of records. An inactive block adds none of its records to the step list.
struct TutorialBlock {
    std::string Id;
    bool IsActive = true;
    std::vector<TutorialStep> Steps;

    bool operator==(const TutorialBlock&) const = default;
};

// The chapter of one location ("Location.City").
struct TutorialScene {
    std::string Name;
    std::vector<TutorialBlock> Steps;

    // Every record of every block, blocks in order and records in order, whatever their flags.
    std::vector<TutorialStep> GetSteps() const {
        std::vector<TutorialStep> steps;
        for (const TutorialBlock& block : Steps) steps.insert(steps.end(), block.Steps.begin(), block.Steps.end());
        return steps;
    }

    bool operator==(const TutorialScene&) const = default;
};

class TutorialStepsData {
public:
    static constexpr std::string_view FileName = "tutorial_steps.json";
    // The block that collects records not yet placed in the chapter; maintenance keeps it apart.
    static constexpr std::string_view UnsortedBlock = "Unsorted";
    // The chapter's closing record keeps its own number when the chapter is renumbered.
    static constexpr std::string_view LastStepId = "CompleteTutorial";
    static constexpr std::string_view LogTag = "[TutorialStepsData]";

    // One entry per tutorial location, in order.
    std::vector<TutorialScene> Scenes;
    // The scene ResetAllIndex renumbers.
    std::string Scene;
    // The step Id SearchStep looks for.
    std::string StepForSearch;
    // Seeds the progress dictionary when no progress was saved.
    std::vector<Plan::LocationId> LocationsToCompleteTutorial;

    // The first scene of that name. Throws Platform::Exception when there is none.
    const TutorialScene& GetScene(std::string_view name) const {
        for (const TutorialScene& scene : Scenes)
            if (scene.Name == name) return scene;
        throw Platform::Exception("No scene [" + std::string(name) + "]");
    }

    bool HasScene(std::string_view name) const {
        for (const TutorialScene& scene : Scenes)
            if (scene.Name == name) return true;
        return false;
    }

    // Where a record sits: positions of its scene, its block and itself.
    struct StepPlace {
        std::size_t Scene = 0;
        std::size_t Block = 0;
        std::size_t Step = 0;

        bool operator==(const StepPlace&) const = default;
    };

    // Numbers the records of the scene named by Scene by their place: record j of block i gets
    // 1010 + 1000 i + 10 j. The "Unsorted" block keeps its numbers but still counts for i, and the
    // closing "CompleteTutorial" record keeps its own. Ids and flags stay. Throws as GetScene.
    void ResetAllIndex() {
        const TutorialScene& found = GetScene(Scene);
        TutorialScene& scene = Scenes[static_cast<std::size_t>(&found - Scenes.data())];
        for (std::size_t i = 0; i < scene.Steps.size(); ++i) {
            TutorialBlock& block = scene.Steps[i];
            if (block.Id == UnsortedBlock) continue;
            for (std::size_t j = 0; j < block.Steps.size(); ++j) {
                TutorialStep& step = block.Steps[j];
                if (step.Id == LastStepId) continue;
                step.Index = static_cast<std::int32_t>(1010 + 1000 * i + 10 * j);
            }
        }
    }

    // The first record, scenes, blocks and records in order, whose Id is StepForSearch.
    std::optional<StepPlace> SearchStep() const {
        for (std::size_t s = 0; s < Scenes.size(); ++s)
            for (std::size_t b = 0; b < Scenes[s].Steps.size(); ++b)
                for (std::size_t r = 0; r < Scenes[s].Steps[b].Steps.size(); ++r)
                    if (Scenes[s].Steps[b].Steps[r].Id == StepForSearch) return StepPlace{s, b, r};
        return std::nullopt;
    }

    // In every scene with an "Unsorted" block, drops from it the records whose Id a placed block
    // already holds; the block is left inactive. Scenes without one are untouched.
    void RemoveDuplicates() {
        for (TutorialScene& scene : Scenes) {
            std::unordered_set<std::string> placed;
            for (const TutorialBlock& block : scene.Steps)
                if (block.Id != UnsortedBlock)
                    for (const TutorialStep& step : block.Steps) placed.insert(step.Id);
            for (TutorialBlock& block : scene.Steps) {
                if (block.Id != UnsortedBlock) continue;
                TutorialBlock unsorted{std::string(UnsortedBlock), false, {}};
                for (TutorialStep& step : block.Steps)
                    if (!placed.contains(step.Id)) unsorted.Steps.push_back(std::move(step));
                block = std::move(unsorted);
                break;
            }
        }
    }

    // The localization keys of the tutor's texts, one "Tutorial." + Id line per record and a line
    // of 40 "=" after each scene, logged once. Returns the logged text.
    std::string ShowLocalizationStepKeys() const {
        std::string text = "\n";
        for (const TutorialScene& scene : Scenes) {
            for (const TutorialStep& step : scene.GetSteps()) text += "Tutorial." + step.Id + "\n";
            text += std::string(40, '=') + "\n";
        }
        D::Log(LogTag, text);
        return text;
    }

    // {"LocationsToCompleteTutorial": [location id, ...], "Scenes": [{"Name", "Steps": [{"Id",
    // "IsActive", "Steps": [{"Index", "Id", "IsActive"}]}]}], "Scene", "StepForSearch"}; the last
    // three may be left out. Throws Platform::DataException naming the file and the place of a fault
    // ("steps.json, field "Scenes[0].Steps[1].Steps[2].Index": expected integer ..."); an unknown
    // field is a fault too.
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
        ::Databases::Content::Fields fields(document, fileName);
        fields.Array("LocationsToCompleteTutorial");
        fields.Read("Scene", data->Scene);
        fields.Read("StepForSearch", data->StepForSearch);
        fields.Objects("Scenes", [&data](::Databases::Content::Fields& sceneFields) {
            TutorialScene& scene = data->Scenes.emplace_back();
            RequiredName(sceneFields, "Name", scene.Name);
            sceneFields.RequiredArray("Steps");
            sceneFields.Objects("Steps", [&scene](::Databases::Content::Fields& blockFields) {
                TutorialBlock& block = scene.Steps.emplace_back();
                RequiredName(blockFields, "Id", block.Id);
                blockFields.Required("IsActive", block.IsActive);
                blockFields.RequiredArray("Steps");
                blockFields.Objects("Steps", [&block](::Databases::Content::Fields& stepFields) {
                    TutorialStep& step = block.Steps.emplace_back();
                    stepFields.Required("Index", step.Index);
                    RequiredName(stepFields, "Id", step.Id);
                    stepFields.Required("IsActive", step.IsActive);
                });
            });
        });
        fields.Done();
        return data;
    }

private:
    static void RequiredName(::Databases::Content::Fields& fields, std::string_view name, std::string& out) {
        fields.Required(name, out);
        if (out.empty()) fields.Refuse(name, "expected a name, found an empty text");
    }
};

} // namespace Ecs::Duderos::Tutorial
