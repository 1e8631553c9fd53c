#include "frontend/recording/play_recorder.h"

#include <charconv>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"
#include "engine/ui/ui_system.h"
#include "platform/ads/ad_outcomes.h"

namespace frontend {

namespace {

// The rewarded-video outcomes kept waiting: a window's videos take theirs from this
// queue (the same "complete" a window falls back on), so the videos begun in a step
// are counted by what it took.
constexpr size_t kQueuedOutcomes = 8;

// The shortest text that reads back as the same float.
std::string numberText(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void topUp(platform::ScriptedAdOutcomes* outcomes) {
    if (outcomes == nullptr) return;
    while (outcomes->pending() < kQueuedOutcomes) outcomes->push(platform::RewardedOutcome::Complete);
}

}  // namespace

PlayRecorder::PlayRecorder(eng::Engine& engine, const std::filesystem::path& file)
    : engine_(engine),
      out_(file, std::ios::binary | std::ios::app),
      ok_(static_cast<bool>(out_)),
      startScene_(engine.activeScene()),
      lastFrame_(engine.frameCount()),
      paused_(engine.applicationPaused()) {
    if (!ok_) engine_.log().error("frontend: cannot write the recording " + eng::shownText(file.string()));
    topUp(engine_.service<platform::ScriptedAdOutcomes>());
    if (paused_) line("pause");
}

PlayRecorder::~PlayRecorder() { finish(); }

void PlayRecorder::line(const std::string& text) {
    if (!ok_) return;
    out_ << text << '\n';
    out_.flush();
    if (!out_) {
        ok_ = false;
        engine_.log().error("frontend: writing the recording failed; it ends before this point");
    }
}

void PlayRecorder::writeFrames() {
    if (idleFrames_ == 0) return;
    line("frames " + std::to_string(idleFrames_));
    idleFrames_ = 0;
}

void PlayRecorder::acted(WindowAction action) {
    watchPause();
    writeFrames();
    switch (action) {
        case WindowAction::Back:
            line("back");
            break;
        case WindowAction::CloseAd:
            line("ad-close");
            break;
        case WindowAction::CancelPress:
            line("cancel-press");
            break;
    }
}

void PlayRecorder::watchPause() {
    if (engine_.applicationPaused() == paused_) return;
    paused_ = !paused_;
    writeFrames();
    line(paused_ ? "pause" : "resume");
}

// The pointer latched its events at the start of the step: whether it went down, went
// up, is held, and where it is. These are the fewest events that latch the same.
void PlayRecorder::writePointer() {
    const eng::Pointer& pointer = engine_.pointer();
    const bool pressed = pointer.pressed();
    const bool released = pointer.released();
    const bool moved = pointer.position() != position_;
    const bool wasHeld = held_;
    held_ = pointer.held();
    position_ = pointer.position();
    if (!pressed && !released && !moved) return;

    writeFrames();
    const glm::vec2 at = engine_.ui().screenToCanvas(position_);
    const std::string where = ' ' + numberText(at.x) + ' ' + numberText(at.y);
    auto event = [&](const char* kind) { line(std::string("pointer ") + kind + where); };
    if (pressed && released) {
        // Down and up in one step (a quick tap), or up and down again; a third event
        // when it ended the other way round.
        event(wasHeld ? "up" : "down");
        event(wasHeld ? "down" : "up");
        if (held_ != wasHeld) event(wasHeld ? "up" : "down");
    } else if (pressed) {
        event("down");
    } else if (released) {
        event("up");
    } else {
        event("move");
    }
}

void PlayRecorder::writeAdsShown() {
    auto* outcomes = engine_.service<platform::ScriptedAdOutcomes>();
    if (outcomes == nullptr) return;
    const size_t waiting = outcomes->pending();
    if (waiting < kQueuedOutcomes) writeFrames();
    for (size_t taken = waiting; taken < kQueuedOutcomes; ++taken) line("ads complete");
    topUp(outcomes);
}

void PlayRecorder::stepped() {
    watchPause();
    const uint64_t frame = engine_.frameCount();
    if (frame == lastFrame_) return;  // paused: nothing ran
    lastFrame_ = frame;
    // What this step took in goes before it.
    writePointer();
    writeAdsShown();
    if (steps_++ == 0) {
        line("load " + startScene_);
    } else if (++idleFrames_ >= kFramesPerLine) {
        writeFrames();
    }
}

void PlayRecorder::finish() {
    writeFrames();
    if (ok_) out_.flush();
}

}  // namespace frontend
