#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animator_controller.h"

namespace eng {

class Log;

// Animator controllers by name, shared by every animator that uses them. The
// JSON format is described in animation_loader.h.
class AnimationLibrary {
public:
    explicit AnimationLibrary(Log& log) : log_(log) {}

    // Registers every valid controller in the file; a bad controller is skipped
    // with one error line. Returns false when anything was skipped or the file
    // could not be read.
    bool loadFile(const std::filesystem::path& path);
    bool loadJson(const nlohmann::json& json, std::string_view source = "json");
    // A later controller with the same name replaces the earlier one; animators
    // already using the old one keep it.
    void add(std::shared_ptr<const AnimatorController> controller);

    std::shared_ptr<const AnimatorController> get(std::string_view name) const;
    bool contains(std::string_view name) const { return controllers_.find(name) != controllers_.end(); }
    std::vector<std::string> names() const;
    size_t size() const { return controllers_.size(); }
    void clear() { controllers_.clear(); }

private:
    bool loadOne(const nlohmann::json& json, std::string_view source);

    Log& log_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace eng
