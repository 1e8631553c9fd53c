// What the front end draws is where the game picks: the real mergefront renders a
// picture off screen, and the same run is repeated here, headless, to learn where
// eng::Camera::worldToScreen puts each cell, hero and health bar. The pixels there
// must show those things. Skipped when the binary has no front end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "app/app_test_support.h"
#include "app/command_line.h"
#include "app/script/script_parser.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/support/screenshot_run.h"
#include "game/board/item_grid_control.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/features/splash/splash_control.h"
#include "platform/ads/ads_config.h"
#include "platform/ads/local_mediation_service.h"

namespace {

using Rgb = uint32_t;

int channel(Rgb c, int shift) { return static_cast<int>((c >> shift) & 0xffu); }
int red(Rgb c) { return channel(c, 16); }
int green(Rgb c) { return channel(c, 8); }
int blue(Rgb c) { return channel(c, 0); }

// The largest difference in any one channel.
int distance(Rgb a, Rgb b) {
    return std::max({std::abs(red(a) - red(b)), std::abs(green(a) - green(b)), std::abs(blue(a) - blue(b))});
}

std::string hex(Rgb c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", c);
    return text;
}

// Flat faces of one material under one light come out as one colour; anything
// else (another material, a different face, a unit) is well apart from it.
constexpr int kSameColour = 8;
constexpr int kOtherColour = 18;

// Colours of the health bar fills: strongly green or strongly red, far from any
// grass, cell or hero body (none of which has a channel three times the others).
bool barGreen(Rgb c) { return green(c) > 3 * red(c) && green(c) > 2 * blue(c) && green(c) > 96; }
bool barRed(Rgb c) { return red(c) > 3 * green(c) && red(c) > 3 * blue(c) && red(c) > 96; }

// The run the binary made, made again in this process from the same arguments, with
// its own data folder (the binary has written to its own).
class MirrorRun {
public:
    MirrorRun(const std::vector<std::string>& args, const std::filesystem::path& dataDir) {
        log_.setEchoToStderr(false);
        std::vector<std::string> withData = {"--data-dir", dataDir.string()};
        withData.insert(withData.end(), args.begin(), args.end());
        const app::ParsedCommandLine parsed = app::parseCommandLine(withData);
        if (!parsed.options) throw std::runtime_error("bad arguments: " + parsed.text);
        options_ = *parsed.options;
        std::filesystem::create_directories(dataDir);
        session_ = std::make_unique<app::Session>(options_, dataDir, log_);
        session_->start();
    }

    // As `--screenshot` without a script: the frames the window runs, the last one drawn.
    void runFrames(int frames) { engine().runFrames(frames); }

    // As `--script S --screenshot` (app/run.cpp): one frame, the script, then the one
    // drawn frame.
    void runScript() {
        std::ifstream in(options_.script);
        std::stringstream text;
        text << in.rdbuf();
        engine().runFrame();
        std::ostringstream out;
        app::script::ScriptRunner runner(engine(), out);
        const auto error = runner.runText(text.str());
        if (error) throw std::runtime_error(app::script::describe(*error));
        engine().runFrame();
    }

    eng::Engine& engine() { return session_->engine(); }
    app::Session& session() { return *session_; }
    game::GameManager& gm() {
        game::GameManager* g = session_->game().gameManager.get();
        if (g == nullptr) throw std::runtime_error("no GameManager");
        return *g;
    }

    // A world point through the game's camera: pixels, and the depth in z.
    glm::vec3 screen(glm::vec3 world) { return camera().worldToScreen(world); }
    glm::ivec2 pixel(glm::vec3 world) {
        const glm::vec3 s = screen(world);
        return {static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y))};
    }
    // Screen pixels per world unit at the depth of a world point.
    float pixelsPerUnit(glm::vec3 world) {
        const eng::Perspective p = camera().perspective();
        return 0.5f * p.screenSize.y / (p.tanHalfFov() * p.worldToScreen(world).z);
    }

private:
    const eng::Camera& camera() {
        const eng::Camera* c = engine().mainCamera();
        if (c == nullptr) throw std::runtime_error("no main camera");
        return *c;
    }

    eng::Log log_;
    app::AppOptions options_;
    std::unique_ptr<app::Session> session_;
};

// A board cell as the game placed it: where its ground tile's top face lies.
struct CellTile {
    int column = 0;
    int row = 0;
    eng::ObjectRef object;
    glm::mat4 toWorld{1.0f};  // the tile's unit box (-0.5..0.5) to world
};

CellTile cellTile(eng::Engine& engine, int column, int row) {
    CellTile t{column, row, engine.find("Ground (" + std::to_string(column) + "," + std::to_string(row) + ")")};
    if (!t.object) throw std::runtime_error("no cell " + std::to_string(column) + "," + std::to_string(row));
    const eng::ObjectRef ground = t.object->findChild("GroundMaterial");
    const auto* mesh = ground ? ground->getComponent<eng::MeshRenderer>() : nullptr;
    if (mesh == nullptr) throw std::runtime_error("cell without a ground tile");
    t.toWorld = ground->localToWorld() * glm::translate(glm::mat4(1.0f), mesh->offset) *
                glm::scale(glm::mat4(1.0f), mesh->size);
    return t;
}

// A point on the tile's top face; u and v run -1..1 across its width and depth (v
// negative towards the camera).
glm::vec3 onTile(const CellTile& t, float u, float v) {
    return glm::vec3(t.toWorld * glm::vec4(0.5f * u, 0.5f, 0.5f * v, 1.0f));
}

// Samples of the tile's face: the centre and four points near its corners, just
// inside the darker rim that takes the outer tenth of each side (so a picture a few
// pixels off puts them on the rim or beside the tile), or only the three on the
// camera's side.
std::vector<glm::vec3> tileSamples(const CellTile& t, bool nearSideOnly) {
    constexpr float k = 0.72f;
    if (nearSideOnly) return {onTile(t, -k, -k), onTile(t, 0.0f, -k), onTile(t, k, -k)};
    return {onTile(t, 0.0f, 0.0f), onTile(t, -k, -k), onTile(t, k, -k), onTile(t, -k, k), onTile(t, k, k)};
}

bool occupied(game::GameManager& gm, int column, int row) {
    for (const eng::ObjectRef& h : gm.listAllPlayer) {
        const auto* pc = h ? h->getComponent<game::PlayerController>() : nullptr;
        if (pc != nullptr && pc->indexColumn == column && pc->indexRow == row) return true;
    }
    return false;
}

// A screen rectangle, edges included.
struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    void add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

Box around(glm::vec2 centre, glm::vec2 half) { return {centre - half, centre + half}; }

// A label's height on the screen is kept readable however far it stands.
constexpr float kSmallestLabel = 17.0f;

// Camera-facing sprites and labels are sized by their depth.
Box spriteBox(MirrorRun& run, const eng::SceneObject& o, glm::vec2 worldSize) {
    const glm::vec3 scale = glm::abs(o.lossyScale());
    const glm::vec3 s = run.screen(o.position());
    return around({s.x, s.y}, 0.5f * worldSize * glm::vec2(scale.x, scale.y) * run.pixelsPerUnit(o.position()));
}

// A generous box for a label's text with its outline.
Box labelBox(MirrorRun& run, const eng::TextMesh& t) {
    const float height = std::max(
        kSmallestLabel, t.height * std::abs(t.object().lossyScale().y) * run.pixelsPerUnit(t.object().position()));
    const float width = 0.75f * height * static_cast<float>(t.text.size()) + 0.5f * height;
    const glm::vec3 s = run.screen(t.object().position());
    return around({s.x, s.y}, glm::vec2(0.5f * width, 0.75f * height));
}

// A mesh's box (its size around its offset) as projected, with a margin for
// models that reach a little out of their box (a raised spear, a hat).
Box meshBox(MirrorRun& run, const eng::SceneObject& o, const eng::MeshRenderer& mesh) {
    constexpr float kReach = 0.7f;  // of the size, each side of the centre
    const glm::vec3 c = run.screen(glm::vec3(o.localToWorld() * glm::vec4(mesh.offset, 1.0f)));
    Box box{{c.x, c.y}, {c.x, c.y}};
    for (float dx : {-kReach, kReach}) {
        for (float dy : {-kReach, kReach}) {
            for (float dz : {-kReach, kReach}) {
                const glm::vec3 local = mesh.offset + mesh.size * glm::vec3(dx, dy, dz);
                const glm::vec3 s = run.screen(glm::vec3(o.localToWorld() * glm::vec4(local, 1.0f)));
                box.add({s.x, s.y});
            }
        }
    }
    return box;
}

// Everything a unit may cover on the screen: its drawn parts (the model, its bar
// and labels) as projected.
Box unitFootprint(MirrorRun& run, const eng::SceneObject& unit) {
    const glm::vec3 s = run.screen(unit.position());
    Box box{{s.x, s.y}, {s.x, s.y}};
    std::vector<const eng::SceneObject*> parts = {&unit};
    for (size_t i = 0; i < parts.size(); ++i) {
        for (const eng::ObjectRef& child : parts[i]->children()) {
            if (child && child->activeInHierarchy()) parts.push_back(child.get());
        }
    }
    auto add = [&box](const Box& b) {
        box.add(b.min);
        box.add(b.max);
    };
    for (const eng::SceneObject* part : parts) {
        for (const eng::MeshRenderer* mesh : part->getComponents<eng::MeshRenderer>()) {
            if (mesh->enabled()) add(meshBox(run, *part, *mesh));
        }
        if (const auto* sprite = part->getComponent<eng::WorldSprite>()) add(spriteBox(run, *part, sprite->size));
        if (const auto* text = part->getComponent<eng::TextMesh>(); text != nullptr && !text->text.empty()) {
            add(labelBox(run, *text));
        }
    }
    return box;
}

class FrontendPixels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!app_test::builtWithWindow()) GTEST_SKIP() << "mergefront was built without the window front end";
    }

    // Runs the binary for a picture and builds the mirror from the same arguments.
    void shoot(const std::vector<std::string>& args) {
        std::vector<std::string> withShot = args;
        ++runs;
        withShot.insert(withShot.end(), {"--screenshot", shot().string()});
        std::vector<std::string> binaryArgs = {"--data-dir", place("binary").string()};
        binaryArgs.insert(binaryArgs.end(), withShot.begin(), withShot.end());
        ASSERT_NO_FATAL_FAILURE(app_test::takeScreenshot(binaryArgs, shot(), pic));
        ASSERT_EQ(pic.width, 540u);
        ASSERT_EQ(pic.height, 960u);
        // The mirror only reads the arguments; it draws nothing.
        mirror.reset();
        mirror = std::make_unique<MirrorRun>(withShot, place("mirror"));
        // The same screen, for the same projection.
        ASSERT_EQ(mirror->engine().screenSize(), glm::vec2(540.0f, 960.0f));
    }

    void shootScript(const std::string& text) {
        const std::filesystem::path script = place("scene.mfs");
        std::ofstream(script) << text;
        ASSERT_NO_FATAL_FAILURE(shoot({"--script", script.string()}));
        ASSERT_NO_THROW(mirror->runScript());
    }

    // Each shot has its own folders and files.
    std::filesystem::path place(const std::string& what) const { return dir / (std::to_string(runs) + "-" + what); }
    std::filesystem::path shot() const { return place("shot.png"); }
    Rgb at(glm::vec3 world) {
        const glm::ivec2 p = mirror->pixel(world);
        return pic.at(p.x, p.y);
    }

    std::vector<Box> heroFootprints() {
        std::vector<Box> out;
        for (const eng::ObjectRef& h : mirror->gm().listAllPlayer) {
            if (h && h->activeInHierarchy()) out.push_back(unitFootprint(*mirror, *h.get()));
        }
        return out;
    }
    bool covered(glm::vec3 world, const std::vector<Box>& boxes) {
        const glm::vec3 s = mirror->screen(world);
        return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.contains({s.x, s.y}); });
    }

    // Checks that every sample of every listed cell that no hero covers shows
    // `colour`; returns how many samples were checked.
    int expectTiles(const std::vector<std::pair<int, int>>& cells, Rgb colour, const char* what) {
        const std::vector<Box> heroes = heroFootprints();
        int checked = 0;
        for (const auto& [c, r] : cells) {
            for (const glm::vec3& p : tileSamples(cellTile(mirror->engine(), c, r), false)) {
                if (covered(p, heroes)) continue;
                ++checked;
                const glm::ivec2 px = mirror->pixel(p);
                EXPECT_LE(distance(at(p), colour), kSameColour)
                    << what << " cell " << c << "," << r << " at pixel " << px.x << "," << px.y << ": " << hex(at(p))
                    << " instead of " << hex(colour);
            }
        }
        return checked;
    }

    std::vector<std::pair<int, int>> freeCells(const std::vector<std::pair<int, int>>& except = {}) {
        std::vector<std::pair<int, int>> out;
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 3; ++r) {
                const bool skipped = std::find(except.begin(), except.end(), std::pair{c, r}) != except.end();
                if (!skipped && !occupied(mirror->gm(), c, r)) out.emplace_back(c, r);
            }
        }
        return out;
    }

    // The colour of the first free cell's centre no hero covers.
    Rgb tileColour(const std::vector<std::pair<int, int>>& cells) {
        const std::vector<Box> heroes = heroFootprints();
        for (const auto& [c, r] : cells) {
            const glm::vec3 centre = onTile(cellTile(mirror->engine(), c, r), 0.0f, 0.0f);
            if (!covered(centre, heroes)) return at(centre);
        }
        throw std::runtime_error("every cell is covered");
    }

    app_test::TempDir dir;
    int runs = 0;
    app_test::Picture pic;
    std::unique_ptr<MirrorRun> mirror;
};

TEST_F(FrontendPixels, FreshInstallDrawsEachCellAndTheFirstHeroWhereTheCameraPutsThem) {
    // Half a second into the game scene, which the splash opens after its wait.
    const int frames =
        static_cast<int>(std::lround(game::SplashControl::kSplashSeconds / app::Session::kFrameTime)) + 30;
    ASSERT_NO_FATAL_FAILURE(shoot({"--frames", std::to_string(frames)}));
    mirror->runFrames(frames);
    eng::Engine& engine = mirror->engine();
    game::GameManager& gm = mirror->gm();
    ASSERT_EQ(gm.listAllPlayer.size(), 1u) << "a fresh install starts with one hero";

    const std::vector<std::pair<int, int>> free = freeCells();
    ASSERT_EQ(free.size(), 14u);
    const Rgb cell = tileColour(free);
    // Five samples on each of 14 tiles; the hero and its labels may hide a few.
    EXPECT_GE(expectTiles(free, cell, "free"), 60);

    // The strip between two neighbouring tiles shows the board under them.
    std::vector<Rgb> gaps;
    for (int c = 0; c + 1 < 5; ++c) {
        for (int r = 0; r < 3; ++r) {
            const glm::vec3 mid =
                0.5f * (onTile(cellTile(engine, c, r), 0, 0) + onTile(cellTile(engine, c + 1, r), 0, 0));
            if (covered(mid, heroFootprints())) continue;
            gaps.push_back(at(mid));
            EXPECT_GT(distance(gaps.back(), cell), kOtherColour)
                << "between tiles " << c << "," << r << ": " << hex(gaps.back());
        }
    }
    EXPECT_GE(gaps.size(), 10u);

    // The grass behind the board, between it and the enemy half, is not a tile.
    const eng::ObjectRef outline = engine.find("BoardOutline");
    ASSERT_TRUE(outline);
    const auto* slab = outline->getComponent<eng::MeshRenderer>();
    ASSERT_NE(slab, nullptr);
    const float behind = outline->position().z + 0.5f * slab->size.z + 0.5f;
    for (float x = -2.0f; x <= 2.0f; x += 1.0f) {
        const Rgb grass = at({x, 0.0f, behind});
        EXPECT_GT(distance(grass, cell), kOtherColour) << "grass at x " << x << ": " << hex(grass);
    }

    // The middle of the hero's body is the hero, neither tile nor board.
    const eng::ObjectRef hero = gm.listAllPlayer.front();
    ASSERT_TRUE(hero);
    const Rgb body = at(hero->position());
    EXPECT_GT(distance(body, cell), kOtherColour) << "hero pixel " << hex(body);
    for (const Rgb g : gaps) EXPECT_GT(distance(body, g), kOtherColour) << "hero pixel " << hex(body);
}

TEST_F(FrontendPixels, HeldDragLightsTheCellUnderTheHeroAndOnlyIt) {
    // Two warriors of one level; the first is held over a free cell.
    ASSERT_NO_FATAL_FAILURE(
        shootScript("seed 3\n"
                    "prefs-set FirstGame int 1\n"
                    "prefs-set Tutorial int 1\n"
                    "prefs-set ListContainerPlayer string 1,0,near,0_3,0,near,0\n"
                    "load SceneGame\n"
                    "wait 1\n"
                    "drag-hold 1 0 2 1\n"));
    const CellTile lit = cellTile(mirror->engine(), 2, 1);
    const auto* grid = lit.object->getComponent<game::ItemGridControl>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isSelected) << "the held drag did not light the cell";

    // The cell the hero left counts as its own until the drop.
    const std::vector<std::pair<int, int>> others = freeCells({{2, 1}});
    ASSERT_EQ(others.size(), 12u);
    const Rgb cell = tileColour(others);
    EXPECT_GE(expectTiles(others, cell, "unlit"), 40);

    // The lifted hero hangs over the far side of its cell; the near side shows.
    const std::vector<glm::vec3> near = tileSamples(lit, true);
    const Rgb light = at(near.front());
    EXPECT_GT(distance(light, cell), kOtherColour) << "lit cell " << hex(light) << ", unlit " << hex(cell);
    for (const glm::vec3& p : near) EXPECT_LE(distance(at(p), light), kSameColour) << "lit cell " << hex(at(p));
}

// A unit's health bar as drawn: its back's box on the screen, its fill's share.
struct BarView {
    const eng::SceneObject* unit = nullptr;
    bool hero = false;
    Box box;
    float fill = 0.0f;
    float depth = 0.0f;
};

const eng::WorldSprite* activeFill(const eng::SceneObject& o) {
    for (const eng::ObjectRef& child : o.children()) {
        if (!child || !child->activeInHierarchy()) continue;
        const auto* s = child->getComponent<eng::WorldSprite>();
        if (s != nullptr && s->enabled() && child->name() == "Fill") return s;
        if (const eng::WorldSprite* deeper = activeFill(*child.get())) return deeper;
    }
    return nullptr;
}

TEST_F(FrontendPixels, BattleShowsGreenBarsOverHeroesAndRedOverEnemies) {
    ASSERT_NO_FATAL_FAILURE(
        shootScript("seed 5\n"
                    "prefs-set FirstGame int 1\n"
                    "prefs-set Tutorial int 1\n"
                    "prefs-set TutorialSkill int 1\n"
                    "prefs-set level int 6\n"
                    "prefs-set ListContainerPlayer string "
                    "0,0,far,2_1,0,near,2_2,0,phep,1_3,0,near,2_4,0,far,2_1,1,near,1_2,1,near,1_3,1,near,1\n"
                    "load SceneGame\n"
                    "wait 1\n"
                    "press PressFight\n"
                    "wait 1\n"));
    game::GameManager& gm = mirror->gm();
    ASSERT_TRUE(gm.isStartFight) << "the fight has not started";

    std::vector<BarView> bars;
    for (const auto* list : {&gm.listAllPlayer, &gm.listAllEnemy}) {
        for (const eng::ObjectRef& unit : *list) {
            if (!unit || !unit->activeInHierarchy()) continue;
            const eng::WorldSprite* fill = activeFill(*unit.get());
            if (fill == nullptr) continue;
            const eng::SceneObject& back = *fill->object().parent().get();
            const auto* backSprite = back.getComponent<eng::WorldSprite>();
            if (backSprite == nullptr) continue;
            bars.push_back({unit.get(), list == &gm.listAllPlayer, spriteBox(*mirror, back, backSprite->size),
                            fill->fillAmount, mirror->screen(back.position()).z});
        }
    }
    // Labels are drawn over every bar; a nearer unit's bar over a farther one's.
    std::vector<Box> labels;
    for (const eng::TextMesh* t : mirror->engine().findObjectsOfType<eng::TextMesh>()) {
        if (t->isActiveAndEnabled() && !t->text.empty()) labels.push_back(labelBox(*mirror, *t));
    }
    auto hidden = [&](const BarView& bar, glm::vec2 p) {
        for (const Box& l : labels) {
            if (l.contains(p)) return true;
        }
        for (const BarView& other : bars) {
            if (&other != &bar && other.depth < bar.depth && other.box.contains(p)) return true;
        }
        return false;
    };

    int heroes = 0, enemies = 0, checkedHeroes = 0, checkedEnemies = 0;
    for (const BarView& bar : bars) {
        (bar.hero ? heroes : enemies) += 1;
        // The first point of the filled part that nothing drawn later covers.
        const float filled = (bar.box.max.x - bar.box.min.x) * std::clamp(bar.fill, 0.0f, 1.0f);
        const float y = 0.5f * (bar.box.min.y + bar.box.max.y);
        for (float share = 0.1f; share < 1.0f; share += 0.2f) {
            const glm::vec2 p{bar.box.min.x + filled * share, y};
            if (hidden(bar, p)) continue;
            const Rgb c = pic.at(static_cast<int>(p.x), static_cast<int>(p.y));
            (bar.hero ? checkedHeroes : checkedEnemies) += 1;
            if (bar.hero) {
                EXPECT_TRUE(barGreen(c)) << bar.unit->name() << "'s bar at " << p.x << "," << p.y << ": " << hex(c);
            } else {
                EXPECT_TRUE(barRed(c)) << bar.unit->name() << "'s bar at " << p.x << "," << p.y << ": " << hex(c);
            }
            break;
        }
    }
    EXPECT_GE(heroes, 6) << "the heroes fight on";
    EXPECT_GE(enemies, 2) << "the enemies fight on";
    // Most bars show somewhere; a few may hide under nearer ones.
    EXPECT_GE(2 * checkedHeroes, heroes) << checkedHeroes << " of " << heroes << " hero bars in sight";
    EXPECT_GE(2 * checkedEnemies, enemies) << checkedEnemies << " of " << enemies << " enemy bars in sight";
}

// The fill of a progress bar, bright green: nothing else on the video's screen
// (purple, white and gold text, the red close button) comes near it.
bool fillGreen(Rgb c) { return green(c) > 150 && 2 * green(c) > 3 * red(c) && green(c) > 2 * blue(c); }

// The longest row of fill-green pixels anywhere in the picture.
int longestGreenRun(const app_test::Picture& pic) {
    int best = 0;
    for (int y = 0; y < static_cast<int>(pic.height); ++y) {
        int run = 0;
        for (int x = 0; x < static_cast<int>(pic.width); ++x) {
            run = fillGreen(pic.at(x, y)) ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

TEST_F(FrontendPixels, RewardedVideoBarShowsHowMuchOfTheVideoHasPlayed) {
    // The window opens on a video already a while in, as a script's picture does.
    const std::string script =
        "seed 4\n"
        "prefs-set FirstGame int 1\n"
        "prefs-set Tutorial int 1\n"
        "prefs-set mCoin string 0\n"
        "prefs-set ListContainerPlayer string 2,0,near,0\n"
        "load SceneGame\n"
        "wait 1\n"
        "ads complete\n"
        "press PressCreatePlayerNear\n";
    double played[2] = {};
    int reach[2] = {};
    for (int i = 0; i < 2; ++i) {
        ASSERT_NO_FATAL_FAILURE(shootScript(script + "wait " + std::to_string(i + 1) + "\n"));
        const platform::AdScreenState state = mirror->session().ads().screenState();
        ASSERT_EQ(state.onScreen, platform::AdOnScreen::RewardedVideo);
        const auto* config = mirror->engine().service<platform::AdsConfig>();
        ASSERT_NE(config, nullptr);
        played[i] = 1.0 - state.remainingSeconds / config->local.rewardedSeconds;
        reach[i] = longestGreenRun(pic);
    }
    ASSERT_GT(reach[0], 0) << played[0] << " of the video played and its bar is empty";
    // The bar's length cancels out: twice the time played, twice the fill.
    const double expected = played[1] / played[0];
    EXPECT_NEAR(static_cast<double>(reach[1]) / reach[0], expected, 0.1 * expected)
        << "fills of " << reach[0] << " and " << reach[1] << " pixels for " << played[0] << " and " << played[1];
}

}  // namespace
