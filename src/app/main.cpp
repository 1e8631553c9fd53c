#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"

int main(int argc, char** argv) {
    const app::ParsedCommandLine parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        (parsed.textIsError ? std::cerr : std::cout) << parsed.text;
        return parsed.exitCode;
    }
    return app::runApp(*parsed.options);
}
