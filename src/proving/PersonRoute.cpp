#include "proving/PersonRoute.h"

#include "level/Level.h"
#include "menu/ControlSettings.h"
#include "proving/LevelCheck.h"
#include "proving/LevelDriver.h"
#include "proving/RouteReview.h"
#include "proving/RouteSearch.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

constexpr Actions jumpKey = 1u << Action::Jump, leftKey = 1u << Action::Left, rightKey = 1u << Action::Right;
// A jump taken to mend a route: pressed for at most this long on the floor, then held the way on
// for this long in the air, in 60 fps frames.
constexpr int maxTakeOff60 = 6, flight60 = 8;

// The crossing of the route in which a route frame lies: the last one leaving its spot by then.
int crossingAt(const std::vector<Crossing>& crossings, int frame) {
    int found = 0;
    for (std::size_t i = 0; i < crossings.size() && crossings[i].fromFrame <= frame; ++i) found = static_cast<int>(i);
    return found;
}

// Where the route's crossing may be mended from.
RouteFault faultAt(const HumanReport& report, std::size_t i) {
    const std::vector<Crossing>& crossings = report.crossings;
    RouteFault fault{{}, crossings[i].to.x < crossings[i].from.x ? leftKey : rightKey, {}};
    for (std::size_t k = i + 1; k-- > i - std::min<std::size_t>(i, PersonRoute::crossingsBack);) {
        if (k < i) fault.spots.push_back(crossings[k].toFrame);
        fault.spots.push_back(crossings[k].fromFrame);
    }
    std::vector<int> standing;
    for (int f = crossings[i].fromFrame + 1; f < crossings[i].toFrame; ++f)
        if (report.trace[static_cast<std::size_t>(f)].standing) standing.push_back(f);
    const std::size_t inside = std::min<std::size_t>(standing.size(), PersonRoute::framesInside);
    for (std::size_t k = 0; k < inside; ++k)
        fault.inside.push_back(standing[(2 * k + 1) * standing.size() / (2 * inside)]);
    return fault;
}

}  // namespace

bool RouteCandidate::betterThan(const RouteCandidate& other) const {
    const auto rank = [](const RouteCandidate& c) {
        return std::make_tuple(!c.completes, c.tooTight, c.blind, c.tooCostly, c.restless, -c.firstAlone, -c.tightest,
                               c.playing);
    };
    return rank(*this) < rank(other);
}

PersonRoute::PersonRoute(const std::function<std::unique_ptr<Level>()>& levelAtStart, float frameMicroseconds,
                         sf::Vector2u viewSize)
    : freshLevel(levelAtStart), frameTime(frameMicroseconds), view(viewSize) {
    search(nullptr, {}, RouteCandidate{}, candidates);
    int rounds = 0;
    while (!candidates.empty() && rounds++ < mendRounds && mend()) continue;
}

// Every move set with every weight, from the level's start or from a state reached by the
// inputs before; each route found, after those inputs, is judged and kept.
void PersonRoute::search(const LevelSnapshot* from, const Script& before, const RouteCandidate& base,
                         std::vector<RouteCandidate>& found) const {
    const bool mending = from != nullptr;
    for (const MoveSet& moves : moveSets)
        for (float weight : mending ? std::vector<float>(std::begin(mendWeights), std::end(mendWeights))
                                    : std::vector<float>(std::begin(weights), std::end(weights))) {
            std::unique_ptr<Level> searched = freshLevel();
            LevelCheck checker(*searched, frameTime);
            RouteLimits limits;
            limits.weight = weight;
            limits.personMoves = moves.personMoves;
            limits.personJumps = moves.personJumps;
            const RouteResult route = mending ? checker.findRouteFrom(*from, limits) : checker.findRoute(limits);
            if (!route.found) continue;
            RouteCandidate c = base;
            c.weight = weight;
            c.personMoves = moves.personMoves;
            c.personJumps = moves.personJumps;
            c.route = route;
            c.route.script = before;
            for (const ScriptRun& run : route.script) appendFrames(c.route.script, run.held, run.frames);
            found.push_back(judged(c));
        }
}

// One round: the best route so far, searched again from the spots before its first faults;
// true when a route that plays better was found (and kept).
bool PersonRoute::mend() {
    const RouteCandidate current = *best();
    std::set<int> tried;
    int faults = 0;
    for (const RouteFault& fault : current.faults) {
        if (faults++ == faultsTried) break;
        std::vector<std::pair<int, bool>> starts;
        for (int spot : fault.spots) starts.push_back({spot, false});
        for (int frame : fault.inside) starts.push_back({frame, true});
        for (const auto& [spot, inside] : starts) {
            if (!tried.insert(spot).second) continue;
            std::vector<RouteCandidate> mended;
            mendFrom(current, spot, fault.toward, inside, mended);
            const RouteCandidate* better = &current;
            for (const RouteCandidate& c : mended)
                if (c.betterThan(*better)) better = &c;
            if (better == &current) continue;
            candidates.push_back(*better);
            return true;
        }
    }
    return false;
}

// The route's inputs up to the spot, each start of the mending there, then the searches.
void PersonRoute::mendFrom(const RouteCandidate& current, int spot, Actions toward, bool inside,
                           std::vector<RouteCandidate>& found) const {
    const int takeOffLimit = framesLike60(maxTakeOff60, frameTime), flight = framesLike60(flight60, frameTime);
    for (const MendStart& start : mendStarts) {
        const int wait = start.wait60 ? framesLike60(start.wait60, frameTime) : 0;
        if (spot < 0 && wait == 0 && !start.jump) continue;  // the searches from the start did that
        if (inside && wait == 0) continue;                   // only a wait makes a spot there
        Script before = firstFrames(current.route.script, spot + 1);
        appendFrames(before, 0, wait);
        std::unique_ptr<Level> level = freshLevel();
        {
            LevelDriver driver(*level, frameTime);
            driver.simulate(before);
            // A jump as a person presses it: held until the feet leave the floor, then the way on.
            for (int f = 0; start.jump && f < takeOffLimit && standsOnFloor(*level); ++f) {
                driver.held = toward | jumpKey;
                level->simulateFrame(frameTime);
                appendFrames(before, toward | jumpKey);
            }
            if (start.jump) {
                driver.simulate(Script{ScriptRun{flight, toward}});
                appendFrames(before, toward, flight);
            }
        }
        if (level->player.dead || (start.jump && !level->player.velocityY)) continue;
        const LevelSnapshot there = LevelSnapshot::take(*level);
        RouteCandidate base;
        base.mendedAt = spot + 1;
        base.waitedThere = wait;
        base.jumpedFirst = start.jump;
        search(&there, before, base, found);
    }
}

// The level built afresh at its start plays the candidate's route.
RouteCandidate PersonRoute::judged(RouteCandidate c) const {
    std::unique_ptr<Level> level = freshLevel();
    HumanModel model(*level, frameTime);
    const HumanReport report = model.play(c.route.script);
    const RouteReview review(*level, report, frameTime, view);
    const int required = HumanModel::requiredFrames(frameTime);
    const std::vector<Crossing>& crossings = report.crossings;
    std::set<std::pair<int, int>> faulty;  // the rule broken, in the order of betterThan, and the crossing
    c.completes = report.routeCompletes;
    for (std::size_t i = 0; i < crossings.size(); ++i)
        if (crossings[i].window() < required) ++c.tooTight, faulty.insert({0, static_cast<int>(i)});
    c.blind = static_cast<int>(review.blindLandings.size());
    for (const BlindLanding& b : review.blindLandings) faulty.insert({1, crossingAt(crossings, b.frame)});
    c.tooCostly = review.deathsTooCostly();
    for (const DeathCost& d : review.deathCosts)
        if (d.seconds > RouteReview::maxDeathCost) faulty.insert({2, static_cast<int>(d.crossing - crossings.data())});
    c.restless = static_cast<int>(review.restless.size());
    for (const Restless& r : review.restless) {
        // Either passage may mend it: the first made wider than hard, or a rest before the second.
        faulty.insert({3, static_cast<int>(r.first - crossings.data())});
        faulty.insert({3, static_cast<int>(r.second - crossings.data())});
    }
    for (const FirstMeeting& m : review.firstMeetings) {
        c.firstAlone += m.alone();
        if (m.seconds >= 0 && !m.alone()) faulty.insert({4, m.crossing});
    }
    for (const auto& [rule, i] : faulty) c.faults.push_back(faultAt(report, static_cast<std::size_t>(i)));
    c.tightest = report.tightest() ? report.tightest()->window() : Crossing::unlimited;
    c.playing = static_cast<float>(report.routeFrames + report.waitedFrames) * frameTime / 1e6f;
    return c;
}

const RouteCandidate* PersonRoute::best() const {
    const RouteCandidate* best = nullptr;
    for (const RouteCandidate& c : candidates)
        if (!best || c.betterThan(*best)) best = &c;
    return best;
}
