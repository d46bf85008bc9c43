// The size comparison without widgets: the table of the 32 worlds that can be
// dropped on a comparison box, the reading of a comparison label, and the
// scaling that shows up to three worlds at their true relative sizes.
//
// Every world's catalogue picture is a 150 x 150 globe whose disc is
// `pixelDiameter` pixels wide. The scale of a world is the number of
// kilometres that one pixel of its picture spans across the disc; drawing a
// picture at (its scale / the largest world's scale) of its size gives its
// disc the same kilometres per pixel as the largest world's unscaled disc.
#pragma once

#include <QImage>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

namespace cmp {

// Side of a comparison box and of the frame a scaled world is centred in.
inline constexpr int frameSize = 150;
// Number of comparison boxes (slots 0, 1, 2 here; boxes 1, 2, 3 on screen).
inline constexpr int slotCount = 3;

struct WorldEntry {
    QStringView name;        // English world name, the key (letter case ignored)
    QStringView radiusText;  // shown after "Radius:", with its leading blank
    QStringView planet;      // English name of a moon's planet; empty for a non-moon
    qint32 pixelDiameter;    // width of the disc in the 150 x 150 catalogue picture
    QStringView pictureName; // the catalogue picture
    bool isMoon() const { return !planet.isEmpty(); }
};

// The 32 worlds, Sun first.
std::span<const WorldEntry> comparisonTable();

// The entry whose name equals `name` with letter case ignored ("io" finds Io); null for none.
const WorldEntry* findWorld(QStringView name);

// The disc width of the world's picture; 0 for a name without an entry.
qint32 pixelDiameterOf(QStringView name);
// The catalogue picture name of the world; empty for a name without an entry.
QString pictureNameOf(QStringView name);

// ---- the comparison label ----------------------------------------------------
// A label reads: display name, CR, "Radius:" + radius text, and for a moon
// CR, "moon of " + the planet's display name.

// The world's display name: line 1 of the label.
QString labelWorldLine(const QString& label);
// The radius in kilometres: field 2 of line 2 split at single blanks, or field 3
// when the moon list is the French one (its "Moon" entry reads "la Lune").
// Read as a plain number and truncated to a 32-bit integer; no number gives 0.
qint32 labelRadius(const QString& label, bool frenchMoonList);

// ---- scaling -----------------------------------------------------------------

// What one slot brings to a comparison.
struct SlotWorld {
    qint32 radius = 0;        // kilometres, as read from the label
    qint32 pixelDiameter = 0; // 0: the label names no world of the table
};

// Kilometres per picture pixel: 2 x radius / pixel diameter. A slot whose world
// has no table entry (diameter 0) has no scale, so nothing ever divides by zero.
std::optional<double> worldScale(const SlotWorld& world);

// The slot of the largest radius, or none. The test is strict, so of equal
// largest radii the lower slot wins, and a radius that is not above 0 never
// wins. A slot without a scale (no table entry) takes no part.
std::optional<int> largestSlot(const std::array<SlotWorld, slotCount>& worlds);

// Where a world scaled against the largest lands in its 150 x 150 frame: a
// picture `width` x `width` with its corner at (offset, offset).
// Width of a world too small to show as more than a dot.
inline constexpr qint32 dotWidth = 2;

struct FramePlacement {
    qint32 width = 0;
    qint32 offset = 0;
    // Drawn as a dot: no picture shrinks to this size, only to 5 or more.
    bool isDot() const { return width == dotWidth; }
    friend bool operator==(const FramePlacement&, const FramePlacement&) = default;
};

// The drawn size is 150 x scale / largest scale. A size below 5 pixels becomes
// 2 (a dot that stays visible, not 5); the width is that size truncated, and the
// offset (75 - width / 2) truncated, which centres it.
double scaledSize(double largestScale, double scale);
FramePlacement framePlacement(double largestScale, double scale);

// The colour a world drawn as a dot shows: the mean colour of its disc, the lit
// pixels (any channel above 6 of 255) inside the circle of `pixelDiameter`
// design pixels at the middle of its picture. A picture shrunk whole to a dot
// would mostly show its black sky. Opaque black for a picture with no lit disc.
QRgb discColour(const QImage& world, qint32 pixelDiameter);

// What a box shows after a drop.
struct SlotView {
    enum class Kind {
        Original,   // the world's catalogue picture, unscaled and unframed
        Framed,     // the world's picture at `placement` in a black 150 x 150 frame
        EmptyFrame, // a black 150 x 150 frame with no world in it
        Nothing,    // no picture at all
    };
    Kind kind = Kind::Nothing;
    FramePlacement placement;
    friend bool operator==(const SlotView&, const SlotView&) = default;
};

// The whole comparison: the largest slot shows its picture unscaled, every other
// slot its world scaled against it in a frame. A slot whose world has no table
// entry shows no world: an empty frame beside a largest world, or nothing when
// no slot is the largest. With no largest slot every known world is shown unscaled.
std::array<SlotView, slotCount> planComparison(const std::array<SlotWorld, slotCount>& worlds);

} // namespace cmp
