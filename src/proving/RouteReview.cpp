#include "proving/RouteReview.h"

#include "level/Level.h"
#include "proving/RouteGrid.h"

#include <algorithm>
#include <cmath>

namespace {

int cellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / tileSize)); }
sf::Vector2i feetCell(const sf::FloatRect& body) {
    return {cellOf(body.left + body.width / 2), cellOf(body.top + body.height - 1)};
}

}  // namespace

RouteReview::RouteReview(const Level& reviewed, const HumanReport& played, float frameMicroseconds,
                         sf::Vector2u viewSize)
    : level(reviewed), report(played), frameTime(frameMicroseconds), view(viewSize) {
    findDeathCosts();
    findBlindLandings();
    findFirstMeetings();
    findLongestWithoutRest();
    findStretchEnds();
    findRestless();
    findMissedDiamonds();
}

float RouteReview::seconds(int frames) const { return static_cast<float>(frames) * frameTime / 1e6f; }

float RouteReview::waitedBefore(std::size_t crossing) const {
    int waited = 0;
    for (std::size_t i = 0; i < crossing; ++i) waited += report.crossings[i].waited;
    return seconds(waited);
}

unsigned RouteReview::dangerWithin(sf::Vector2i feet, int reach) const {
    unsigned kinds = 0;
    for (int r = std::max(0, feet.y - reach); r <= std::min(level.mapRows - 1, feet.y + reach); ++r)
        for (int c = std::max(0, feet.x - reach); c <= std::min(level.mapWidth - 1, feet.x + reach); ++c)
            kinds |= report.danger[static_cast<std::size_t>(r * level.mapWidth + c)];
    return kinds;
}

// A death respawns at the last checkpoint touched before the crossing began (or the start): the
// person plays the route from there again, waiting at every crossing on the way as before.
void RouteReview::findDeathCosts() {
    int checkpoint = -1;
    int scanned = 0;
    int waitedSince = 0;
    stretches.push_back(Stretch{report.trace.empty() ? sf::Vector2i() : feetCell(report.trace.front().body)});
    for (const Crossing& c : report.crossings) {
        for (; scanned <= c.fromFrame; ++scanned)
            if (report.trace[static_cast<std::size_t>(scanned)].touchedCheckpoint) {
                checkpoint = scanned, waitedSince = 0;
                stretches.push_back(Stretch{feetCell(report.trace[static_cast<std::size_t>(scanned)].body)});
            }
        waitedSince += c.waited;
        deathCosts.push_back(DeathCost{&c, seconds(c.toFrame - checkpoint + waitedSince)});
        stretches.back().worstDeath = std::max(stretches.back().worstDeath, deathCosts.back().seconds);
    }
}

bool RouteReview::holds() const { return deathsTooCostly() == 0 && blindLandings.empty() && restless.empty(); }

const DeathCost* RouteReview::worstDeath() const {
    const DeathCost* worst = nullptr;
    for (const DeathCost& d : deathCosts)
        if (!worst || d.seconds > worst->seconds) worst = &d;
    return worst;
}

int RouteReview::deathsTooCostly() const {
    return static_cast<int>(std::count_if(deathCosts.begin(), deathCosts.end(),
                                          [](const DeathCost& d) { return d.seconds > maxDeathCost; }));
}

// Every flight (the frames off the floor between a take-off and a landing) that lands flightRows
// or more lower: the landing is in sight when the floor cell under the feet lies wholly in the
// view of the flight's first frame. Out of sight, nothing deadly may lie near it.
void RouteReview::findBlindLandings() {
    const std::vector<RouteFrame>& trace = report.trace;
    const std::size_t n = trace.size();
    for (std::size_t f = 1; f < n; ++f) {
        if (trace[f].standing || !trace[f - 1].standing) continue;
        std::size_t landing = f;
        while (landing < n && !trace[landing].standing) ++landing;
        if (landing == n) break;
        const sf::Vector2i from = feetCell(trace[f - 1].body), to = feetCell(trace[landing].body);
        const sf::Vector2f camera = trace[f].camera;
        const int takeOff = static_cast<int>(f - 1);
        f = landing;
        if (to.y - from.y < flightRows) continue;
        ++flights;
        const float left = static_cast<float>(to.x * tileSize), top = static_cast<float>((to.y + 1) * tileSize);
        const bool seen = left >= camera.x && left + tileSize <= camera.x + static_cast<float>(view.x) &&
                          top >= camera.y && top + tileSize <= camera.y + static_cast<float>(view.y);
        landingsSeen += seen;
        const unsigned near = dangerWithin(to, landingReach);
        if (!seen && near) blindLandings.push_back(BlindLanding{takeOff, from, to, HumanModel::dangerList(near)});
    }
}

// The first crossing near each kind of hazard: when (play and waits before it), where, and what
// else is near in it (the human model's reach of a crossing: a cell to either side of the body
// and above it, a fall's depth below). Met alone, with nothing else and no deadly ground under
// it, is how a person learns it.
void RouteReview::findFirstMeetings() {
    for (const HumanModel::DangerName& d : HumanModel::dangerNames) {
        FirstMeeting meeting;
        meeting.kind = d.kind;
        meeting.name = d.name;
        for (std::size_t i = 0; i < report.crossings.size(); ++i) {
            const Crossing& c = report.crossings[i];
            if (!(c.kinds & d.kind)) continue;
            meeting.seconds = seconds(c.fromFrame + 1) + waitedBefore(i);
            meeting.cell = c.from;
            meeting.with = c.kinds & ~static_cast<unsigned>(d.kind);
            meeting.crossing = static_cast<int>(i);
            break;
        }
        firstMeetings.push_back(meeting);
    }
}

// Crossings closer together than restSeconds of route play run into one stretch; the longest
// such stretch, with the waits inside it, is the longest the route goes without a rest.
void RouteReview::findLongestWithoutRest() {
    const std::vector<Crossing>& crossings = report.crossings;
    for (std::size_t first = 0; first < crossings.size();) {
        std::size_t last = first;
        int waited = 0;
        while (last + 1 < crossings.size() &&
               seconds(crossings[last + 1].fromFrame - crossings[last].toFrame) < restSeconds)
            waited += crossings[++last].waited;
        const float length = seconds(crossings[last].toFrame - crossings[first].fromFrame + waited);
        if (length > longestWithoutRest) {
            longestWithoutRest = length;
            restlessFrom = crossings[first].from;
            restlessTo = crossings[last].to;
        }
        first = last + 1;
    }
}

int RouteReview::kindsMetWithin(float limit) const {
    return static_cast<int>(std::count_if(firstMeetings.begin(), firstMeetings.end(),
                                          [&](const FirstMeeting& m) { return m.seconds >= 0 && m.seconds < limit; }));
}

bool RouteReview::isHard(std::size_t crossing) const {
    return report.crossings[crossing].window() < hardWindowFactor * HumanModel::requiredFrames(frameTime) ||
           endsStretch[crossing];
}

// A crossing ends its checkpoint's stretch when a checkpoint is touched after it began and before
// the next one begins, or when no crossing follows it.
void RouteReview::findStretchEnds() {
    const std::vector<Crossing>& crossings = report.crossings;
    endsStretch.assign(crossings.size(), false);
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        const int until =
            i + 1 < crossings.size() ? crossings[i + 1].fromFrame : static_cast<int>(report.trace.size()) - 1;
        for (int f = crossings[i].fromFrame + 1; f <= until && !endsStretch[i]; ++f)
            endsStretch[i] = f >= 0 && report.trace[static_cast<std::size_t>(f)].touchedCheckpoint;
        endsStretch[i] = endsStretch[i] || i + 1 == crossings.size();
    }
}

// Between two hard passages there must be a rest: restSeconds of route play with no crossing,
// between any two crossings from the first hard one to the second.
void RouteReview::findRestless() {
    const std::vector<Crossing>& crossings = report.crossings;
    std::size_t previousHard = crossings.size();
    bool restedSince = false;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        if (i > 0 && seconds(crossings[i].fromFrame - crossings[i - 1].toFrame) >= restSeconds) restedSince = true;
        if (!isHard(i)) continue;
        ++hardPassages;
        if (previousHard < crossings.size() && !restedSince)
            restless.push_back(Restless{&crossings[previousHard], &crossings[i]});
        previousHard = i;
        restedSince = false;
    }
}

// Every diamond of the map the route's body never touches: where the route comes nearest to it,
// then where the route stands missedAfter seconds on, and whether the grid's moves (walks, falls,
// climbs within a jump of a floor) lead from there back to it.
void RouteReview::findMissedDiamonds() {
    const std::vector<RouteFrame>& trace = report.trace;
    if (trace.empty()) return;
    const RouteGrid grid(level.pristineMap, level.mapWidth);
    const int after = static_cast<int>(std::lround(missedAfter * 1e6f / frameTime));
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; ++c) {
            if (cellAt(level.pristineMap, level.mapWidth, r, c) != Cell::Diamond) continue;
            ++diamonds;
            const sf::Vector2f centre{(static_cast<float>(c) + 0.5f) * tileSize,
                                      (static_cast<float>(r) + 0.5f) * tileSize};
            std::size_t nearest = 0;
            float best = -1;
            bool taken = false;
            for (std::size_t f = 0; f < trace.size() && !taken; ++f) {
                const sf::FloatRect& body = trace[f].body;
                taken = bodyTouchesCell(body, r, c);
                const float dx = body.left + body.width / 2 - centre.x, dy = body.top + body.height / 2 - centre.y;
                if (best < 0 || dx * dx + dy * dy < best) best = dx * dx + dy * dy, nearest = f;
            }
            if (taken) continue;
            std::size_t from = std::min(trace.size() - 1, nearest + static_cast<std::size_t>(after));
            while (from + 1 < trace.size() && !trace[from].standing) ++from;
            const std::vector<std::int32_t> field = grid.walkCostTo({{c, r}});
            const bool back = grid.costAt(field, trace[from].body) < static_cast<float>(RouteGrid::unreachable);
            missedDiamonds.push_back(MissedDiamond{{c, r}, feetCell(trace[nearest].body), back});
        }
}

int RouteReview::missedReachable() const {
    return static_cast<int>(std::count_if(missedDiamonds.begin(), missedDiamonds.end(),
                                          [](const MissedDiamond& m) { return m.reachable; }));
}
