/*
 * Turns the arguments into options, or prints the parser's text and exits, then hands the options
 * to runApp with the window and its font check as callbacks. Without MF_HAVE_FRONTEND both stay
 * empty, and runApp tests for that before calling them.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "app/session.h"
#ifdef MF_HAVE_FRONTEND
#include "frontend/text/font_file.h"
#include "frontend/window_app.h"
#endif

int main(int argc, char** argv) {
    const app::ParsedCommandLine parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        (parsed.textIsError ? std::cerr : std::cout) << parsed.text;
        return parsed.exitCode;
    }
    app::WindowRunner window;
    app::WindowCheck windowCheck;
#ifdef MF_HAVE_FRONTEND
    window = [](app::Session& session, const app::AppOptions& options) {
        frontend::WindowOptions w;
        w.screenshotPath = options.screenshot.string();
        // With no count given, the default in WindowOptions stands; a script's screenshot passes 0
        // or 1 here.
        if (options.frames) w.frames = *options.frames;
        w.headless = options.mode == app::RunMode::Headless;
        w.recordPath = options.record;
        return frontend::runWindow(session.engine(), w);
    };
    windowCheck = [] { return frontend::fontProblem(); };
#endif
    return app::runApp(*parsed.options, window, windowCheck);
}
