/*
 * Draws score histories and reads the graph back as numbers. A history is a flat list with three
 * ints for each game: two that make up the time gap before it and one for its points.
 * showScoreHistory turns it into a node for each game, segments between neighbours and labels at
 * the peaks, and each call replaces the drawing before it. Most tests that draw keep one graph
 * over several calls, so leftovers of an earlier drawing show up as well.
 */
#include "gui/ScoreHistoryInformer.h"

#include "screens/PageTestKit.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::MovieClip;
using platform::Point;

class HistoryGraphTest : public testsupport::PageTestKit {
protected:
    // A line's two ends in the graph's space: the middle of its bottom edge and of its top edge.
    static std::pair<Point, Point> ends(const ScoreHistoryInformer& g, const MovieClip& line) {
        // A line is a texture standing upright, scaled and turned into place. The full matrix
        // tells where its ends really fall, which the clip's own x and y alone would not.
        const platform::Matrix m = line.transformationTo(&g);
        const double w = line.texture()->width, h = line.texture()->height;
        return {m.apply(w / 2, h), m.apply(w / 2, 0)};
    }
    static std::vector<int> triples(const std::vector<int>& points, int mantissa = 1, int exponent = 0) {
        std::vector<int> ar;
        // triples({4, 5}) gives 1, 0, 4, 1, 0, 5: the same gap before each game, so a test can
        // vary the points alone.
        for (int p : points) ar.insert(ar.end(), {mantissa, exponent, p});
        return ar;
    }
    static std::vector<std::string> labelTexts(const ScoreHistoryInformer& g) {
        std::vector<std::string> out;
        for (const auto* l : g.labels) out.push_back(l->text());
        return out;
    }
};

TEST_F(HistoryGraphTest, AxesRunFromTheOriginAlongTheGraphAndTheLabelsSitAtTheirEnds) {
    ScoreHistoryInformer g;
    const double w = kStageW, h = kStageH * 210.0 / 600;
    const auto [x0, x1] = ends(g, *g.xAxis);
    // Stage y grows downwards, so the graph rises into negative y. Both axes begin 10 on the far
    // side of the origin and so cross there.
    EXPECT_NEAR(x0.x, -10, 1e-9);
    EXPECT_NEAR(x0.y, 0, 1e-9);
    EXPECT_NEAR(x1.x, 0.8 * w, 1e-9);
    EXPECT_NEAR(x1.y, 0, 1e-9);
    EXPECT_NEAR(g.xAxis->bounds(&g).height, 3, 1e-9);
    const auto [y0, y1] = ends(g, *g.yAxis);
    EXPECT_NEAR(y0.x, 0, 1e-9);
    EXPECT_NEAR(y0.y, 10, 1e-9);
    EXPECT_NEAR(y1.y, -h, 1e-9);
    EXPECT_NEAR(g.yAxis->bounds(&g).width, 3, 1e-9);

    EXPECT_EQ(g.xLabel->text(), "t");
    EXPECT_EQ(g.yLabel->text(), "n");
    EXPECT_EQ(g.xLabel->fontName(), "BSLight_0");
    EXPECT_EQ(g.xLabel->fontSize(), 24);
    EXPECT_EQ(g.xLabel->color(), 0u);
    // Centred on their places.
    const platform::Rect t = g.xLabel->bounds(&g);
    EXPECT_DOUBLE_EQ(t.x + t.width / 2, 0.8 * w - 30);
    EXPECT_DOUBLE_EQ(t.y + t.height / 2, 20);
    const platform::Rect n = g.yLabel->bounds(&g);
    EXPECT_DOUBLE_EQ(n.x + n.width / 2, -20);
    EXPECT_DOUBLE_EQ(n.y + n.height / 2, 40 - h);
    // The axes cross at this point, so null means that even a drawn part lets touches through.
    EXPECT_EQ(g.hitTest({0, 0}), nullptr);
}

TEST_F(HistoryGraphTest, FewerThanThreeGamesHideTheGraph) {
    struct Case {
        std::vector<int> ar;
        bool shown;
    };
    ScoreHistoryInformer g;
    // The last case falls back from three games to two, where pieces already drawn have to go
    // again.
    for (const Case& c : {Case{{}, false}, Case{triples({4}), false}, Case{triples({4, 5}), false},
                          Case{triples({4, 5, 6}), true}, Case{triples({4, 5}), false}}) {
        SCOPED_TRACE(c.ar.size());
        g.showScoreHistory(c.ar);
        EXPECT_EQ(g.visible(), c.shown);
        EXPECT_EQ(g.nodes.size(), c.shown ? c.ar.size() / 3 : 0u);
        // Nothing of an earlier drawing stays behind: the layers hold the axes and labels only.
        EXPECT_EQ(g.nodesLayer->numChildren(), static_cast<int>(g.nodes.size() + g.labels.size()));
        // Peak labels are counted with the nodes, so the 4 fixed children here are the two axes
        // and their "t" and "n" labels.
        EXPECT_EQ(g.linesLayer->numChildren(), 4 + static_cast<int>(g.segments.size()));
    }
}

TEST_F(HistoryGraphTest, OnlyLocalPeaksAreLabelled) {
    struct Case {
        std::vector<int> points;
        std::vector<std::string> labels;
        std::vector<std::size_t> at;
    };
    // A game is labelled when no neighbour is higher and at least one is lower; at either end only
    // the one existing neighbour counts. In 1, 7, 7, 2, 6, 3 the first 7 beats 1 and ties with 7,
    // the second ties and beats 2, and 6 beats both sides. A flat history has no lower neighbour
    // and so no label.
    const Case cases[] = {
        {{5, 9, 4}, {"9"}, {1}},
        {{9, 5, 4}, {"9"}, {0}},
        {{4, 5, 9}, {"9"}, {2}},
        {{5, 5, 5}, {}, {}},
        {{0, 0, 0}, {}, {}},
        // Both edges of a plateau, and a dip between two peaks.
        {{1, 7, 7, 2, 6, 3}, {"7", "7", "6"}, {1, 2, 4}},
    };
    ScoreHistoryInformer g;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.points));
        g.showScoreHistory(triples(c.points));
        EXPECT_EQ(labelTexts(g), c.labels);
        ASSERT_EQ(g.labels.size(), c.at.size());
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            const MovieClip& n = *g.nodes[c.at[i]];
            const platform::Rect r = g.labels[i]->bounds(&g);
            EXPECT_DOUBLE_EQ(r.x + r.width / 2, n.x() + 20);
            EXPECT_DOUBLE_EQ(r.y + r.height / 2, n.y() - 20);
            EXPECT_DOUBLE_EQ(r.width, 100);
            EXPECT_EQ(g.labels[i]->fontName(), "BSLight_0");
        }
    }
}

TEST_F(HistoryGraphTest, NodesStepByTheDigitsOfTheGapsAndRiseWithThePoints) {
    ScoreHistoryInformer g;
    // k = 3: width trunc(832 * 4 / 8) = 416; height 210; S = 1 + 3 + 4 = 8, x scale 52;
    // P = 10, y scale 0.8 * 210 / 10 = 16.8.
    g.showScoreHistory({1, 0, 5, 2, 1, 10, 4, 0, 4});
    ASSERT_EQ(g.nodes.size(), 3u);
    // The gaps add up: 1, 1 + 3 and 1 + 3 + 4 times 52 give 52, 208 and 416. Positions are cut to
    // whole numbers, so 4 points at 16.8 give 67, not 67.2.
    const Point want[] = {{52, -84}, {208, -168}, {416, -67}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.nodes[i]->x(), want[i].x) << i;
        EXPECT_EQ(g.nodes[i]->y(), want[i].y) << i;
        // Centred on its place.
        EXPECT_DOUBLE_EQ(g.nodes[i]->bounds(&g).x, want[i].x - 8);
    }
    // Each segment stands on its node and reaches the next one exactly, however steep.
    ASSERT_EQ(g.segments.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto [from, to] = ends(g, *g.segments[i]);
        EXPECT_NEAR(from.x, want[i].x, 1e-9);
        EXPECT_NEAR(from.y, want[i].y, 1e-9);
        EXPECT_NEAR(to.x, want[i + 1].x, 1e-9);
        EXPECT_NEAR(to.y, want[i + 1].y, 1e-9);
    }
}

TEST_F(HistoryGraphTest, DegenerateHistoriesStayOnTheAxes) {
    ScoreHistoryInformer g;
    // All gaps 0 s: every node at x = 0.
    g.showScoreHistory(triples({3, 8, 1}, 0, 0));
    for (const MovieClip* n : g.nodes) EXPECT_EQ(n->x(), 0);
    // The best score is drawn at 0.8 of the 210 height whatever its points: 8 * (168 / 8) = 168.
    EXPECT_EQ(g.nodes[1]->y(), -168);
    // All points 0: every node on the x axis, no label; the y scale is the full height.
    g.showScoreHistory(triples({0, 0, 0, 0}, 2, 1));
    ASSERT_EQ(g.nodes.size(), 4u);
    for (const MovieClip* n : g.nodes) EXPECT_EQ(n->y(), 0);
    EXPECT_TRUE(g.labels.empty());
    // Four games make the graph trunc(832 * 5 / 9) = 462 wide, and the last node stands at its
    // end.
    EXPECT_EQ(g.nodes.back()->x(), 462);
}

TEST_F(HistoryGraphTest, RedrawingReusesThePiecesByPosition) {
    ScoreHistoryInformer g;
    g.showScoreHistory(triples({1, 9, 2, 8}));
    const std::vector<MovieClip*> first = g.nodes;
    const std::vector<MovieClip*> firstSegments = g.segments;
    g.showScoreHistory(triples({4, 4, 4}));
    ASSERT_EQ(g.nodes.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.nodes[i], first[i]);
    EXPECT_EQ(g.segments[0], firstSegments[0]);
    // The fourth node and third segment are off the layers, not just left where they were.
    EXPECT_EQ(first[3]->parent(), nullptr);
    EXPECT_EQ(firstSegments[2]->parent(), nullptr);
    // A reused segment is laid afresh: the flat plateau leaves no trace of the earlier turn.
    for (const MovieClip* s : g.segments) EXPECT_NEAR(s->rotation(), std::numbers::pi / 2, 1e-12);
}

TEST_F(HistoryGraphTest, AnyTriplesGiveFinitePositions) {
    std::mt19937 rng(1234);
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 89, 8099, INT_MAX};
    auto value = [&] {
        // About a quarter of the values are extremes, so that sums and products kept in int would
        // overflow; the others range over every int, negative ones included.
        if (rng() % 4 == 0) return extremes[rng() % 8];
        return static_cast<int>(rng());
    };
    ScoreHistoryInformer g;
    for (int round = 0; round < 200; ++round) {
        // Up to two extra ints at the end form no whole triple and must not become a node, hence
        // size / 3 below.
        std::vector<int> ar(3 * (3 + rng() % 20) + rng() % 3);
        for (int& v : ar) v = value();
        g.showScoreHistory(ar);
        ASSERT_EQ(g.nodes.size(), ar.size() / 3);
        for (const MovieClip* n : g.nodes) {
            ASSERT_TRUE(std::isfinite(n->x()) && std::isfinite(n->y()));
            ASSERT_EQ(n->x(), std::trunc(n->x()));
            ASSERT_EQ(n->y(), std::trunc(n->y()));
        }
        for (const MovieClip* s : g.segments) {
            ASSERT_TRUE(std::isfinite(s->scaleY()) && std::isfinite(s->rotation()));
            // Two neighbours on the same place give a segment of length 0, so 0 is allowed.
            ASSERT_GE(s->scaleY(), 0);
        }
    }
}

}  // namespace
