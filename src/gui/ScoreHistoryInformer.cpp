/*
 * Turns a flat list of game triples into nodes, joining lines and peak labels. The axes are laid
 * once by the constructor, while each redraw detaches the former pieces, works out both scales
 * from the whole list, places the nodes and then joins them. The pools own every piece; the lists
 * of the current drawing only borrow pointers from them. Lines are textures stretched upright and
 * then turned, which is why they share the same pivot and laying helpers.
 */
#include "gui/ScoreHistoryInformer.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using A = AssetsSelector::AssetsClass;

double graphHeight() {
    // Keeps the proportion of 210 to a page 600 high: a page 720 high gives 252.
    return ConstLibrary::gameHeight * 210.0 / 600.0;
}

// Pivot at the middle of the bottom edge, so a line stands on its start and rises from it.
void standOnBottom(platform::MovieClip& line) {
    if (const platform::Texture* t = line.texture()) {
        line.setPivotX(t->width / 2.0);
        line.setPivotY(t->height);
    }
}

// Sets the length while the line is upright, then turns it: the size setters measure the turned
// bounding box, so a length set after the turn would stretch the wrong axis.
void layLine(platform::MovieClip& line, double length, double rotation, double width = -1) {
    line.setRotation(0);
    const platform::Texture* t = line.texture();
    if (t != nullptr && t->height > 0) line.setScaleY(length / t->height);
    // A negative width leaves the thickness alone; the joining segments rely on this, and the axes
    // pass their own width.
    if (t != nullptr && t->width > 0 && width >= 0) line.setScaleX(width / t->width);
    line.setRotation(rotation);
}

std::unique_ptr<platform::TextField> makeLabel(int w, int h, const std::string& text) {
    auto label = std::make_unique<platform::TextField>(w, h, text, A::fontsSelection[A::FID_SMALL][0],
                                                       ScoreHistoryInformer::LABEL_SIZE, 0x000000);
    label->setPivotX(w / 2.0);
    label->setPivotY(h / 2.0);
    label->setTouchable(false);
    return label;
}

}  // namespace

ScoreHistoryInformer::ScoreHistoryInformer()
    : linesLayer(std::make_unique<platform::Sprite>()),
      nodesLayer(std::make_unique<platform::Sprite>()),
      xAxis(std::make_unique<platform::MovieClip>(&A::TXS_GRAPHLINES)),
      yAxis(std::make_unique<platform::MovieClip>(&A::TXS_GRAPHLINES)),
      xLabel(makeLabel(AXIS_LABEL_W, AXIS_LABEL_H, "t")),
      yLabel(makeLabel(AXIS_LABEL_W, AXIS_LABEL_H, "n")) {
    setTouchable(false);
    // The lines go in first, so nodes and point labels are drawn over them.
    addChild(linesLayer.get());
    addChild(nodesLayer.get());

    const double w = ConstLibrary::gameWidth;
    const double h = graphHeight();
    standOnBottom(*xAxis);
    // A quarter turn lays the upright line to the right. On a page 800 wide it is 650 long and
    // runs from -10 to 640; the y axis likewise starts 10 below the origin and ends at -h.
    layLine(*xAxis, 0.8 * w + 10, std::numbers::pi / 2, AXIS_WIDTH);
    xAxis->setPosition(-10, 0);
    standOnBottom(*yAxis);
    layLine(*yAxis, h + 10, 0, AXIS_WIDTH);
    yAxis->setPosition(0, 10);
    linesLayer->addChild(xAxis.get());
    linesLayer->addChild(yAxis.get());

    xLabel->setPosition(0.8 * w - 30, 20);
    yLabel->setPosition(-20, 40 - h);
    linesLayer->addChild(xLabel.get());
    linesLayer->addChild(yLabel.get());
}

platform::MovieClip* ScoreHistoryInformer::nodeAt(std::size_t i) {
    // Adds at most one piece per call, so indexes must be asked for in order from 0; the same
    // holds for the segment and label pools.
    if (i >= nodePool.size()) {
        auto node = std::make_unique<platform::MovieClip>(&A::TXS_GRAPHPOINTS);
        if (const platform::Texture* t = node->texture()) {
            node->setPivotX(t->width / 2.0);
            node->setPivotY(t->height / 2.0);
        }
        nodePool.push_back(std::move(node));
    }
    return nodePool[i].get();
}

platform::MovieClip* ScoreHistoryInformer::segmentAt(std::size_t i) {
    if (i >= segmentPool.size()) {
        auto segment = std::make_unique<platform::MovieClip>(&A::TXS_GRAPHLINES);
        // The pivot is set once here and survives reuse, since laying a line changes only its
        // scale and rotation.
        standOnBottom(*segment);
        segmentPool.push_back(std::move(segment));
    }
    return segmentPool[i].get();
}

platform::TextField* ScoreHistoryInformer::labelAt(std::size_t i) {
    if (i >= labelPool.size()) labelPool.push_back(makeLabel(POINT_LABEL_SIDE, POINT_LABEL_SIDE, ""));
    return labelPool[i].get();
}

void ScoreHistoryInformer::showScoreHistory(const std::vector<int>& ar) {
    // Detaching must come before the lists are cleared, as they are the record of what is on show.
    // The pieces themselves stay in their pools.
    for (platform::MovieClip* n : nodes) n->removeFromParent();
    for (platform::MovieClip* s : segments) s->removeFromParent();
    for (platform::TextField* l : labels) l->removeFromParent();
    nodes.clear();
    segments.clear();
    labels.clear();

    // Integer division drops an incomplete tail: 10 values make 3 games.
    const std::size_t k = ar.size() / 3;
    if (k < 3) {
        setVisible(false);
        return;
    }
    setVisible(true);

    // The graph widens with the number of games. Of the 640 available on a page 800 wide, 3 games
    // use 4/8, which is 320, and 15 games use 16/20, which is 512.
    const double w = numbers::truncToInt(0.8 * ConstLibrary::gameWidth * (k + 1.0) / (k + 5.0));
    const double h = numbers::truncToInt(graphHeight());
    // Summed as reals: a damaged history may hold any int, and the sum must not wrap.
    double sum = 0;
    double top = 0;
    for (std::size_t i = 0; i < k; ++i) {
        sum += static_cast<double>(ar[3 * i]) + ar[3 * i + 1];
        top = std::max(top, static_cast<double>(ar[3 * i + 2]));
    }
    // A zero sum would divide by zero; all nodes then stand at x = 0.
    const double xScale = sum != 0 ? w / sum : 0;
    // The best game reaches 80% of the height, leaving room for its label. With h = 210 and a top
    // of 50 the scale is 3.36, so 25 points stand at y = -84.
    const double yScale = top > 0 ? 0.8 * h / top : h;

    double running = 0;
    for (std::size_t i = 0; i < k; ++i) {
        const int points = ar[3 * i + 2];
        running += static_cast<double>(ar[3 * i]) + ar[3 * i + 1];
        platform::MovieClip* node = nodeAt(i);
        node->setPosition(numbers::truncToInt(running * xScale),
                          numbers::truncToInt(-static_cast<double>(points) * yScale));
        nodesLayer->addChild(node);
        nodes.push_back(node);

        const bool rises = i > 0 && ar[3 * (i - 1) + 2] < points;
        const bool falls = i > 0 && ar[3 * (i - 1) + 2] > points;
        const bool aboveNext = i + 1 < k && ar[3 * (i + 1) + 2] < points;
        const bool belowNext = i + 1 < k && ar[3 * (i + 1) + 2] > points;
        // Labels a game that ends a rise or starts a fall. In 5, 9, 9, 4 both nines get a label,
        // one for each end of the plateau, and the 5 and the 4 get none. The first game counts as
        // a peak if the next is lower, the last if the one before is lower.
        if ((rises && !belowNext) || (aboveNext && !falls)) {
            // The count of labels so far serves as the pool index, because not every node has one.
            platform::TextField* label = labelAt(labels.size());
            label->setText(std::to_string(points));
            label->setPosition(node->x() + 20, node->y() - 20);
            nodesLayer->addChild(label);
            labels.push_back(label);
        }
    }

    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const platform::MovieClip& a = *nodes[i];
        const platform::MovieClip& b = *nodes[i + 1];
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        platform::MovieClip* segment = segmentAt(i);
        // Rotation 0 points up and y grows downwards, hence atan2(dx, -dy). A step of 30 right and
        // 40 up gives length 50 and a turn of about 37 degrees to the right.
        layLine(*segment, std::sqrt(dx * dx + dy * dy), std::atan2(dx, -dy));
        segment->setPosition(a.x(), a.y());
        linesLayer->addChild(segment);
        segments.push_back(segment);
    }
}
