/*
 * Keeps animator controllers by name and fills the set from JSON. A file is parsed, split into
 * single controllers, and each one that parses is added; a bad one is logged and makes the load
 * return false, but the good ones beside it stay.
 */
#include "engine/animation/animation_library.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_loader.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"

namespace eng {

bool AnimationLibrary::loadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        log_.error("animation: cannot open " + shownText(path.string(), kShownPathLimit));
        return false;
    }
    nlohmann::json json;
    try {
        // The two flags make a syntax error throw, for the catch below, and allow comments in the
        // file.
        json = nlohmann::json::parse(in, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        log_.error("animation: " + shownText(path.string(), kShownPathLimit) +
                   " is not valid JSON: " + shownText(e.what(), kShownPathLimit));
        return false;
    }
    return loadJson(json, path.string());
}

bool AnimationLibrary::loadJson(const nlohmann::json& json, std::string_view source) {
    const nlohmann::json* list = &json;
    // Accepts an object with a "controllers" list, a bare array or a single controller.
    if (json.is_object() && json.contains("controllers")) list = &json["controllers"];
    if (!list->is_array()) return loadOne(*list, source);
    bool ok = true;
    // loadOne stands left of && so that it still runs after a failure; the other way round, the
    // first bad item would stop the rest from loading.
    for (const nlohmann::json& item : *list) ok = loadOne(item, source) && ok;
    return ok;
}

bool AnimationLibrary::loadOne(const nlohmann::json& json, std::string_view source) {
    std::string error;
    auto controller = parseAnimatorController(json, error);
    if (controller == nullptr) {
        const auto name = json.is_object() ? json.find("name") : json.end();
        // The name may be what is wrong, so it is used only when it is a string.
        const std::string label =
            json.is_object() && name != json.end() && name->is_string() ? name->get<std::string>() : "?";
        log_.error("animation: " + shownText(source, kShownPathLimit) + ": controller '" + shownText(label) +
                   "' skipped: " + shownText(error, kShownPathLimit));
        return false;
    }
    add(std::move(controller));
    return true;
}

void AnimationLibrary::add(std::shared_ptr<const AnimatorController> controller) {
    if (controller == nullptr) return;
    // Copied before the move below empties the pointer. A later controller of the same name
    // replaces the earlier one.
    const std::string name = controller->name;
    controllers_[name] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimationLibrary::get(std::string_view name) const {
    auto it = controllers_.find(name);
    // The caller shares ownership, so its controller outlives a replacement in the map.
    return it == controllers_.end() ? nullptr : it->second;
}

std::vector<std::string> AnimationLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(controllers_.size());
    for (const auto& [name, controller] : controllers_) out.push_back(name);
    return out;
}

}  // namespace eng
