#include "infowindows/InfoTexts.h"

#include <array>

namespace infotexts {

namespace {

// Where each picture of the program comes from. Earth, the Moon and Mars are
// coloured from public-domain surface maps; every other picture is rendered
// from published facts, and the three distant dwarf planets, which no
// spacecraft has photographed closely, are conceptual. The two stars and the
// logo have no line.
struct PictureSource {
    const char *picture;
    const char *source;
};

constexpr const char *kObserved = "rendered by Orbivox from published observations";
constexpr const char *kConceptual =
    "conceptual image rendered by Orbivox from published observations";

constexpr std::array<PictureSource, 37> kPictureSources = {{
    {"Sun", kObserved},
    {"Mercury", kObserved},
    {"Venus", kObserved},
    {"Earth", "NASA Visible Earth map, rendered by Orbivox"},
    {"Moon", "Clementine mission map (NASA/DoD), rendered by Orbivox"},
    {"Mars", "Courtesy NASA/JPL-Caltech, rendered by Orbivox"},
    {"Ceres", kObserved},
    {"Jupiter", kObserved},
    {"Io", kObserved},
    {"Europa", kObserved},
    {"Ganymede", kObserved},
    {"Callisto", kObserved},
    {"Saturn", kObserved},
    {"Mimas", kObserved},
    {"Enceladus", kObserved},
    {"Tethys", kObserved},
    {"Dione", kObserved},
    {"Rhea", kObserved},
    {"Titan", kObserved},
    {"Iapetus", kObserved},
    {"Uranus", kObserved},
    {"Miranda", kObserved},
    {"Ariel", kObserved},
    {"Umbriel", kObserved},
    {"Titania", kObserved},
    {"Oberon", kObserved},
    {"Neptune", kObserved},
    {"Triton", kObserved},
    {"Pluto Globe", kObserved},
    {"Pluto+Charon", kObserved},
    {"Pluto System", kObserved},
    {"Haumea Globe", kConceptual},
    {"Haumea System", kConceptual},
    {"Makemake Globe", kConceptual},
    {"Makemake System", kConceptual},
    {"Eris Globe", kConceptual},
    {"Eris System", kConceptual},
}};

// Three paragraphs, each followed by an empty line, before the list.
constexpr const char *kIntroduction =
    R"TXT(Most pictures in Orbivox are rendered by the program's own tools. Three of them are drawn from surface maps that NASA and its partners have placed in the public domain: those of the Earth, the Moon and Mars. The use of NASA images does not imply NASA endorsement of this product, nor does it imply any relationship between NASA and Tamsora.

Orbivox rests on the work of the many people who have explored the solar system, with space probes sent out to other worlds and with telescopes on the ground and in orbit. Every picture here is drawn from what they have found.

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
