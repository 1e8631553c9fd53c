/*
 * Turns the engine's current state into text that can be compared between runs. One sorted list of
 * cells is gathered first and feeds both the unit section, which looks up where each unit stands,
 * and the cell section. That list holds raw object pointers, so it lives only within a single
 * call, during which no frame is run.
 */
#include "app/script/script_dump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "app/cell_highlight.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_rect.h"

namespace app::script {

namespace {

std::string fixed2(float v) {
    // Rounding before formatting turns -0.004 into -0.0, which still equals 0.0 and so loses its
    // sign on the next line.
    double rounded = std::round(static_cast<double>(v) * 100.0) / 100.0;
    if (rounded == 0.0) rounded = 0.0;  // no "-0.00"
    // The largest float has 39 integer digits; with sign, point, two decimals and terminator that
    // makes 44 characters, so 48 are enough.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    return buffer;
}

std::string pointText(const glm::vec3& p) { return "(" + fixed2(p.x) + ", " + fixed2(p.y) + ", " + fixed2(p.z) + ")"; }

struct CellInfo {
    std::string name;
    glm::vec3 position;
    const eng::SceneObject* object;
};

// Sort keys: the name first, then the rounded position for same-named objects.
template <typename T>
auto key(const T& item) {
    // Positions compare as their printed text, so "10.00" sorts before "2.00". The order is
    // repeatable rather than numeric, and differences too small to print cannot change it.
    return std::make_tuple(item.name, fixed2(item.position.x), fixed2(item.position.y), fixed2(item.position.z));
}

// Whether the unit's ground point lies inside the footprint (x, z) of the cell's volume.
bool standsOn(const glm::vec3& unit, const eng::SceneObject& cell) {
    for (const eng::Collider* volume : cell.getComponents<eng::Collider>()) {
        if (!volume->participates()) continue;
        const eng::Bounds b = volume->worldBounds();
        // Height is ignored and the edges are inclusive, so a point on a border shared by two
        // cells matches both.
        if (unit.x >= b.min.x && unit.x <= b.max.x && unit.z >= b.min.z && unit.z <= b.max.z) return true;
    }
    return false;
}

std::vector<CellInfo> gatherCells(const eng::Engine& engine) {
    std::vector<CellInfo> cells;
    for (const eng::ObjectRef& ref : engine.findAllWithTag("Grid")) {
        if (const eng::SceneObject* o = ref.get()) cells.push_back({o->name(), o->position(), o});
    }
    std::sort(cells.begin(), cells.end(), [](const CellInfo& a, const CellInfo& b) { return key(a) < key(b); });
    return cells;
}

void writeUnits(const eng::Engine& engine, const std::vector<CellInfo>& cells, std::ostream& out) {
    struct Unit {
        std::string tag;
        std::string name;
        glm::vec3 position;
        std::string cell;
    };
    std::vector<Unit> units;
    for (const char* tag : {"Enemy", "Player"}) {
        for (const eng::ObjectRef& ref : engine.findAllWithTag(tag)) {
            const eng::SceneObject* o = ref.get();
            if (o == nullptr) continue;
            // A part of a unit (its weapon volume) carries its side's tag too: count the unit once.
            bool part = false;
            // The walk starts at the parent and looks for the same tag only, so an "Enemy" object
            // below a "Player" one still counts as a unit.
            for (const eng::SceneObject* p = o->parent().get(); p != nullptr; p = p->parent().get()) {
                part = part || p->compareTag(tag);
            }
            if (part) continue;
            Unit unit{tag, o->name(), o->position(), {}};
            // The cells are already sorted, so a unit that matches two of them gets the first by
            // name, whatever the scene order.
            for (const CellInfo& cell : cells) {
                if (standsOn(unit.position, *cell.object)) {
                    unit.cell = cell.name;
                    break;
                }
            }
            units.push_back(unit);
        }
    }
    std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        return std::make_tuple(a.tag, key(a)) < std::make_tuple(b.tag, key(b));
    });
    out << "units " << units.size() << '\n';
    for (const Unit& u : units) {
        out << "  " << u.name << " [" << u.tag << "] " << (u.cell.empty() ? "off the board" : "on " + u.cell) << " at "
            << pointText(u.position) << '\n';
    }
}

void writeCells(const std::vector<CellInfo>& cells, std::ostream& out) {
    out << "cells " << cells.size() << '\n';
    for (const CellInfo& cell : cells) {
        out << "  " << cell.name;
        if (const auto lit = cellHighlight(*cell.object)) out << (*lit ? " highlighted" : " normal");
        out << '\n';
    }
}

void writePanels(const eng::Engine& engine, std::ostream& out) {
    std::vector<std::string> panels;
    for (const eng::UiPanel* panel : engine.findObjectsOfType<eng::UiPanel>()) {
        const eng::UiRect* rect = panel->getComponent<eng::UiRect>();
        // A panel whose object has no UiRect, or a disabled one, is left out even when the panel
        // itself is active.
        if (panel->isActiveAndEnabled() && rect != nullptr && rect->enabled()) panels.push_back(panel->object().name());
    }
    std::sort(panels.begin(), panels.end());
    out << "panels " << panels.size() << '\n';
    for (const std::string& name : panels) out << "  " << name << '\n';
}

}  // namespace

void writeDump(const eng::Engine& engine, std::ostream& out) {
    out << "scene " << engine.activeScene() << '\n';
    // Gathered before anything else because the units, though printed first, need the cells to
    // name their place.
    const std::vector<CellInfo> cells = gatherCells(engine);
    writeUnits(engine, cells, out);
    writeCells(cells, out);
    writePanels(engine, out);
}

}  // namespace app::script
