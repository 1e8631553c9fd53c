/*
 * Projects the ground meshes to screen triangles, split into flat and solid lists, and skips the
 * work while the view and placements equal the copies taken last time.
 */
#include "frontend/world/static_layers.h"

#include <algorithm>

#include "frontend/draw_order/draw_order.h"

namespace frontend {

bool StaticLayers::update(const ViewProjector& view, const std::vector<MeshPlacement>& placements) {
    if (view_ && *view_ == view && placements_ == placements) return false;
    view_ = view;
    placements_ = placements;
    std::vector<ScreenTri>& all = made_;
    all.clear();
    MeshProjector projector(view);
    for (const MeshPlacement& p : placements) projector.project(p, all);
    flat_.clear();
    solids_.clear();
    for (const ScreenTri& t : all) (t.layer == Layer::Solid ? solids_ : flat_).push_back(t);
    sortByLayer(flat_);
    sortFarToNear(solids_, scratch_);
    // WorldRenderer keys its kept backdrop on this number, so it must move with every remake.
    ++version_;
    return true;
}

}  // namespace frontend
