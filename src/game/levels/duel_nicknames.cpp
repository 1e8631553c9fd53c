/*
 * Loads the duel's nickname pool from JSON, accepting the document whole or not at all. Each
 * failure, from an unreadable file to a repeated name, logs one line and returns a generated list
 * of the same length.
 */
#include "game/levels/duel_nicknames.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace game {

namespace {

// Why the document is not a usable pool; empty when it is.
std::string problemOf(const nlohmann::json& doc, std::vector<std::string>& names) {
    // The key must be confirmed first, because operator[] on a const json object requires it to
    // exist.
    if (!doc.is_object() || !doc.contains("nicknames") || !doc["nicknames"].is_array()) {
        return "has no \"nicknames\" list";
    }
    const nlohmann::json& list = doc["nicknames"];
    if (list.size() != kDuelNicknameCount) {
        return "lists " + std::to_string(list.size()) + " nicknames, not " + std::to_string(kDuelNicknameCount);
    }
    std::set<std::string> seen;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_string() || entry.get<std::string>().empty()) return "has an entry that is not a nickname";
        const std::string name = entry.get<std::string>();
        // Names filled in before a failure stay in the output, so the caller must use them only
        // when the returned text is empty.
        if (!seen.insert(name).second) return "lists \"" + name + "\" twice";
        names.push_back(name);
    }
    return {};
}

}  // namespace

std::vector<std::string> fallbackNicknames() {
    std::vector<std::string> out;
    // The extra zero keeps the names equally long: 9 gives "Rival09" and 10 gives "Rival10".
    for (size_t i = 1; i <= kDuelNicknameCount; ++i) out.push_back((i < 10 ? "Rival0" : "Rival") + std::to_string(i));
    return out;
}

DuelNicknames readDuelNicknames(const std::filesystem::path& file, eng::Log& log) {
    std::ifstream in(file);
    if (!in) {
        log.error("cannot read " + file.string() + "; the duel uses stand-in nicknames");
        return {fallbackNicknames()};
    }
    // With exceptions turned off, bad syntax yields a discarded value, tested below; the last
    // argument lets the file contain comments.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
    std::vector<std::string> names;
    const std::string problem = doc.is_discarded() ? "is not JSON" : problemOf(doc, names);
    if (!problem.empty()) {
        log.error(file.string() + " " + problem + "; the duel uses stand-in nicknames");
        return {fallbackNicknames()};
    }
    return {std::move(names)};
}

}  // namespace game
