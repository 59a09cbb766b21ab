// The paper scrolls and ornamented frames of AvMain, built from tiled image
// pieces. Each frame draws its plain fallback box while its pieces are not
// loaded (low-graphics mode, or files missing).
#include <algorithm>

#include "platform/T.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"

namespace {
using pieces::at;
using pieces::height;
using pieces::width;

constexpr int32_t kTopLeft = mGraphics::TOP | mGraphics::LEFT;
constexpr int32_t kTopRight = mGraphics::TOP | mGraphics::RIGHT;
constexpr int32_t kBottomLeft = mGraphics::BOTTOM | mGraphics::LEFT;
constexpr int32_t kBottomRight = mGraphics::BOTTOM | mGraphics::RIGHT;
// Transform codes handed to pieces::image and pieces::region, so that one piece of corner art can
// serve several corners: kMirror for the right side, kFlip for the bottom left, kRotate180 or
// kMirrorQuarter for the bottom right.
constexpr int32_t kMirror = 2;
constexpr int32_t kFlip = 1;
constexpr int32_t kRotate180 = 3;
constexpr int32_t kMirrorQuarter = 7;

void fill(mGraphics& g, int32_t rgb, int32_t x, int32_t y, int32_t w, int32_t h) {
    g.setColor(rgb);
    g.fillRect(x, y, w, h);
}

// Tiles every `step` px from `from`; the last one is moved back so that it
// ends exactly at `to` (the edges close without gaps or overhang).
void tileRow(mGraphics& g, const Picture& tile, int32_t from, int32_t to, int32_t y, int32_t step) {
    const int32_t w = width(tile);
    // With a step of zero pos would never advance and the loop below would not end.
    if (w <= 0 || step <= 0) return;
    int32_t pos = from;
    for (; pos + w <= to; pos += step) pieces::image(g, tile, pos, y, 0);
    // With from 36, to 190 and a tile and step of 36, whole tiles land at 36, 72, 108 and 144; pos
    // stops at 180, so one more goes to 154 and overlaps its neighbour. A span narrower than the
    // tile stays empty, since to - w would fall before from.
    if (pos < to && to - w >= from) pieces::image(g, tile, to - w, y, 0);
}

// Works like tileRow, but down the y axis: the tile's height decides what fits, and x stays fixed.
void tileColumn(mGraphics& g, const Picture& tile, int32_t x, int32_t from, int32_t to, int32_t step) {
    const int32_t h = height(tile);
    if (h <= 0 || step <= 0) return;
    int32_t pos = from;
    for (; pos + h <= to; pos += step) pieces::image(g, tile, x, pos, 0);
    if (pos < to && to - h >= from) pieces::image(g, tile, x, to - h, 0);
}

// A nine-slice border: piece indexes into the set and the tile steps.
struct Border {
    // Mind the order when writing an initialiser: right comes before bottomLeft, and bottom is
    // last. That is why the tables below read 3, 5, 4 in the middle.
    size_t topLeft, top, topRight, left, right, bottomLeft, bottomRight, bottom;
    // Steps in pixels. The left and right columns share sideStep, while the top and bottom rows
    // have one each.
    int32_t topStep, sideStep, bottomStep;
};

// Paints the eight pieces around the rectangle and leaves its middle alone, so a caller fills the
// panel first. x + w and y + h are the outer right and bottom limits.
void paintBorder(mGraphics& g, const Pictures& set, const Border& b, int32_t x, int32_t y, int32_t w, int32_t h) {
    // The corners are fetched first because their sizes set where each edge starts and stops: with
    // w = 200 and corners 36 wide, the top row runs from x + 36 to x + 164.
    const Picture tl = at(set, b.topLeft), tr = at(set, b.topRight);
    const Picture bl = at(set, b.bottomLeft), br = at(set, b.bottomRight);
    const Picture bottom = at(set, b.bottom), right = at(set, b.right);
    tileRow(g, at(set, b.top), x + width(tl), x + w - width(tr), y, b.topStep);
    // Bottom and right edges are pulled in by their own thickness, so their outer side lies flush
    // with y + h and x + w.
    tileRow(g, bottom, x + width(bl), x + w - width(br), y + h - height(bottom), b.bottomStep);
    tileColumn(g, at(set, b.left), x, y + height(tl), y + h - height(bl), b.sideStep);
    tileColumn(g, right, x + w - width(right), y + height(tr), y + h - height(br), b.sideStep);
    // Corners go on after the edges, and each is anchored by its own outer corner, so pieces of
    // different sizes still meet the rectangle exactly.
    pieces::image(g, tl, x, y, kTopLeft);
    pieces::image(g, tr, x + w, y, kTopRight);
    pieces::image(g, bl, x, y + h, kBottomLeft);
    pieces::image(g, br, x + w, y + h, kBottomRight);
}

// The outer border of the ornate frame by type, and its inner border.
const Border kOrnateOuter[3] = {{0, 1, 2, 3, 5, 4, 6, 7, 36, 38, 36},
                                {22, 23, 24, 3, 5, 4, 6, 7, 32, 38, 36},
                                {19, 20, 21, 3, 5, 4, 6, 7, 32, 38, 36}};
// Drawn from the same set as the outer border, with its pieces eight places further on (8 to 15)
// and one step of 36 throughout.
const Border kOrnateInner{8, 9, 10, 11, 13, 12, 14, 15, 36, 36, 36};
// The zero steps are placeholders: tileRow and tileColumn draw nothing for them, so
// paintSquareFrame puts the real step into a copy before painting.
const Border kSquareFrame{0, 1, 2, 3, 5, 4, 6, 7, 0, 0, 0};
constexpr int32_t kOrnateFill = 0xF7E7C6;
constexpr size_t kRivet = 25;

// Clamping keeps the table access in range: type -1 gets entry 0 and type 7 gets entry 2.
const Border& ornateOuter(int32_t type) { return kOrnateOuter[std::clamp(type, 0, 2)]; }

// Distance of the inner frame below the outer frame's top. Callers add it to y and also take it
// off the height, which keeps the bottom of the inner frame in the same place for each type.
int32_t innerTop(int32_t type) { return type == 2 ? 26 : 22; }

// The inner frame of the ornate panel with its fill, from (x, y) on.
void paintOrnateInner(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    // The fill precedes the border so that the border pieces lie over its rim. With h = 200 the
    // fill covers y + 35 to y + 157, while the border below ends at y + 180, because it is given h
    // - 20.
    fill(g, kOrnateFill, x + 35, y + 35, w - 70, h - 78);
    paintBorder(g, AvMainImages::bga, kOrnateInner, x, y, w, h - 20);
}

// The ribbon stands 24 px above y, so the caller needs free room over the frame it decorates.
void paintTitleRibbon(mGraphics& g, int32_t centreX, int32_t y) {
    const Pictures& set = AvMainImages::bga;
    pieces::image(g, at(set, 16), centreX - 84, y - 24, 0);
    // Five tiles 24 px apart run from centreX - 60 to centreX + 60, exactly between the left end
    // at -84 and the right end at +60. A new tile count means moving both ends as well.
    for (int32_t i = 0; i < 5; ++i) pieces::image(g, at(set, 17), centreX - 60 + 24 * i, y - 24, 0);
    pieces::image(g, at(set, 18), centreX + 60, y - 24, 0);
}

// Square frames whose set loads on first use (mastery and chest frames).
void paintSquareFrame(mGraphics& g, Pictures& set, void (*load)(), int32_t piece, int32_t fillColour, int32_t x,
                      int32_t y, int32_t w, int32_t h) {
    // Loading happens inside the paint call, ahead of the low-graphics test, and is tried again on
    // later calls for as long as the set stays empty.
    if (set.empty()) load();
    // kSquareFrame uses indexes 0 to 7, hence the minimum of eight pictures. The test follows the
    // load, so a load that brought too little ends in the plain box.
    if (GameCanvas::lowGraphics || set.size() < 8 || !pieces::usable(set[0])) {
        AvMain::paintRectLowGraphic(g, x, y, w, h, 1);
        return;
    }
    // For a piece size of 36 the fill starts 35 px in and is w - 70 wide, so it slips one pixel
    // under a border of that thickness and leaves no seam.
    fill(g, fillColour, x + piece - 1, y + piece - 1, w - 2 * (piece - 1), h - 2 * (piece - 1));
    // A copy, because kSquareFrame is shared by frames with different tile steps.
    Border border = kSquareFrame;
    border.topStep = border.sideStep = border.bottomStep = piece;
    paintBorder(g, set, border, x, y, w, h);
}

// The poster frame of device type 0 from its pieces: corners 0 (top
// left), 2 (top right), 4 (bottom left) and 6 (bottom right), 15 px
// square; top tile 1 and bottom tile 7 (38 px steps); left tile 3 and
// right tile 5 (40 px steps).
namespace wanted {
constexpr size_t kTopLeftPiece = 0, kTopPiece = 1, kTopRightPiece = 2, kLeftPiece = 3, kBottomLeftPiece = 4,
                 kRightPiece = 5, kBottomRightPiece = 6, kBottomPiece = 7;
// Used by paintWantedSide, which places its pieces by fixed distances; paintBorder measures the
// pictures instead.
constexpr int32_t kCorner = 15;
constexpr int32_t kRowStep = 38;
constexpr int32_t kSideStep = 40;
// Where a side frame's column pieces stand below its top; the last closes
// the column just above the bottom corner.
constexpr int32_t kColumnRows[] = {15, 55, 95, 99};
// The last column piece starts at 99, and 40 px further down is 139, where the bottom corner
// begins. Its 15 px bring a side frame to 154 px, so this value has to move together with
// kColumnRows.
constexpr int32_t kBottomRow = 139;
const Border kFrame{kTopLeftPiece,    kTopPiece,         kTopRightPiece, kLeftPiece, kRightPiece,
                    kBottomLeftPiece, kBottomRightPiece, kBottomPiece,   kRowStep,   kSideStep,
                    kRowStep};
}  // namespace wanted

// Asked by both the front poster and the frames behind it, so that they change over to the pieces
// together.
bool wantedPiecesShown() {
    return GameMidlet::deviceType == 0 && !GameCanvas::lowGraphics && pieces::loaded(AvMainImages::wantedPieces);
}

void paintWantedPieces(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    // Inset by 10 px, which is less than the 15 px corners, so the border painted next covers the
    // rim of the fill.
    fill(g, 0xDBC49F, x + 10, y + 10, w - 20, h - 20);
    paintBorder(g, AvMainImages::wantedPieces, wanted::kFrame, x, y, w, h);
    // The two lighter boxes come first. The darker ones below start one pixel further right and
    // down and are 2 px less high, which leaves a light line along the left, top and bottom of
    // each field.
    fill(g, 0xC6AA7C, x + 15, y + 22, w - 30, 66);
    fill(g, 0xC6AA7C, x + 15, y + 100, w - 32, 16);
    fill(g, 0xA48266, x + 16, y + 23, w - 30, 64);
    fill(g, 0xA48266, x + 16, y + 101, w - 32, 14);
}

// The edge of a poster lying behind: side 0 its top row and left column
// from x, side 1 its right column and bottom row leftward from x.
void paintWantedSide(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t side) {
    using namespace wanted;
    const Pictures& set = AvMainImages::wantedPieces;
    // The height is fixed by the piece layout and is not a parameter, unlike the width.
    const int32_t bottom = y + kBottomRow;
    if (side == 0) {
        // A left frame is shifted up and to the left of the poster in front, so its top row and
        // left column stick out; the right and bottom edges are not drawn.
        pieces::image(g, at(set, kTopLeftPiece), x, y, 0);
        tileRow(g, at(set, kTopPiece), x + kCorner, x + w - kCorner, y, kRowStep);
        pieces::image(g, at(set, kTopRightPiece), x + w - kCorner, y, 0);
        for (int32_t row : kColumnRows) pieces::image(g, at(set, kLeftPiece), x, y + row, 0);
        pieces::image(g, at(set, kBottomLeftPiece), x, bottom, 0);
        return;
    }
    // Here x is the right edge. With x = 200 and w = 100 the column stands at 185, the bottom
    // tiles fill 115 to 185 and the bottom left corner sits at 100.
    const int32_t left = x - kCorner;
    pieces::image(g, at(set, kTopRightPiece), left, y, 0);
    for (int32_t row : kColumnRows) pieces::image(g, at(set, kRightPiece), left, y + row, 0);
    pieces::image(g, at(set, kBottomRightPiece), left, bottom, 0);
    tileRow(g, at(set, kBottomPiece), x - w + kCorner, left, bottom, kRowStep);
    pieces::image(g, at(set, kBottomLeftPiece), x - w, bottom, 0);
}

// Paper edge tiles laid from the centre outward, with partial tiles at both
// ends for what is left.
void paperEdge(mGraphics& g, const Picture& tile, int32_t x, int32_t w, int32_t y) {
    constexpr int32_t kTile = 30;
    // Left side of the middle tile, not the centre line itself.
    const int32_t centre = x + w / 2 - kTile / 2;
    int32_t k = 0;
    // Each pass adds one tile on either side; for k = 0 both calls hit the same middle tile. With
    // x = 0 and w = 170 the tiles start at 70, then 40 and 100, then 10 and 130.
    for (; centre - kTile * k >= x && centre + kTile * (k + 1) <= x + w; ++k) {
        pieces::region(g, tile, 0, 0, kTile, height(tile), 0, centre - kTile * k, y, 0);
        pieces::region(g, tile, 0, 0, kTile, height(tile), 0, centre + kTile * k, y, 0);
    }
    // Width left over at each end: for w = 170 it is (85 - 15) % 30 = 10, which closes 0 to 10 and
    // 160 to 170. Widths below 30 give a negative rest, and since the loop has not run either,
    // nothing is drawn.
    const int32_t rest = (w / 2 - kTile / 2) % kTile;
    if (rest <= 0) return;
    // The left rest is cut from the start of the tile and the right one from its end. The height
    // is capped so that the region stays inside the picture.
    pieces::region(g, tile, 0, 0, rest, std::min(8, height(tile)), 0, x, y, 0);
    pieces::region(g, tile, kTile - rest, 0, rest, std::min(8, height(tile)), 0, x + w - rest, y, 0);
}

// One side of the paper: outer strip and corners, inner strip and corners.
void paperSide(mGraphics& g, const Pictures& set, int32_t x, int32_t y, int32_t H, bool right, int32_t w) {
    // One path serves both sides: the right one mirrors the same pieces and anchors them by their
    // right edge, so both use the same y positions and source regions.
    const int32_t transform = right ? kMirror : 0;
    const int32_t anchor = right ? kTopRight : kTopLeft;
    // The outer strip lies outside the given rectangle, 14 px beyond it on either side, so a
    // caller must allow for that extra width.
    const int32_t outerX = right ? x + w + 14 : x - 14;
    const int32_t innerX = right ? x + w : x;
    // The strip is laid in slabs of 10 px between the two corners, with the last one cut short:
    // for H = 101 the slabs start at y + 19 to y + 79, and the final one is 3 px high.
    for (int32_t pos = y + 19; pos < y + H - 19; pos += 10) {
        pieces::region(g, at(set, 1), 0, 0, 14, std::min(10, y + H - 19 - pos), transform, outerX, pos, anchor);
    }
    pieces::image(g, at(set, 0), transform, outerX, y, anchor);
    pieces::image(g, at(set, 2), transform, outerX, y + H - 19, anchor);
    // Ends one pixel earlier than the outer strip, because the inner bottom corner begins at H -
    // 20 instead of H - 19.
    for (int32_t pos = y + 19; pos < y + H - 20; pos += 10) {
        pieces::region(g, at(set, 7), 0, 0, 8, std::min(10, y + H - 20 - pos), transform, innerX, pos, anchor);
    }
    pieces::image(g, at(set, 3), transform, innerX, y + 3, anchor);
    pieces::image(g, at(set, 4), transform, innerX, y + H - 20, anchor);
}
}  // namespace

void AvMain::load_Img_Seal() {
    // Both lists are emptied first, so a second call replaces the pictures instead of appending
    // eight more and shifting nothing but the size.
    sealPaper.clear();
    sealPictures.clear();
    for (int32_t i = 0; i < 8; ++i) {
        // The file number becomes the index, and it must match the layout of AvMainImages::paper,
        // since paintPaper runs the same index code over either set.
        sealPaper.push_back(mImage::createImage("/interface/papern" + std::to_string(i) + ".png"));
        sealPictures.push_back(mImage::createImage("/interface/seal" + std::to_string(i) + ".png"));
    }
}

// The unnamed argument has no effect; style alone selects between the seal paper and the normal
// one.
void AvMain::paintPaper(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t, int32_t style) {
    if (GameCanvas::lowGraphics) {
        paintRect(g, x + 4, y + 4, w - 8, h - 8, 1, 3);
        return;
    }
    const bool seal = style == paperStyleSeal;
    // The first call for the seal style loads the pictures and paints nothing; the paper appears
    // from the next call on.
    if (seal && sealPaper.empty()) {
        load_Img_Seal();
        return;
    }
    const Pictures& set = seal ? sealPaper : AvMainImages::paper;
    if (!pieces::loaded(set)) {
        paintRect(g, x + 4, y + 4, w - 8, h - 8, 1, 3);
        return;
    }
    // Even heights grow by one, so h = 100 is painted as 101 and reaches one pixel below y + h.
    const int32_t H = h % 2 == 0 ? h + 1 : h;
    // Leaves 5 px free above and below for the edge tiles, which are painted afterwards, as are
    // the sides.
    fill(g, seal ? 0x98BBE2 : 0xF8E8C0, x, y + 5, w, H - 10);
    paperEdge(g, at(set, 5), x, w, y + 3);
    paperEdge(g, at(set, 6), x, w, y + H - 9);
    paperSide(g, set, x, y, H, false, w);
    paperSide(g, set, x, y, H, true, w);
}

void AvMain::paintPaper_UpDown(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type) {
    const Pictures& set = AvMainImages::paper_;
    if (!pieces::loaded(set)) {
        // Starts 4 px higher and is 4 px taller, so the bottom edge passed on is still y + h.
        paintPaper(g, x, y - 4, w, h + 4, type, paperStyleNormal);
        return;
    }
    const int32_t W = w % 2 == 0 ? w + 1 : w;
    fill(g, 0xF8E8C0, x + 5, y, W - 10, h);
    // Sides: 30-px pieces from the vertical centre outward, partial at the ends.
    const Picture side = at(set, 6);
    const int32_t middle = y + h / 2;
    // For h = 100 the first pass lays 30 px below and above the middle, and the second lays the
    // remaining 20 px on each side.
    for (int32_t off = 0; off < h / 2; off += 30) {
        const int32_t len = std::min(30, h / 2 - off);
        const struct {
            int32_t x, transform;
        } columns[] = {{x + 3, 0}, {x + W - 9, kMirror}};
        for (const auto& column : columns) {
            pieces::region(g, side, 0, 0, 8, len, column.transform, column.x, middle + off, 0);
            // The upper half takes the last len rows of the piece, so a partial piece still joins
            // the one nearer the centre and loses its far end.
            pieces::region(g, side, 0, 30 - len, 8, len, column.transform, column.x, middle - off - len, 0);
        }
    }
    // The inner edge rows and corners are left out on a sheet lower than 20 px; the rolled edges
    // below are drawn either way.
    if (h >= 20) {
        tileRow(g, at(set, 7), x + 19, x + W - 19, y, 10);
        tileRow(g, at(set, 7), x + 19, x + W - 19, y + h - 8, 10);
        const Picture corner = at(set, 4);
        pieces::image(g, corner, 0, x + 2, y, kTopLeft);
        pieces::image(g, corner, kMirror, x + W - 2, y, kTopRight);
        pieces::image(g, corner, kFlip, x + 2, y + h, kBottomLeft);
        pieces::image(g, corner, kRotate180, x + W - 2, y + h, kBottomRight);
    }
    // The rolled edges above and below.
    const Picture roll = at(set, 1);
    const Picture rollCorner = at(set, 2);
    tileRow(g, roll, x + 17, x + W - 19, y - 12, 10);
    pieces::image(g, rollCorner, 0, x - 1, y - 12, kTopLeft);
    // Adding the picture's width offsets the right-hand anchor, so the left side of the corner
    // falls on x + W - 21 whatever its width.
    pieces::image(g, rollCorner, kMirror, x + W - 21 + width(rollCorner), y - 12, kTopRight);
    // tileRow draws without a transform, so the flipped roll needs its own loop. It lays whole 10
    // px tiles and does not move a last one back.
    for (int32_t pos = x + 21; pos + 10 <= x + W - 17; pos += 10) pieces::image(g, roll, kFlip, pos, y + h - 2, 0);
    pieces::image(g, rollCorner, kFlip, x + 2, y + h - 2, 0);
    pieces::image(g, rollCorner, kRotate180, x + W - 17 + width(rollCorner), y + h - 2, kTopRight);
}

void AvMain::paintBG_AChi(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type) {
    if (!pieces::loaded(AvMainImages::bga)) {
        paintBG_AChi_Low(g, x + 16, y + 16, w - 32, h - 32, type);
        return;
    }
    // The order is inner frame, outer border, ribbon, since each may overlap the one before.
    paintOrnateInner(g, x + 12, y + innerTop(type), w - 24, h - innerTop(type));
    paintBorder(g, AvMainImages::bga, ornateOuter(type), x, y, w, h);
    if (type == 0) paintTitleRibbon(g, x + w / 2, y);
}

void AvMain::paintBG_AChi_Low(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type) {
    if (type != 0) {
        paintRectLowGraphic(g, x, y, w, h, type);
        return;
    }
    // Type 0 gets a separate title box of the ribbon's width, 168 px, reaching from y - 21 to y +
    // 1, and a body that starts at y + 14.
    paintRectLowGraphic(g, x + w / 2 - 84, y - 21, 168, 22, 1);
    paintRectLowGraphic(g, x + 10, y + 14, w - 20, h - 18, 0);
}

void AvMain::paintThongThao(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    // 36 is the tile step and also sets the inset of the fill, so it has to fit the pictures of
    // this set; paintRuongVip uses 46 for its own.
    paintSquareFrame(g, AvMainImages::bgb, &LoadImageStatic::loadImageBgB, 36, 0xEAE0CD, x, y, w, h);
}

void AvMain::paintRuongVip(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    paintSquareFrame(g, AvMainImages::bgc, &LoadImageStatic::loadImageBgC, 46, 0xFEF7DF, x, y, w, h);
}

void AvMain::paintBG_Wanted_Room(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    const Pictures& set = AvMainImages::bga;
    if (!pieces::loaded(set)) {
        paintRectLowGraphic(g, x + 16, y + 16, w - 32, h - 32, 2);
        return;
    }
    fill(g, 0xE29A4E, x + 36, y + 36, w - 72, h - 72);
    paintBorder(g, set, ornateOuter(2), x, y, w, h);
    // Two columns of pieces, 36 px apart, run between the left corners' heights. The loop checks
    // where a piece starts, so the last one may reach past the limit.
    for (int32_t row = y + height(at(set, 19)); row < y + h - height(at(set, 4)); row += 38) {
        pieces::image(g, at(set, kRivet), x + w - 112, row, 0);
        pieces::image(g, at(set, kRivet), x + w - 76, row, 0);
    }
}

void AvMain::paintBG_Wanted(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t side) {
    if (side == 0 || side == 2) {
        // The frame furthest back is painted first and the nearer one covers part of it. Sides 0
        // and 1 put two frames on one side, side 2 puts one on each, and other values show the
        // front poster alone.
        if (side == 0) paintBG_Left_Right_Wanted(g, x - 14, y - 6, w, h, 0);
        paintBG_Left_Right_Wanted(g, x - 8, y - 3, w, h, 0);
    }
    if (side == 1 || side == 2) {
        // Right frames are placed by their right edge, hence x + w plus the offset.
        if (side == 1) paintBG_Left_Right_Wanted(g, x + w + 14, y + 6, w, h, 1);
        paintBG_Left_Right_Wanted(g, x + w + 8, y + 3, w, h, 1);
    }
    if (wantedPiecesShown()) return paintWantedPieces(g, x, y, w, h);
    if (!GameCanvas::lowGraphics && GameMidlet::deviceType != 0 && pieces::usable(AvMainImages::wanted)) {
        pieces::image(g, AvMainImages::wanted, x, y, 0);
        return;
    }
    // Reached when neither the pieces nor the single picture can be used; the title is then drawn
    // as text.
    paintRectLowGraphic(g, x, y, w, h, 5);
    FontBorderColor(g, T::wantedTitle, x + w / 2, y + GameCanvas::softKeyHeight / 4, 2, 0, 7);
    fill(g, 0x916E52, x + 16, y + 24, w - 32, 62);
    fill(g, 0x916E52, x + 16, y + 98, w - 32, 20);
}

void AvMain::paintBG_Left_Right_Wanted(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t, int32_t side) {
    if (wantedPiecesShown()) return paintWantedSide(g, x, y, w, side);
    if (GameCanvas::lowGraphics || !pieces::usable(AvMainImages::wanted)) {
        // The box is placed by its left edge, so a right frame has to subtract the width. The
        // height is a constant because the passed one is ignored.
        paintRectLowGraphic(g, side == 1 ? x - w : x, y, w, wantedPosterHeight, 5);
        return;
    }
    // A right frame extends leftward from x.
    pieces::image(g, AvMainImages::wanted, x, y, side == 1 ? kTopRight : kTopLeft);
}

void AvMain::paintWantedPaper(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    using A = AvMainImages;
    // From here on the coordinates are relative to the paper; the opposite translate at the end
    // must be reached, so no early return may be added between them.
    g.translate(x, y);
    for (int32_t row = 30, k = 0; row < h; row += 30) {
        // k runs on across the rows, so the pattern shifts: with three columns and four pictures
        // the second row begins with picture 3.
        for (int32_t col = 30; col < w; col += 30, ++k) {
            if (!A::giua.empty()) pieces::image(g, A::giua[size_t(k) % A::giua.size()], col, row, 0);
        }
    }
    // The empty checks also protect the modulo below from a division by zero.
    if (w > 30 && !A::tren.empty() && !A::duoi.empty()) {
        for (int32_t c = 30, k = 0; c < w; ++k) {
            pieces::image(g, A::duoi[size_t(k) % A::duoi.size()], c, h, 0);
            const Picture& top = A::tren[size_t(k) % A::tren.size()];
            pieces::image(g, top, c, 0, 0);
            // The top picture's width moves both rows along. The minimum of 1 keeps the loop going
            // if a picture reports no width.
            c += std::max(1, width(top));
        }
    }
    if (h > 30 && !A::trai.empty() && !A::phai.empty()) {
        for (int32_t c = 30, k = 0; c < h; ++k) {
            const Picture& left = A::trai[size_t(k) % A::trai.size()];
            pieces::image(g, left, 0, c, 0);
            pieces::image(g, A::phai[size_t(k) % A::phai.size()], w, c, 0);
            c += std::max(1, height(left));
        }
    }
    // The right and bottom pieces start at w and h, so the paper extends past that size by their
    // thickness. Corners come last and cover the ends of the edges.
    pieces::image(g, at(A::paperCorners, 3), w, h, 0);
    pieces::image(g, at(A::paperCorners, 2), 0, h, 0);
    pieces::image(g, at(A::paperCorners, 1), w, 0, 0);
    pieces::image(g, at(A::paperCorners, 0), 0, 0, 0);
    g.translate(-x, -y);
}

void AvMain::paintBgDialogTrangTri(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    const Pictures& tt = AvMainImages::tt;
    g.translate(x, y);
    // The loop tests the start of a tile: for w = 210 the last one covers 175 to 200 and runs
    // under the corner at 185, which is why the corners follow.
    for (int32_t c = 25; c < w - 25; c += 25) {
        pieces::image(g, at(tt, 1), c, 0, 0);
        pieces::image(g, at(tt, 6), c, h - 25, 0);
    }
    for (int32_t c = 25; c < h - 25; c += 25) {
        pieces::image(g, at(tt, 3), 0, c, 0);
        pieces::image(g, at(tt, 4), w - 25, c, 0);
    }
    pieces::image(g, at(tt, 7), w - 25, h - 25, 0);
    pieces::image(g, at(tt, 5), 0, h - 25, 0);
    pieces::image(g, at(tt, 2), w - 25, 0, 0);
    pieces::image(g, at(tt, 0), 0, 0, 0);
    // The 36 px tiles overrun the area on the right and below, and the clip cuts them off.
    g.setClip(20, 20, w - 40, h - 40);
    for (int32_t row = 20; row < h - 20; row += 36) {
        for (int32_t col = 20; col < w - 20; col += 36) pieces::image(g, at(tt, 8), col, row, 0);
    }
    GameCanvas::resetTrans(g);
    // Set again after resetTrans so that the inner ring uses the dialog's own coordinates too; the
    // translate at the end undoes this one.
    g.translate(x, y);
    // The inner ring starts 25 px in and has pieces spaced 40 px apart, hence 65 on each side for
    // corner plus inset.
    for (int32_t c = 65; c < w - 65; c += 40) {
        pieces::image(g, at(tt, 15), c, h - 65, 0);
        pieces::image(g, at(tt, 10), c, 25, 0);
    }
    for (int32_t c = 65; c < h - 65; c += 40) {
        pieces::image(g, at(tt, 12), 25, c, 0);
        pieces::image(g, at(tt, 13), w - 65, c, 0);
    }
    pieces::image(g, at(tt, 16), w - 65, h - 65, 0);
    pieces::image(g, at(tt, 14), 25, h - 65, 0);
    pieces::image(g, at(tt, 11), w - 65, 25, 0);
    pieces::image(g, at(tt, 9), 25, 25, 0);
    g.translate(-x, -y);
}

void AvMain::paintBgMemListPhatLenh(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    const Picture& corner = AvMainImages::one;
    pieces::region(g, corner, 0, 0, 10, 10, 0, x, y, 0);
    pieces::region(g, corner, 0, 0, 10, 10, kMirror, x + w - 10, y, 0);
    pieces::region(g, corner, 0, 0, 10, 10, kFlip, x, y + h - 10, 0);
    pieces::region(g, corner, 0, 0, 10, 10, kMirrorQuarter, x + w - 10, y + h - 10, 0);
    // Two crossing boxes fill everything except the four 10 px corners, which are left to the
    // corner art.
    fill(g, 0xD8BA89, x + 10, y, w - 20, h);
    fill(g, 0xD8BA89, x, y + 10, w, h - 20);
}

void AvMain::paintBg_WantedList(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type,
                                int32_t listWidth) {
    // The list is centred on x and the frame grows to the right of it. With x = 100, w = 200 and
    // listWidth = 80 the frame spans 60 to 340 and the info panel 152 to 328. An odd listWidth
    // loses one pixel.
    const int32_t half = listWidth / 2;
    const int32_t left = x - half;
    const int32_t outerWidth = w + 2 * half;
    if (!pieces::loaded(AvMainImages::bga)) {
        paintBG_AChi_Low(g, left + 16, y + 16, outerWidth - 32, h - 32, type);
        return;
    }
    // The list panel.
    constexpr int32_t kListColour = 0x8F5634;
    // The crossing boxes leave four squares of 20 px free, exactly where the corner pieces go;
    // change the insets and the corners together.
    fill(g, kListColour, left + 34, y + 24, 2 * half - 52, h - 32);
    fill(g, kListColour, left + 14, y + 44, 2 * half - 12, h - 72);
    const Picture corner = at(AvMainImages::khung, 1);
    pieces::region(g, corner, 0, 0, 20, 20, 0, left + 14, y + 24, 0);
    pieces::region(g, corner, 0, 0, 20, 20, kMirror, x + half - 18, y + 24, 0);
    pieces::region(g, corner, 0, 0, 20, 20, kFlip, left + 14, y + h - 28, 0);
    pieces::region(g, corner, 0, 0, 20, 20, kMirrorQuarter, x + half - 18, y + h - 28, 0);
    const Picture plate = at(AvMainImages::khung, 0);
    // Plates of 22 px every 30 px leave gaps of 8. For h = 200 they start at 37, 67, 97, 127 and
    // 157 below y.
    for (int32_t row = y + 37; row < y + h - 15; row += 30) pieces::region(g, plate, 0, 0, 79, 22, 0, left + 19, row, 0);
    // The info panel, then the outer frame with its rivets.
    paintOrnateInner(g, x + half + 12, y + innerTop(type), w - 24, h - innerTop(type));
    paintBorder(g, AvMainImages::bga, ornateOuter(type), left, y, outerWidth, h);
    for (int32_t col = left + 40; col <= x + half + 12; col += 36) {
        pieces::image(g, at(AvMainImages::bga, kRivet), col, y, 0);
        // Lifted by the piece's own height so that it ends flush with the frame's bottom.
        pieces::image(g, at(AvMainImages::bga, kRivet), col, y + h - height(at(AvMainImages::bga, kRivet)), 0);
    }
    // Centred over the whole frame, list included, not over the info panel.
    if (type == 0) paintTitleRibbon(g, left + outerWidth / 2, y);
}
