// levelcheck: proves a map completable with the game's own physics.
//
//   levelcheck [--fps 60|30] [--write-replay] [--picture out.png] [--no-items] [--start x,y] <1|2|3|map.txt>
//   levelcheck --human [--fps 60|30] <1|2|3>
//
// Finds held-key inputs from the start that take the three keys and open the door (traps and
// enemies live, no death), replays them through Level::update, prints what the route demands,
// and tells for every diamond, extra life, power-up and checkpoint whether it can be reached with
// the door still reachable afterwards. Exits 1 when the door cannot be opened or anything is
// unreachable, 2 on a usage error. With --human, plays the committed route as a person would and
// prints its crossings, tightest first, and what the route asks beyond them; exits 1 when one
// allows fewer than ten frames at 60 fps, when a death sends a person back more than 20 s, when
// a flight lands out of sight beside danger, or when two hard passages come with no rest between.
// Needs an X display: the game's window opens at start.
#include "RoutePicture.h"
#include "level/BuiltinLevels.h"
#include "level/Level.h"
#include "level/WorldGeometry.h"
#include "proving/HumanModel.h"
#include "proving/LevelCheck.h"
#include "proving/PersonRoute.h"
#include "proving/RouteReview.h"
#include "shell/Globals.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// level holds either a built-in level's number or the path of a map file, and builtinNumber tells
// which. start counts only for a map file, in world units: buildLevel takes a built-in level's own
// start instead.
struct Options {
    int fps = 60;
    bool writeReplay = false;
    bool items = true;
    bool human = false;
    std::string picture;
    std::string level;
    sf::Vector2f start{100, 100};
};

// Returns the exit code for a usage error, so that a caller can print the text and leave in one
// statement, return usage().
int usage() {
    std::cerr << "usage: levelcheck [--fps 60|30] [--write-replay] [--picture out.png] [--no-items] "
                 "[--start x,y] <1|2|3|map.txt>\n"
                 "       levelcheck --human [--fps 60|30] <1|2|3>\n";
    return 2;
}

// Takes options and the level in any order. An option that needs a value but stands last matches
// no branch with hasValue, then fails the test for a leading '-', and so ends in the final else as
// an error. A second level name ends there too, because o.level is already filled.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--fps" && hasValue)
            o.fps = std::atoi(argv[++i]);
        else if (arg == "--picture" && hasValue)
            o.picture = argv[++i];
        else if (arg == "--start" && hasValue) {
            // Both numbers must be read: "100,250" gives 2 and passes, while "100" gives 1 and is
            // refused.
            if (std::sscanf(argv[++i], "%f,%f", &o.start.x, &o.start.y) != 2) return false;
        } else if (arg == "--write-replay")
            o.writeReplay = true;
        else if (arg == "--no-items")
            o.items = false;
        else if (arg == "--human")
            o.human = true;
        else if (!arg.empty() && arg[0] != '-' && o.level.empty())
            o.level = arg;
        else
            return false;
    }
    // atoi turns a word into 0, so "--fps abc" is refused here along with rates such as 50. Code
    // further on can therefore take any rate other than 30 to be 60.
    return !o.level.empty() && (o.fps == 60 || o.fps == 30);
}

// Gives 1 to 3 for exactly one such digit and 0 for anything else: "2" gives 2, while "4", "12"
// and "map.txt" give 0. Callers read 0 as "not built in" and subtract 1 from the rest, since
// builtinLevel counts from 0.
int builtinNumber(const std::string& name) {
    return name.size() == 1 && name[0] >= '1' && name[0] <= '3' ? name[0] - '0' : 0;
}

// A map file: one row per line, '.' (fileEmptyCell) for an empty cell.
bool readMap(const std::string& path, TileMap& map) {
    // Rows are appended to map, so the caller passes an empty one.
    std::ifstream in(path);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        // A file with Windows line ends leaves a '\r' on each row where getline splits at '\n'
        // alone; kept, it would become one more cell at the row's right end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (char& cell : line)
            if (cell == fileEmptyCell) cell = Cell::Empty;
        map.push_back(line);
    }
    // An empty file or a single row is refused like a file that cannot be opened.
    return map.size() > 1;
}

// Builds a level at its starting state; the searches and replays here each begin from one of
// these, so that no earlier run's state leaks in. It lives on the heap because a Level points into
// itself and must not move: the unique_ptr can be handed on while the level stays put. A map file
// is given level index 0.
std::unique_ptr<Level> buildLevel(const Options& o, const TileMap& map) {
    const int number = builtinNumber(o.level);
    auto level =
        std::make_unique<Level>(map, number ? builtinLevel(number - 1).start : o.start, number ? number - 1 : 0);
    // The story panel is marked as finished before the first frame, so a script's frames count
    // from the start of play and not from the introduction.
    level->ui.storyDone = true;
    level->ui.storyTime = 0;
    return level;
}

// In microseconds, as the divisions by 1e6 and 1000 below expect. Only 30 and 60 come here,
// because parseOptions refuses the rest.
float frameTimeFor(int fps) { return fps == 30 ? frameTime30 : frameTime60; }

// Traps run only near the view, so each window size other than the usual 1920x1080 has routes
// of its own: level1.txt, level1-30fps.txt, level1-1280x720.txt.
std::string replayPath(int number, int fps) {
    // The size is the open window's, so --write-replay and a later --human run agree on the file
    // only when both run at the same window size.
    const sf::Vector2u size = window.getSize();
    const std::string sized =
        size == sf::Vector2u(1920, 1080) ? "" : "-" + std::to_string(size.x) + "x" + std::to_string(size.y);
    // The rate comes before the size: level 2 at 30 fps in a 1280x720 window gives
    // level2-30fps-1280x720.txt, and at 60 fps in a 1920x1080 window plain level2.txt.
    return std::string(QUENMOOR_SOURCE_DIR) + "/data/replays/level" + std::to_string(number) +
           (fps == 30 ? "-30fps" : "") + sized + ".txt";
}

void printDemands(const RouteDemands& d, float frameTime) {
    // Frames times microseconds per frame, over a million: 1800 frames of 16667 microseconds print
    // as 30.0 s. The cast to double comes first, so the product is not rounded to a float.
    std::printf("route: %d frames, %.1f s of play\n", d.frames, static_cast<double>(d.frames) * frameTime / 1e6);
    std::printf(
        "demands: %d death-free timed crossings (fire %d, lightning %d, ceiling traps %d, enemies passed %d); "
        "longest jump %.1f cells across, highest %.1f cells up\n",
        d.timedCrossings(), d.crossingsOf(Cell::FireTrap), d.crossingsOf(Cell::LightningTrap),
        d.crossingsOf(Cell::CeilingTrap), d.enemiesPassed, static_cast<double>(d.longestJump),
        static_cast<double>(d.highestJump));
}

// Prints the items' verdict; true when every one is reachable with the door after.
bool printItems(const std::vector<ItemReach>& items) {
    // An item falls in one of three groups: reached with the door after (not printed), reached
    // without the door after (trapped), or not reached at all, where doorAfter plays no part. With
    // no items both counts stay 0 and the verdict is true.
    int unreachable = 0, trapped = 0;
    for (const ItemReach& item : items) {
        if (item.reached && item.doorAfter) continue;
        std::printf("  %s at row %d, column %d: %s\n", cellKind(item.kind).name, item.cell.row, item.cell.column,
                    item.reached ? "reachable, but the door is not reachable after it" : "not reachable");
        (item.reached ? trapped : unreachable) += 1;
    }
    std::printf("items: %zu checked, %d not reachable, %d reachable only without the door after\n", items.size(),
                unreachable, trapped);
    return unreachable == 0 && trapped == 0;
}

// The detours to items the route leaves, played as a person would up to the item: optional, so they
// may ask more than the route; each tight one is told, and nothing fails on them.
void printExtras(const Options& o, const TileMap& map, const Script& route, const std::vector<ItemReach>& items,
                 float frameTime) {
    // tight counts the detours that ask more than the route may, while the lines printed also
    // cover those that come near it.
    int measured = 0, tight = 0;
    const int required = HumanModel::requiredFrames(frameTime);
    for (const ItemReach& item : items) {
        if (item.detour.empty()) continue;
        // The walk is the route's first detourFrom frames followed by the detour's own runs, so it
        // can be played on a fresh level from the very start and arrives at the fork in the same
        // way as the route.
        Script walk = firstFrames(route, item.detourFrom);
        for (const ScriptRun& run : item.detour) appendFrames(walk, run.held, run.frames);
        std::unique_ptr<Level> fresh = buildLevel(o, map);
        HumanModel model(*fresh, frameTime);
        // The last two arguments bound the part that matters, in frames of the walk. detourToItem
        // counts from the fork: with detourFrom 600 and detourToItem 150 they are 600 and 750,
        // which leaves out the way on from the item.
        const HumanReport report = model.play(walk, item.detourFrom, item.detourFrom + item.detourToItem);
        const Crossing* c = report.tightest();
        ++measured;
        // No crossing at all, or one with at least twice the required frames, is not worth a line.
        // With 10 required, a window of 20 is passed over, 15 is printed but not counted as tight,
        // and 8 is printed and counted.
        if (!c || c->window() >= 2 * required) continue;
        tight += c->window() < required;
        std::printf(
            "  extra: the %s at row %d, column %d: its detour's tightest crossing allows %d frames, from "
            "(%d,%d) to (%d,%d), near %s\n",
            cellKind(item.kind).name, item.cell.row, item.cell.column, c->window(), c->from.y, c->from.x, c->to.y,
            c->to.x, c->dangers.c_str());
    }
    std::printf("extras: %d detours played as a person would, %d asking fewer than %d frames somewhere\n", measured,
                tight, required);
}

// The steady clock does not jump when the system's time is set, so a long search is timed
// correctly.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Binary mode keeps each '\n' as it is on every platform. A file that cannot be opened leaves the
// stream failed, which comes back as false.
bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// What the route asks beyond its crossings' windows: deaths, landings, first meetings, rests,
// missed diamonds. A death too far back, a blind landing beside danger or two hard passages with
// no rest between them breaks a rule: false.
bool printReview(const RouteReview& review) {
    // Cells are printed row first, hence y before x, here and in the other lines of the review.
    for (const DeathCost& d : review.deathCosts)
        if (d.seconds > RouteReview::maxDeathCost)
            std::printf("  a death at (%d,%d) to (%d,%d) sends a person back %.1f s  << too far back\n",
                        d.crossing->from.y, d.crossing->from.x, d.crossing->to.y, d.crossing->to.x,
                        static_cast<double>(d.seconds));
    // Null when the review holds no death cost; the summary line is then left out.
    const DeathCost* worst = review.worstDeath();
    if (worst)
        std::printf(
            "deaths: the worst costs %.1f s back to the last checkpoint, at (%d,%d) to (%d,%d); %d over %.0f s\n",
            static_cast<double>(worst->seconds), worst->crossing->from.y, worst->crossing->from.x,
            worst->crossing->to.y, worst->crossing->to.x, review.deathsTooCostly(),
            static_cast<double>(RouteReview::maxDeathCost));
    // One line put together from pieces: the first stretch begins at the level's start and each
    // later one at a checkpoint, so the index alone picks the wording and the separator. The line
    // end follows after the loop.
    std::printf("stretches: the dearest death after");
    for (std::size_t i = 0; i < review.stretches.size(); ++i)
        std::printf("%s %s (%d,%d) %.1f s", i ? ";" : "", i ? "the checkpoint at" : "the start",
                    review.stretches[i].from.y, review.stretches[i].from.x,
                    static_cast<double>(review.stretches[i].worstDeath));
    std::printf("\n");
    for (const BlindLanding& b : review.blindLandings)
        std::printf("  a flight from (%d,%d) lands out of sight at (%d,%d), within %d cells of %s  << blind\n",
                    b.from.y, b.from.x, b.to.y, b.to.x, RouteReview::landingReach, b.dangers.c_str());
    std::printf(
        "landings: %d flights of %d rows down or more, %d landing in view at take-off, %zu blind beside danger\n",
        review.flights, RouteReview::flightRows, review.landingsSeen, review.blindLandings.size());
    std::printf("first met:");
    int alone = 0;
    for (const FirstMeeting& m : review.firstMeetings) {
        alone += m.alone();
        // Negative seconds mark a kind of hazard that the route never meets, which has no time or
        // cell to print.
        if (m.seconds < 0) {
            std::printf(" %s never;", m.name);
            continue;
        }
        // m.with stands for the other dangers present at the meeting, and 0 means there were none.
        // The string is kept in a variable so that the c_str() below stays valid during the
        // printf.
        const std::string with = m.with ? "with " + HumanModel::dangerList(m.with) : "alone";
        std::printf(" %s %.1f s at (%d,%d) %s;", m.name, static_cast<double>(m.seconds), m.cell.y, m.cell.x,
                    with.c_str());
    }
    std::printf("\nopening: %d kinds of hazard met in the first %.0f s, %d of %zu kinds first met alone\n",
                review.kindsMetWithin(RouteReview::openingSeconds), static_cast<double>(RouteReview::openingSeconds),
                alone, review.firstMeetings.size());
    for (const Restless& r : review.restless)
        std::printf(
            "  no %.0f s rest between the hard passages at (%d,%d) to (%d,%d) and (%d,%d) to (%d,%d)  << no rest\n",
            static_cast<double>(RouteReview::restSeconds), r.first->from.y, r.first->from.x, r.first->to.y,
            r.first->to.x, r.second->from.y, r.second->from.x, r.second->to.y, r.second->to.x);
    std::printf(
        "rests: the longest stretch without %.0f s clear of crossings is %.1f s, from (%d,%d) to (%d,%d); "
        "%d hard passages, %zu following another without a rest\n",
        static_cast<double>(RouteReview::restSeconds), static_cast<double>(review.longestWithoutRest),
        review.restlessFrom.y, review.restlessFrom.x, review.restlessTo.y, review.restlessTo.x, review.hardPassages,
        review.restless.size());
    for (const MissedDiamond& m : review.missedDiamonds)
        if (!m.reachable)
            std::printf("  the diamond at (%d,%d), passed at (%d,%d), cannot be gone back for\n", m.cell.y, m.cell.x,
                        m.passed.y, m.passed.x);
    std::printf("diamonds: %d in the level, %zu off the route, %d of them can still be gone back for\n",
                review.diamonds, review.missedDiamonds.size(), review.missedReachable());
    // The verdict is the review's own and does not depend on which lines were printed above.
    return review.holds();
}

// The human model on the committed replay: the crossings' table, tightest first.
int checkHuman(const Options& o) {
    // Committed replays exist under a level number only, so a map file is a usage error here.
    const int number = builtinNumber(o.level);
    if (!number) return usage();
    std::ifstream in(replayPath(number, o.fps));
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<Replay> replay = parseReplay(text.str());
    // The comma prints the message and then yields 2 as the return value. The stream is tested as
    // well as the parsed text, so a file that did not open is reported whatever parseReplay makes
    // of an empty text.
    if (!in || !replay) return std::cerr << "cannot read " << replayPath(number, o.fps) << "\n", 2;
    std::unique_ptr<Level> level = buildLevel(o, builtinLevel(number - 1).map);
    // Steps with the frame time stored in the replay, since held keys counted in frames lead
    // elsewhere at another step length.
    HumanModel model(*level, replay->frameTime);
    const auto clock = std::chrono::steady_clock::now();
    const HumanReport report = model.play(replay->script);
    // A route that does not finish has no crossings worth judging, so the run ends before the
    // table. The window size is part of the message because a route belongs to one size.
    if (!report.routeCompletes) {
        std::printf("level %d: the route of %s does not complete the level in this %ux%u window\n", number,
                    replayPath(number, o.fps).c_str(), window.getSize().x, window.getSize().y);
        return 1;
    }
    // From microseconds to milliseconds: 16667 becomes 16.667.
    const double msPerFrame = static_cast<double>(replay->frameTime) / 1000;
    const int required = HumanModel::requiredFrames(replay->frameTime);
    std::printf("level %d at %d fps in a %ux%u window, the human model on %s (%.1f s, %ld frames simulated)\n", number,
                o.fps, window.getSize().x, window.getSize().y, replayPath(number, o.fps).c_str(), secondsSince(clock),
                report.framesSimulated);
    // Pointers are sorted, not the crossings themselves: report.crossings keeps its own order for
    // the RouteReview built from it below. They stay valid because report is const and outlives
    // them. The stable sort leaves crossings with equal windows in the report's order.
    std::vector<const Crossing*> order;
    for (const Crossing& c : report.crossings) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Crossing* x, const Crossing* y) { return x->window() < y->window(); });
    // The widths must match those of the rows below. A cell there takes 9 characters and 8 spaces,
    // the same 17 as %-16s and its space here; "%5.1fs" fills the 6 of "back".
    std::printf("%8s %9s %9s  %-16s %-16s %-15s %6s  %s\n", "window", "start", "take-off", "from (row,col)",
                "to (row,col)", "jump at", "back", "near");
    // Crossing::unlimited is a marker and not a count, so it is shown as "any".
    const auto frames = [](int n) { return n == Crossing::unlimited ? std::string("any") : std::to_string(n); };
    int failing = 0;
    for (const Crossing* c : order) {
        // A window equal to the required frames still passes.
        const bool fails = c->window() < required;
        failing += fails;
        // A negative column in takeOffCell means that the crossing has no jump, shown as "-".
        const std::string jump = c->takeOffCell.x < 0 ? "-"
                                                      : "(" + std::to_string(c->takeOffCell.y) + "," +
                                                            std::to_string(c->takeOffCell.x) + ")";
        std::printf("%8s %9s %9s  (%3d,%3d)        (%3d,%3d)        %-15s %5.1fs  %s%s\n", frames(c->window()).c_str(),
                    frames(c->startWindow).c_str(), frames(c->takeOffWindow).c_str(), c->from.y, c->from.x, c->to.y,
                    c->to.x, jump.c_str(), static_cast<double>(c->secondsBack), c->dangers.c_str(),
                    fails ? "  << too tight" : "");
    }
    // The person's time is the route's frames plus those spent waiting: 3000 and 600 frames at
    // 16.667 ms give 60.0 s, 10.0 s of it waiting.
    const double seconds = (report.routeFrames + report.waitedFrames) * msPerFrame / 1000;
    std::printf(
        "crossings: %zu, %d under %d frames (%.0f ms); flat running %.0f%% of the route's frames; "
        "playing time %.1f s (%.1f s of it waiting for the moment)\n",
        report.crossings.size(), failing, required, HumanModel::requiredMs, 100.0 * report.flatShare, seconds,
        report.waitedFrames * msPerFrame / 1000);
    // Called on a line of its own, not inside the return's condition, where && would skip the
    // whole review as soon as one crossing failed.
    const bool rulesHold = printReview(RouteReview(*level, report, replay->frameTime, window.getSize()));
    return failing == 0 && rulesHold ? 0 : 1;
}

// Each part starts with its own comma, so the result can follow the search weight directly and is
// empty for a plain search. personJumps is asked first, as its wording covers the moves too.
std::string describe(const RouteCandidate& c) {
    const std::string moves = c.personJumps   ? ", a person's moves and jumps"
                              : c.personMoves ? ", a person's moves"
                                              : "";
    // A negative mendedAt means there was no second search. With mendedAt 420, waitedThere 30 and
    // no jump first, this reads ", searched again after frame 420 and a wait of 30 frames".
    const std::string mended =
        c.mendedAt < 0
            ? ""
            : ", searched again after frame " + std::to_string(c.mendedAt) +
                  (c.jumpedFirst ? " and a jump" : " and a wait of " + std::to_string(c.waitedThere) + " frames");
    return moves + mended;
}

// A route to be committed is the one of several searches that a person plays best.
RouteResult personRoute(const Options& o, const TileMap& map, float frameTime) {
    // PersonRoute is given a way to build levels and not one level, so it can start each run
    // afresh. The lambda holds o and map by reference, and both outlive choice.
    const PersonRoute choice([&] { return buildLevel(o, map); }, frameTime, window.getSize());
    for (const RouteCandidate& c : choice.candidates)
        std::printf(
            "  search weight %3.0f%s: %s, %d crossings too tight, %d blind landings beside danger, %d deaths too "
            "far back, %d hard passages without a rest before, %d kinds first met alone, tightest %d frames, %.1f s "
            "of play\n",
            static_cast<double>(c.weight), describe(c).c_str(), c.completes ? "completes" : "DIES", c.tooTight, c.blind,
            c.tooCostly, c.restless, c.firstAlone, c.tightest, static_cast<double>(c.playing));
    // best points to a candidate owned by choice, so the return below copies the route out before
    // choice is destroyed.
    const RouteCandidate* best = choice.best();
    if (!best) return {};
    std::printf("chosen: the route of search weight %.0f%s\n", static_cast<double>(best->weight),
                describe(*best).c_str());
    return best->route;
}

// Each stage rests on the one before: the route is searched, measured, replayed on a fresh level,
// and only then are items tried from it. ok carries the verdict along and becomes the exit code.
int check(const Options& o) {
    const int number = builtinNumber(o.level);
    TileMap map;
    if (number)
        map = builtinLevel(number - 1).map;
    else if (!readMap(o.level, map))
        return std::cerr << "cannot read map " << o.level << "\n", 2;
    const float frameTime = frameTimeFor(o.fps);
    std::unique_ptr<Level> level = buildLevel(o, map);
    LevelCheck checker(*level, frameTime);
    std::printf("level %s at %d fps\n", o.level.c_str(), o.fps);

    auto clock = std::chrono::steady_clock::now();
    // The search for a committed route weighs several candidates and plays them as a person would;
    // without --write-replay one search by the checker is enough. The checker measures the route
    // and checks items in both cases.
    const RouteResult route = o.writeReplay ? personRoute(o, map, frameTime) : checker.findRoute();
    std::printf("search: %s in %.1f s, %ld frames simulated, %ld states\n", route.found ? "route found" : "no route",
                secondsSince(clock), route.framesSimulated, route.nodes);
    // Filled by measure only when a route was found; otherwise the picture gets an empty path and
    // shows the map alone.
    std::vector<sf::Vector2f> path;
    bool ok = route.found;
    if (ok) {
        printDemands(checker.measure(route.script, &path), frameTime);
        std::unique_ptr<Level> fresh = buildLevel(o, map);
        // The proof proper: the script runs on a level the search never touched, through the
        // game's own update. A failure here turns ok false and so skips the item check.
        ok = completesLevel(*fresh, route.script, frameTime);
        std::printf("replay through Level::update: %s\n", ok ? "completed with every key" : "FAILED");
    }
    std::vector<ItemReach> items;
    if (ok && o.items) {
        clock = std::chrono::steady_clock::now();
        items = checker.checkItems(route.script);
        std::printf("item check: %.1f s\n", secondsSince(clock));
        // printItems stands first so that it runs and prints whatever ok holds.
        ok = printItems(items) && ok;
    }
    // ok is asked again because printItems may just have cleared it: the extras are told only when
    // every item passed.
    if (ok && o.items) printExtras(o, map, route.script, items, frameTime);
    // Drawn even when the check failed, with whatever path and items there are. A picture that
    // cannot be written is reported but does not change the exit code.
    if (!o.picture.empty() && !writeRoutePicture(o.picture, *level, path, items))
        std::cerr << "cannot write " << o.picture << "\n";
    // Asks for route.found and not ok, so an unreachable item does not keep the route from being
    // written, though the exit code is still 1. A map file has no number to name a replay by, so
    // nothing is written for it.
    if (o.writeReplay && route.found && number) {
        const std::string title = "Quenmoor level " + std::to_string(number) + ": a route found by tools/levelcheck";
        const std::string file = replayPath(number, o.fps);
        if (writeFile(file, writeReplay(Replay{frameTime, route.script}, title, window.getSize())))
            std::printf("wrote %s\n", file.c_str());
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) return usage();
    // checkHuman reads only the level and the rate; the item, picture, start and replay options
    // are accepted beside --human but have no effect.
    return options.human ? checkHuman(options) : check(options);
}
