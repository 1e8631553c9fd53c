#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "frontend/mesh/mesh.h"

namespace eng {
class Log;
}

namespace frontend {

// Named meshes, built on first use and kept. An unknown name is drawn as a box
// (logged once per name).
class MeshLibrary {
public:
    explicit MeshLibrary(eng::Log& log) : log_(log) {}

    // `size` matters only for sized meshes (environments, the board slab).
    const Mesh& get(const std::string& name, glm::vec3 size);
    // Which environment (0..4) a mesh name shows, or -1.
    static int environmentIndex(std::string_view name);

private:
    const Mesh* buildUnit(const std::string& name);

    eng::Log& log_;
    std::map<std::string, Mesh, std::less<>> unit_;
    std::map<std::string, Mesh, std::less<>> sized_;  // keyed by name and size
    std::set<std::string, std::less<>> reported_;
};

}  // namespace frontend
