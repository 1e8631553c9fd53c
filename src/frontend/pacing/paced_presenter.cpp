/*
 * Runs one frame from recording to presenting, and feeds window events to the pacer. With pacing
 * on, present() asks wantsFrame(), records into next() and lets decide() choose between nothing, a
 * part and the whole; that order is required, since decide() compares the record just filled with
 * the previous one. With pacing off every frame is drawn whole.
 */
#include "frontend/pacing/paced_presenter.h"

#include "frontend/frame_painter.h"

namespace frontend {

namespace {

// A failed query counts as not keeping the picture, which leads to whole redraws, not partial ones
// over lost pixels.
bool keepsPicture(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

PacedPresenter::PacedPresenter(SDL_Renderer* renderer, FramePainter& painter, bool paced, std::function<double()> clock)
    : renderer_(renderer),
      painter_(painter),
      paced_(paced),
      clock_(clock ? std::move(clock) : [] { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }),
      pacer_(keepsPicture(renderer)) {}

bool PacedPresenter::present(const Viewport& viewport, const std::function<void()>& beforePresent) {
    FramePacer::Decision decision{true, std::nullopt};
    if (paced_) {
        const double now = clock_();
        if (!pacer_.wantsFrame(now)) return false;
        painter_.record(viewport, pacer_.next());
        decision = pacer_.decide(viewport, now);
    }
    if (!decision.draw) return false;
    painter_.draw(viewport, decision.clip ? &*decision.clip : nullptr, paced_);
    // Runs after drawing and before the present, and is skipped for frames that are not presented.
    if (beforePresent) beforePresent();
    SDL_RenderPresent(renderer_);
    return true;
}

void PacedPresenter::watch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            // Input only restores the full frame rate; it does not force a redraw by itself.
            pacer_.noteInput(clock_());
            break;
        default:
            break;
    }
    // Any window event makes the next decided frame a whole one, whichever kind it is.
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
        pacer_.invalidate();
    }
}

}  // namespace frontend
