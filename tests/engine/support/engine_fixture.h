#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"

// An engine with a quiet, captured log and no settings store.
class EngineTest : public ::testing::Test {
protected:
    static eng::Log& quietLog(eng::Log& log) {
        log.setEchoToStderr(false);
        log.startCapture();
        return log;
    }

    eng::Log log;
    eng::Engine engine{eng::EngineConfig{}, quietLog(log)};
};
