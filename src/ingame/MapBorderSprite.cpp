/*
 * Builds the whole frame once in the constructor from clips of one texture list: frame 0 for
 * corners, 1 and 2 for the segments between them. Segments are stretched along their length to
 * fill the side exactly.
 */
#include "ingame/MapBorderSprite.h"

#include "AssetsSelector.h"

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// An edge piece is 48 long at scale 1; the corners take 24 of each side; the band is 6 wide.
constexpr double kPieceLength = 48;
constexpr double kCornerLength = 24;
constexpr double kBand = 6;
constexpr int kSegments = 10;

}  // namespace

MapBorderSprite::MapBorderSprite(int aw, int ah) {
    setTouchable(false);
    addPiece(0, 0, 0, 0);
    addPiece(0, aw, 0, kPi / 2);
    addPiece(0, 0, ah, -kPi / 2);
    addPiece(0, aw, ah, kPi);

    // For aw = 528 this is (528 - 48) / 10 = 48, so the pieces keep scale 1.
    const double sh = (aw - 2 * kCornerLength) / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        addPiece(1 + i % 2, kCornerLength + sh * i, 0, 0, sh / kPieceLength);
        // The opposite side starts with the other design, so facing segments differ.
        addPiece(1 + (i + 1) % 2, kCornerLength + sh * i, ah - kBand, 0, sh / kPieceLength);
    }
    const double sv = (ah - 2 * kCornerLength) / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        // A quarter turn lays the band to the left of its position, hence kBand here and aw on the
        // right side.
        addPiece(1 + i % 2, kBand, kCornerLength + sv * i, kPi / 2, sv / kPieceLength);
        addPiece(1 + (i + 1) % 2, aw, kCornerLength + sv * i, kPi / 2, sv / kPieceLength);
    }
}

platform::MovieClip& MapBorderSprite::addPiece(int frame, double px, double py, double rot, double sx) {
    auto clip = std::make_unique<platform::MovieClip>(&AssetsSelector::AssetsClass::TXS_MAPFRAME);
    clip->setCurrentFrame(frame);
    clip->setPosition(px, py);
    clip->setRotation(rot);
    clip->setScaleX(sx);
    clip->setTouchable(false);
    // The child pointer stays valid after the move below, which transfers ownership without
    // relocating the clip.
    addChild(clip.get());
    pieces.push_back(std::move(clip));
    return *pieces.back();
}
