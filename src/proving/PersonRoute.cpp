#include "proving/PersonRoute.h"

#include "level/Level.h"
#include "proving/LevelCheck.h"
#include "proving/RouteReview.h"

#include <tuple>

bool RouteCandidate::betterThan(const RouteCandidate& other) const {
    const auto rank = [](const RouteCandidate& c) {
        return std::make_tuple(!c.completes, c.tooTight, c.blind, c.tooCostly, c.restless, -c.firstAlone, -c.tightest,
                               c.playing);
    };
    return rank(*this) < rank(other);
}

PersonRoute::PersonRoute(const std::function<std::unique_ptr<Level>()>& freshLevel, float frameTime,
                         sf::Vector2u view) {
    for (bool personMoves : {false, true})
        for (float weight : weights) {
            std::unique_ptr<Level> searched = freshLevel();
            LevelCheck checker(*searched, frameTime);
            RouteLimits limits;
            limits.weight = weight;
            limits.personMoves = personMoves;
            const RouteResult route = checker.findRoute(limits);
            if (!route.found) continue;
            std::unique_ptr<Level> played = freshLevel();
            candidates.push_back(judged(*played, limits, route, frameTime, view));
        }
}

// The level must stand at its start.
RouteCandidate PersonRoute::judged(Level& level, const RouteLimits& limits, const RouteResult& route, float frameTime,
                                   sf::Vector2u view) const {
    RouteCandidate c;
    c.weight = limits.weight;
    c.personMoves = limits.personMoves;
    c.route = route;
    HumanModel model(level, frameTime);
    const HumanReport report = model.play(route.script);
    const RouteReview review(level, report, frameTime, view);
    const int required = HumanModel::requiredFrames(frameTime);
    c.completes = report.routeCompletes;
    for (const Crossing& crossing : report.crossings) c.tooTight += crossing.window() < required;
    c.blind = static_cast<int>(review.blindLandings.size());
    c.tooCostly = review.deathsTooCostly();
    c.restless = static_cast<int>(review.restless.size());
    for (const FirstMeeting& m : review.firstMeetings) c.firstAlone += m.alone();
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
