#include "infowindows/InfoTexts.h"

#include <array>

namespace infotexts {

namespace {

// Where each picture of the program comes from. Every picture is drawn by our
// renderer: the Earth, the Moon and Mars from surface maps, the others from
// published observations. Haumea, Makemake and Eris have never been seen up
// close, so the markings on their pictures are imagined and the pictures are
// conceptual. The introduction says this once for each group, so that a line
// of the list names only its short source. The two stars and the logo have no
// line.
//
// resources/picture_sources.tsv lists the same names and sources in the same
// order, with the file of each picture; tst_infotexts holds the two equal.
struct PictureSource {
    const char *picture;
    const char *source;
};

constexpr const char *kObservations = "published observations";
constexpr const char *kConceptual = "conceptual";

constexpr std::array<PictureSource, 37> kPictureSources = {{
    {"Sun", kObservations},
    {"Mercury", kObservations},
    {"Venus", kObservations},
    {"Earth", "NASA Visible Earth map"},
    {"Moon", "Clementine mission map (NASA/DoD)"},
    {"Mars", "Courtesy NASA/JPL-Caltech"},
    {"Ceres", kObservations},
    {"Jupiter", kObservations},
    {"Io", kObservations},
    {"Europa", kObservations},
    {"Ganymede", kObservations},
    {"Callisto", kObservations},
    {"Saturn", kObservations},
    {"Mimas", kObservations},
    {"Enceladus", kObservations},
    {"Tethys", kObservations},
    {"Dione", kObservations},
    {"Rhea", kObservations},
    {"Titan", kObservations},
    {"Iapetus", kObservations},
    {"Uranus", kObservations},
    {"Miranda", kObservations},
    {"Ariel", kObservations},
    {"Umbriel", kObservations},
    {"Titania", kObservations},
    {"Oberon", kObservations},
    {"Neptune", kObservations},
    {"Triton", kObservations},
    {"Pluto Globe", kObservations},
    {"Pluto+Charon", kObservations},
    {"Pluto System", kObservations},
    {"Haumea Globe", kConceptual},
    {"Haumea System", kConceptual},
    {"Makemake Globe", kConceptual},
    {"Makemake System", kConceptual},
    {"Eris Globe", kConceptual},
    {"Eris System", kConceptual},
}};

// Three paragraphs, each followed by an empty line, before the list.
constexpr const char *kIntroduction =
    R"TXT(Every picture in Orbivox is drawn by the program's own renderer. The Earth, the Moon and Mars are coloured from surface maps that NASA and its partners have placed in the public domain. The use of NASA images does not imply NASA endorsement of this product, nor does it imply any relationship between NASA and Tamsora.

Orbivox rests on the work of the many people who have explored the solar system with space probes and telescopes, and the other pictures are rendered from what they have published. Haumea, Makemake and Eris have never been visited by a spacecraft, so their pictures are conceptual: their sizes, shapes, colours and moons are measured, but their surface markings are imagined.

Original sources are listed below:

)TXT";

} // namespace

QString creditsText()
{
    QString text = detail::withCarriageReturns(kIntroduction);
    // One line per picture, each ended by a line break, the last one included.
    for (const PictureSource &entry : kPictureSources) {
        text += QString::fromUtf8(entry.picture);
        text += QStringLiteral(": ");
        text += QString::fromUtf8(entry.source);
        text += QLatin1Char('\r');
    }
    return text;
}

} // namespace infotexts
