#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frontend/draw_order/draw_order.h"
#include "frontend/draw_order/screen_tri.h"
#include "frontend/projection/mesh_projection.h"
#include "frontend/projection/projector.h"

namespace frontend {

// The meshes that lie on the ground (the environment, the board, its cells), kept as
// screen triangles while they and the camera stay as they are. Every frame hands in
// the placements as they stand now; the triangles are made again whenever the view
// or any of them differs in any way (moved, recoloured, shown, hidden, another mesh),
// so what is kept is never stale.
class StaticLayers {
public:
    // Returns true when the triangles were made again.
    bool update(const ViewProjector& view, const std::vector<MeshPlacement>& placements);

    // The flat-layer triangles by layer, each layer in the order the meshes were met.
    const std::vector<ScreenTri>& flat() const { return flat_; }
    // Their meshes' solid triangles (trees, rocks), far to near.
    const std::vector<ScreenTri>& solids() const { return solids_; }
    // Counts the times the triangles were made.
    uint64_t version() const { return version_; }

private:
    std::optional<ViewProjector> view_;
    std::vector<MeshPlacement> placements_;
    std::vector<ScreenTri> flat_;
    std::vector<ScreenTri> solids_;
    std::vector<ScreenTri> made_;
    SortScratch scratch_;
    uint64_t version_ = 0;
};

}  // namespace frontend
