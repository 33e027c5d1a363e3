/*
 * Supplies the getters for map pieces, which share one pattern: take the kind's list from
 * pieces(), let firstFree pick or append an item, then pass the caller's arguments to its
 * setProperties. The lists own the items, so callers get plain pointers; these stay valid while a
 * list grows, because growing moves only the unique_ptrs.
 */
#include "MapPieceLists.h"
#include "MyPool.h"

namespace {

// Stands here because deleting needs the full MapPieceLists type, which MyPool.h only
// forward-declares.
void deletePieces(MapPieceLists* p) {
    delete p;
}

// The first free item of the list, else a new one made with `make`; the caller configures it.
template <class T, class Make>
T* firstFree(std::vector<std::unique_ptr<T>>& list, Make make) {
    // The walk starts at the front on each call, so its cost grows with the held items before the
    // first free one. The flag is only read here: an item whose isInPool stays true would be
    // handed out again by the next call.
    for (const auto& item : list) {
        if (item->isInPool) return item.get();
    }
    list.push_back(make());
    return list.back().get();
}

// For the kinds that are made without constructor arguments.
template <class T>
T* firstFree(std::vector<std::unique_ptr<T>>& list) {
    return firstFree(list, [] { return std::make_unique<T>(); });
}

}  // namespace

MapPieceLists& MyPool::pieces() {
    // Until the first call the pointer and its deleter are both null. The assignment sets them
    // together, so the pool's destruction frees the lists through deletePieces.
    if (!mapPieces) mapPieces = {new MapPieceLists(), &deletePieces};
    return *mapPieces;
}

TileMark* MyPool::getATileMark(int x, int y, std::uint32_t cl) {
    TileMark* item = firstFree(pieces().tileMarks);
    item->setProperties(x, y, cl);
    return item;
}

MapArrow* MyPool::getAMapArrow(int x, int y, std::uint32_t cl) {
    MapArrow* item = firstFree(pieces().mArrows);
    item->setProperties(x, y, cl);
    return item;
}

HiglightMark* MyPool::getAHighlightMark(int cx, int cy, int frid) {
    HiglightMark* item = firstFree(pieces().hMarks);
    item->setProperties(cx, cy, frid);
    return item;
}

FilteredMark* MyPool::getAFilteredMark(platform::Sprite* artLy, platform::Sprite* txtLy, VisualHexCell* vcl,
                                       const std::string& str) {
    // The lambda runs only when no item is free, and before firstFree returns, so the layers
    // captured by reference are still there.
    FilteredMark* item =
        firstFree(pieces().fMarks, [&] { return std::make_unique<FilteredMark>(artLy, txtLy); });
    item->setProperties(vcl, str);
    return item;
}

VisualArmy* MyPool::getAVisualArmy(platform::Sprite* artLy, platform::Sprite* txtLy, VisualHexCell* vcl,
                                   Army* arm) {
    VisualArmy* item =
        firstFree(pieces().visArms, [&] { return std::make_unique<VisualArmy>(artLy, txtLy); });
    item->setProperties(vcl, arm);
    return item;
}

VisualProject* MyPool::getAVisualProject(platform::Sprite* artLy, platform::Sprite* txtLy, VisualHexCell* vcl,
                                         Project* proj) {
    VisualProject* item =
        firstFree(pieces().visProjs, [&] { return std::make_unique<VisualProject>(artLy, txtLy); });
    item->setProperties(vcl, proj);
    return item;
}

MapBuildingClip* MyPool::getABuildingClip(int frid, std::uint32_t cl, int x, int y) {
    MapBuildingClip* item = firstFree(pieces().bldgs);
    item->setProperties(frid, cl, x, y);
    return item;
}

CellLandOverlay* MyPool::getALandOverlay(int frid, int x, int y, double rot, double scl, double anotherSclX) {
    CellLandOverlay* item = firstFree(pieces().overs);
    // The default rotation and scales are passed on for a reused item just as for a new one.
    item->setProperties(frid, x, y, rot, scl, anotherSclX);
    return item;
}

ShoreDoodle* MyPool::getAShoreDoodle(int fr, int x, int y, double rot) {
    ShoreDoodle* item = firstFree(pieces().shores);
    item->setProperties(fr, x, y, rot);
    return item;
}

BorderPiece* MyPool::getABorderSprite(std::uint32_t cl, int fr, int x, int y, double rot) {
    BorderPiece* item = firstFree(pieces().borders);
    item->setProperties(cl, fr, x, y, rot);
    return item;
}

CellVisuals* MyPool::getAVisual(VisualHexCell* vcl) {
    CellVisuals* item = firstFree(pieces().visuals);
    item->setProperties(vcl);
    return item;
}

MovingText* MyPool::getAText(int x, int y, int tid, const std::string& txt) {
    MovingText* item = firstFree(pieces().texts);
    item->setProperties(x, y, tid, txt);
    return item;
}

RingParticle* MyPool::getARingPart(int x, int y, bool isCor) {
    RingParticle* item = firstFree(pieces().rings);
    item->setProperties(x, y, isCor);
    return item;
}

FingerTrack* MyPool::getAFingerTrack(int x0, int y0, int x1, int y1, bool isCor) {
    FingerTrack* item = firstFree(pieces().tracks);
    item->setProperties(x0, y0, x1, y1, isCor);
    return item;
}
