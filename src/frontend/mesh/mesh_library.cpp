/*
 * Serves meshes by name, building each one on its first request and keeping it. get() sends
 * environment and board names to a cache keyed by name and size; other names go to the unit cache
 * and then to buildUnit(), which uses a table of builders or takes apart a hero name with level
 * and side. Every mesh goes through marked() before it is stored, which fills in its flat flag and
 * shared corners. Entries are never removed and map nodes do not move, so returned references hold
 * while the library lives.
 */
#include "frontend/mesh/mesh_library.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>

#include "engine/log/log.h"
#include "frontend/art/meshes/mesh_catalog.h"

namespace frontend {

namespace {

static_assert(sizeof(glm::vec3) == 3 * sizeof(uint32_t), "a corner is three floats");

// Rebuilds points and corners from tris alone, dropping whatever a builder left in them. Two
// triangles that share an edge give 4 points and 6 corner indices.
Mesh marked(Mesh m) {
    m.flat = std::any_of(m.tris.begin(), m.tris.end(), [](const MeshTri& t) { return t.layer != Layer::Solid; });
    // Corners are the same when every bit is.
    std::map<std::array<uint32_t, 3>, uint32_t> index;
    auto indexOf = [&](const glm::vec3& p) {
        std::array<uint32_t, 3> bits{};
        std::memcpy(bits.data(), &p, sizeof bits);
        // The index offered is the current point count, which is where push_back puts a new point;
        // for a known corner emplace changes nothing and yields the index stored earlier.
        const auto [it, added] = index.emplace(bits, static_cast<uint32_t>(m.points.size()));
        if (added) m.points.push_back(p);
        return it->second;
    };
    m.points.clear();
    m.corners.clear();
    for (const MeshTri& t : m.tris) m.corners.push_back({indexOf(t.a), indexOf(t.b), indexOf(t.c)});
    return m;
}

}  // namespace

int MeshLibrary::environmentIndex(std::string_view name) {
    constexpr std::string_view prefix = "environment_";
    // Exactly one character may follow the prefix: environment_3 gives 3, while environment_12
    // fails here and environment_5 fails the digit range below.
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return -1;
    const char d = name.back();
    return d >= '0' && d <= '4' ? d - '0' : -1;
}

const Mesh* MeshLibrary::buildUnit(const std::string& name) {
    using Builder = Mesh (*)();
    // Mesh names and builder names can differ: "quad" is made by meshes::plane, while "plane" is
    // the fighter plane.
    static const std::map<std::string_view, Builder> builders = {
        {"box", meshes::box},
        {"cylinder", meshes::cylinder},
        {"cone", meshes::cone},
        {"sphere", meshes::sphere},
        {"capsule", meshes::capsule},
        {"quad", meshes::plane},
        {"cell", meshes::cell},
        {"cell_line", meshes::cellLine},
        {"hero_near", meshes::heroNear},
        {"hero_far", meshes::heroFar},
        {"hero_phep", meshes::heroPhep},
        {"boss_0", meshes::bossOgre},
        {"boss_1", meshes::bossGolem},
        {"boss_2", meshes::bossDemon},
        {"coin_box", meshes::coinBox},
        {"effect_merge", meshes::effectMerge},
        {"effect_hit", meshes::effectHit},
        {"robot", meshes::robot},
        {"bullet", meshes::bullet},
        {"muzzle_flash", meshes::muzzleFlash},
        {"plane", meshes::fighterPlane},
        {"bomb", meshes::bomb},
        {"explosion", meshes::explosion},
        {"freeze", meshes::freeze},
        {"plane_hero", meshes::planeHero},
    };
    const auto it = builders.find(name);
    if (it == builders.end()) {
        // "hero_far:3:foe": a hero of one level on its side's base (frontend/world/unit_looks).
        static const std::map<std::string_view, meshes::HeroKind> kinds = {{"hero_near", meshes::HeroKind::Near},
                                                                           {"hero_far", meshes::HeroKind::Far},
                                                                           {"hero_phep", meshes::HeroKind::Phep}};
        static const std::map<std::string_view, meshes::HeroSide> sides = {
            {"own", meshes::HeroSide::Own}, {"foe", meshes::HeroSide::Foe}, {"none", meshes::HeroSide::None}};
        const std::string_view n(name);
        const size_t first = n.find(':'), second = n.rfind(':');
        // The colons must enclose one character: in "hero_far:3:foe" they stand at 8 and 10. With
        // a single colon both searches find the same place, so the name is refused.
        if (first == std::string_view::npos || second != first + 2) return nullptr;
        const auto kind = kinds.find(n.substr(0, first));
        const auto side = sides.find(n.substr(second + 1));
        const char level = n[first + 1];
        if (kind == kinds.end() || side == sides.end() || level < '0' || level > '9') return nullptr;
        return &unit_.emplace(name, marked(meshes::hero(kind->second, level - '0', side->second))).first->second;
    }
    return &unit_.emplace(name, marked(it->second())).first->second;
}

const Mesh& MeshLibrary::get(const std::string& name, glm::vec3 size) {
    const int environment = environmentIndex(name);
    if (environment >= 0 || name == "board_area" || name == "board_outline") {
        char key[160];
        // Sizes that agree to three decimals share one mesh. Names reaching this line have at most
        // 13 characters and a finite float prints in at most 44, so the key needs at most 13 + 3 +
        // 132 = 148 characters.
        std::snprintf(key, sizeof key, "%s|%.3f|%.3f|%.3f", name.c_str(), size.x, size.y, size.z);
        auto it = sized_.find(key);
        if (it != sized_.end()) return it->second;
        Mesh m = environment >= 0       ? meshes::environment(environment, size)
                 : name == "board_area" ? meshes::boardArea(size)
                                        : meshes::boardOutline(size);
        return sized_.emplace(key, marked(std::move(m))).first->second;
    }
    if (auto it = unit_.find(name); it != unit_.end()) return it->second;
    if (const Mesh* built = buildUnit(name)) return *built;
    if (reported_.insert(name).second) log_.error("frontend: unknown mesh '" + name + "'; drawn as a box");
    // The fallback is stored as "box", not under the unknown name, so all unknown names share one
    // mesh with real requests for a box.
    auto box = unit_.find("box");
    if (box == unit_.end()) box = unit_.emplace("box", marked(meshes::box())).first;
    return box->second;
}

}  // namespace frontend
