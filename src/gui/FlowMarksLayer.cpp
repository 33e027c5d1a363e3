/*
 * Shows flow mark pairs only for the cells in the view's visible rectangle. reset files the
 * model's edges in one flat array, grouped by first cell; refresh then releases cells that left,
 * moves those whose column shifted and draws newcomers. Both rely on the linear index x * rows_ +
 * y and on edges_ and drawn_ using the same slot numbers. reset must run for a map before refresh
 * can show it.
 */
#include "gui/FlowMarksLayer.h"

#include "Numbers.h"
#include "ingame/GameHexCell.h"
#include "ingame/InterCellsFlow.h"
#include "ingame/VisualHexCell.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/VisualHexMap.h"

#include <algorithm>
#include <array>

namespace {

struct Offset {
    int dx, dy;
};
// Neighbour offsets in direction order (west, then clockwise), for even and for odd rows.
constexpr std::array<std::array<Offset, 6>, 2> kNeighbours{{
    {{{-1, 0}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}}},
    {{{-1, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}}},
}};

constexpr int kHalfColumn = 87;
constexpr int kColumn = 174;
constexpr int kRow = 150;

}  // namespace

void FlowMarksLayer::reset(const GameHexMap& model) {
    for (const auto& p : pool_) {
        if (!p->isInPool) p->back2Pool();
    }
    drawnCells_.clear();
    columns_ = model.dim_i;
    rows_ = model.dim_j;
    cells_.assign(static_cast<std::size_t>(std::max(0, columns_ * rows_)), CellEntry{});
    edges_.clear();

    // Each edge goes to its first cell, at the neighbour's unwrapped place beside it; two passes
    // keep a cell's edges together.
    auto edgeOf = [this](InterCellsFlow* fl, Edge& out) {
        const GameHexCell* a = fl->cell0;
        const GameHexCell* b = fl->cell1;
        if (a == nullptr || b == nullptr || columns_ <= 0) return false;
        const auto& table = kNeighbours[a->coordY & 1];
        for (const Offset& o : table) {
            // Columns wrap and rows do not: on a map 10 columns wide, column 0 with dx -1 gives
            // column 9.
            if (numbers::floorMod(a->coordX + o.dx, columns_) != b->coordX || a->coordY + o.dy != b->coordY) {
                continue;
            }
            // Odd rows stand half a column further right. From an even row to the odd row below
            // with o.dx -1, the x offset is 87 - 174 = -87 and the y offset 150.
            out = {fl, ((b->coordY & 1) - (a->coordY & 1)) * kHalfColumn + kColumn * o.dx, kRow * o.dy};
            return true;
        }
        return false;
    };
    auto indexOf = [this](const GameHexCell* c) { return c->coordX * rows_ + c->coordY; };
    Edge e{};
    for (const auto& fl : model.interFlows) {
        if (edgeOf(fl.get(), e)) ++cells_[indexOf(fl->cell0)].numEdges;
    }
    int next = 0;
    for (CellEntry& c : cells_) {
        // Running sum of the counts: 2, 0 and 3 edges give firstEdge 0, 2 and 2. numEdges returns
        // to 0 because the second pass uses it as its write position and so counts it up again.
        c.firstEdge = next;
        next += c.numEdges;
        c.numEdges = 0;
    }
    edges_.resize(static_cast<std::size_t>(next));
    for (const auto& fl : model.interFlows) {
        if (!edgeOf(fl.get(), e)) continue;
        CellEntry& c = cells_[indexOf(fl->cell0)];
        edges_[c.firstEdge + c.numEdges++] = e;
    }
    drawn_.assign(edges_.size(), nullptr);
}

void FlowMarksLayer::refresh(const VisualHexMap& view) {
    const VisualHexMap::IdRect& rect = view.screenCellsCoords;
    // A view whose grid has another column count than the last reset would be indexed wrongly, so
    // nothing is touched.
    if (static_cast<int>(view.cellsGrid.size()) != columns_) return;
    auto cellAt = [&view](int x, int y) -> const VisualHexCell* {
        const auto& column = view.cellsGrid[x];
        return y < static_cast<int>(column.size()) ? column[y].get() : nullptr;
    };

    // Cells that left the rectangle give their pairs back; cells whose column was re-placed take
    // theirs along. Last first, so the list shrinks in place.
    for (int i = static_cast<int>(drawnCells_.size()) - 1; i >= 0; --i) {
        const int index = drawnCells_[i];
        const int x = index / rows_;
        const int y = index % rows_;
        const VisualHexCell* vcl = cellAt(x, y);
        // Turns a centre back into its column id: in row 1, x 522 gives (522 - 174) / 174 = 2. The
        // 0 for a missing cell is never used, as the next test checks vcl again.
        const int columnId = vcl != nullptr ? (vcl->x - ((y & 1) + 1) * kHalfColumn) / kColumn : 0;
        if (vcl != nullptr && rect.contains(columnId, y)) {
            if (vcl->x != cells_[index].drawnAtX || vcl->y != cells_[index].drawnAtY)
                placePairs(index, vcl->x, vcl->y);
            continue;
        }
        releaseCell(index);
        // The entry moved into the gap was already handled, since the loop runs downward.
        drawnCells_[i] = drawnCells_.back();
        drawnCells_.pop_back();
    }
    if (!rect.valid) return;

    // Cells of the rectangle whose column stands at that id; ids beyond the column window show none.
    const int top = std::max(rect.top, 0);
    const int bottom = std::min(rect.bottom, rows_ - 1);
    for (int c = rect.left; c <= rect.right; ++c) {
        const int x = numbers::floorMod(c, columns_);
        for (int y = top; y <= bottom; ++y) {
            const int index = x * rows_ + y;
            // Drawn cells were already put in place by the loop above.
            if (cells_[index].drawn) continue;
            const VisualHexCell* vcl = cellAt(x, y);
            // Several ids can wrap to one column, yet a cell has a single place. With 10 columns,
            // ids -1 and 9 both give x 9, and only the id whose centre matches draws it.
            if (vcl == nullptr || vcl->x != VisualHexMap::cellCentreX(c, y)) continue;
            drawCell(index, vcl->x, vcl->y);
        }
    }
}

// Takes the first free pair or makes one. setProperties marks it as taken, so the next call cannot
// hand it out again. The pool holds pointers, so growing it leaves those in drawn_ valid.
FlowVisualization* FlowMarksLayer::takePair(InterCellsFlow* fl) {
    FlowVisualization* item = nullptr;
    for (const auto& p : pool_) {
        if (p->isInPool) {
            item = p.get();
            break;
        }
    }
    if (item == nullptr) {
        pool_.push_back(std::make_unique<FlowVisualization>());
        item = pool_.back().get();
    }
    item->setProperties(fl);
    return item;
}

void FlowMarksLayer::drawCell(int index, int x, int y) {
    CellEntry& c = cells_[index];
    // A cell without edges never enters drawnCells_ and stays undrawn.
    if (c.numEdges == 0) return;
    for (int k = 0; k < c.numEdges; ++k) {
        FlowVisualization* p = takePair(edges_[c.firstEdge + k].flow);
        drawn_[c.firstEdge + k] = p;
        addChild(p);
    }
    c.drawn = true;
    drawnCells_.push_back(index);
    placePairs(index, x, y);
}

// Needs the cell's slots in drawn_ filled, which drawCell does first. The stored centre is what
// refresh compares to notice a moved column.
void FlowMarksLayer::placePairs(int index, int x, int y) {
    CellEntry& c = cells_[index];
    c.drawnAtX = x;
    c.drawnAtY = y;
    for (int k = 0; k < c.numEdges; ++k) {
        const Edge& e = edges_[c.firstEdge + k];
        drawn_[c.firstEdge + k]->setCoords(x, y, x + e.dx, y + e.dy);
    }
}

// Empties the cell's slots but leaves its entry in drawnCells_; refresh removes that itself.
void FlowMarksLayer::releaseCell(int index) {
    CellEntry& c = cells_[index];
    for (int k = c.numEdges - 1; k >= 0; --k) {
        FlowVisualization*& p = drawn_[c.firstEdge + k];
        if (p != nullptr) p->back2Pool();
        p = nullptr;
    }
    c.drawn = false;
}
