/*
 * Checks that a long-lived BoardReader gives the same board as readBoard after the scene changes
 * under it. A small grid with two heroes is built, the reader looks at it once, and then cells are
 * hidden, renamed, removed and replaced, with both results compared as text after each change.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/autoplay/board_view.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace {

using app::autoplay::BoardReader;
using app::autoplay::BoardView;
using app::autoplay::readBoard;

std::string cellName(int column, int row) {
    return "Ground (" + std::to_string(column) + "," + std::to_string(row) + ")";
}

// The board as one line: heroes with their cells, then the free cells.
std::string describe(const BoardView& view) {
    // Digits run together, so Far3@10 is a level 3 Far on column 1, row 0; this stays readable
    // because levels, columns and rows here are single digits.
    std::ostringstream out;
    for (const auto& h : view.heroes) out << h.kind << h.level << "@" << h.column << h.row << " ";
    out << "| ";
    for (const auto& [c, r] : view.freeCells) out << c << r << " ";
    return out.str();
}

// A 5 x 3 grid two units apart, `shift` along x, with an archer on (1,0) and a
// warrior on (3,2).
void buildBoard(eng::Engine& engine, float shift) {
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 3; ++r) {
            engine.createObject(cellName(c, r))->setPosition({shift + 2.0f * c, 0.0f, 2.0f * r});
        }
    }
    // Uses the same position formula as the cells, so a hero stands exactly on its cell.
    auto hero = [&](const char* name, int c, int r) {
        eng::ObjectRef h = engine.createObject(name);
        h->setTag("Player");
        h->setPosition({shift + 2.0f * c, 0.0f, 2.0f * r});
    };
    hero("PlayerFar_3(Clone)", 1, 0);
    hero("PlayerNear_0(Clone)", 3, 2);
}

class BoardReaderTest : public ::testing::Test {
protected:
    BoardReaderTest() : engine(eng::EngineConfig{}, log) {
        log.setEchoToStderr(false);
        engine.registerScene("Near", [](eng::Engine& e) { buildBoard(e, 0.0f); });
        engine.registerScene("Far", [](eng::Engine& e) { buildBoard(e, 100.0f); });
        engine.loadSceneNow("Near");
    }

    // The remembering reader must see exactly what a fresh look-up sees.
    void expectSameAsFresh(const std::string& step) {
        const std::string fresh = describe(readBoard(engine));
        EXPECT_EQ(describe(reader.read(engine)), fresh) << step;
    }

    // Declared before the engine, whose constructor takes it, so it is built first and destroyed
    // last.
    eng::Log log;
    eng::Engine engine;
    BoardReader reader;
};

TEST_F(BoardReaderTest, FollowsCellsThatChangeAfterTheyWereRemembered) {
    // This first read gives the reader something to remember before the steps change it.
    EXPECT_EQ(describe(reader.read(engine)), describe(readBoard(engine)));
    EXPECT_EQ(readBoard(engine).heroes.size(), 2u);

    struct Step {
        const char* what;
        void (*change)(eng::Engine&);
    };
    // Steps build on each other: the second reaches cell (1,0) as root 3, being created fourth,
    // and the fifth recreates the cell removed by the fourth.
    const Step steps[] = {
        {"a cell hidden", [](eng::Engine& e) { e.find(cellName(1, 0))->setActive(false); }},
        {"the hidden cell shown again", [](eng::Engine& e) { e.roots()[3]->setActive(true); }},
        {"a cell renamed, another object given its name",
         [](eng::Engine& e) {
             // The renamed object stays at (6, 0, 4) under the hero, while the new holder of the
             // name is far away.
             e.find(cellName(3, 2))->setName("Old");
             e.createObject(cellName(3, 2))->setPosition({50.0f, 0.0f, 50.0f});
         }},
        {"a cell removed",
         [](eng::Engine& e) {
             e.destroy(e.find(cellName(0, 1)));
             e.runFrame();
         }},
        {"a cell that was missing comes back", [](eng::Engine& e) { e.createObject(cellName(0, 1)); }},
        {"a scene load", [](eng::Engine& e) { e.loadSceneNow("Far"); }},
    };
    for (const Step& step : steps) {
        step.change(engine);
        expectSameAsFresh(step.what);
    }
    // A fixed text also catches both readers being wrong alike: 15 cells less 2 occupied leave 13
    // free.
    EXPECT_EQ(describe(reader.read(engine)), "Far3@10 Near0@32 | 00 01 02 11 12 20 21 22 30 31 40 41 42 ")
        << "the board of the scene loaded last";
}

}  // namespace
