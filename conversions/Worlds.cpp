#include "conversions/Worlds.h"

#include "conversions/DataSheets.h"
#include "conversions/NameEquality.h"

#include <array>

namespace conv {
namespace {

// The descriptions shown beside the worlds' pictures on the weight page. Each is
// one paragraph of plain text with no line break, sized to fill the label.
constexpr QStringView aboutMercury =
    u"Mercury is closer to the Sun than any other planet and has almost no atmosphere. "
    u"Mariner 10 photographed only half of it in the 1970s. NASA's Messenger orbited it from "
    u"2011 to 2015 and mapped it all. BepiColombo, launched by ESA and Japan in 2018, was "
    u"sent to study it from orbit.";

constexpr QStringView aboutVenus =
    u"Venus is almost as large as the Earth, but it is wrapped in a very thick atmosphere of "
    u"carbon dioxide: the pressure at its surface is 93 times that at the Earth's, and the "
    u"ground is hot enough to melt lead. Its runaway greenhouse effect is of very great "
    u"interest both to planetary scientists and to climate scientists.";

constexpr QStringView aboutEarth =
    u"The Earth is the one world known to hold water as ice, as liquid and as vapour at all "
    u"times. Water is thought to be very important for life, which makes our home planet so "
    u"special among the worlds.";

constexpr QStringView aboutMoon =
    u"The Moon is the only place in the solar system that humans have visited up to now. It "
    u"has no atmosphere, and craters of every size cover its surface. Compared with its planet"
    u" it is unusually large, yet it holds only about 1% of the Earth's mass. Few other moons "
    u"come anywhere near its size next to their planets.";

constexpr QStringView aboutMars =
    u"Mars owes its red colour to iron compounds that have oxidised, much like rust. Its "
    u"atmosphere is very thin, made mainly of carbon dioxide. Evidence keeps mounting that "
    u"oceans once covered parts of it, and like the Earth it has ice caps at both poles.";

constexpr QStringView aboutCeres =
    u"Ceres is the largest object in the asteroid belt between Mars and Jupiter, and it is "
    u"now counted as a dwarf planet. Like the four terrestrial planets it has a rocky "
    u"interior. NASA's Dawn spacecraft orbited it from 2015 to 2018.";

constexpr QStringView aboutJupiter =
    u"Jupiter is by far the largest planet in the solar system. It has no solid surface at all"
    u" and, just like the Sun, it is made mainly of hydrogen and helium. Its famous Great Red "
    u"Spot is a storm larger than the Earth that has been raging on for centuries.";

constexpr QStringView aboutIo =
    u"Io is the innermost of the large moons of Jupiter and the most geologically active world"
    u" known to us: its volcanoes throw plumes of material more than a hundred miles high. A "
    u"thin atmosphere of sulfur dioxide surrounds it.";

constexpr QStringView aboutEuropa =
    u"Underneath the icy crust of Europa there is growing evidence of a global ocean of liquid"
    u" water. Some scientists believe that life could exist in that dark ocean, far from the "
    u"warming Sun.";

constexpr QStringView aboutGanymede =
    u"Ganymede, a moon of Jupiter, is the largest moon in the solar system: bigger than "
    u"Mercury and Eris.";

constexpr QStringView aboutCallisto =
    u"Callisto is the outermost of Jupiter's four Galilean moons, and its surface is among the"
    u" oldest in the solar system.";

constexpr QStringView aboutSaturn =
    u"Saturn is best known for its splendid ring system; the icy rings may be the remains of a"
    u" shattered moon. In most other ways it is much like a smaller version of Jupiter.";

constexpr QStringView aboutEnceladus =
    u"Enceladus is a small icy moon of Saturn whose smooth surface recalls that of Jupiter's "
    u"moon Europa. It reflects more of the sunlight that falls on it than any other world in "
    u"the solar system does. Ice volcanoes on it supply the material of one of Saturn's faint,"
    u" diffuse outer rings, which would otherwise thin out over time. The Cassini spacecraft "
    u"saw plumes of ice crystals spraying from its south polar region, as the picture here "
    u"shows.";

constexpr QStringView aboutMimas =
    u"Mimas, a small moon of Saturn, was once nearly shattered by the collision that dug out "
    u"its one huge crater; the crater is about a third as wide as the moon itself and remains "
    u"as a record of that blow. Its orbit is linked to the sweeping of material out of the "
    u"Cassini Division, the dark gap that lies between the two brightest rings of Saturn, so "
    u"that the gap stays clear.";

constexpr QStringView aboutTethys =
    u"Tethys is a heavily cratered moon of Saturn. Huge cracks cross its surface, one of them "
    u"100 km wide; they may have opened as the moon expanded while it froze. It shares its "
    u"orbit with two tiny moons, Telesto and Calypso.";

constexpr QStringView aboutRhea =
    u"Rhea is the second largest moon of Saturn, and its surface is made mostly of water ice. "
    u"There is some evidence of a faint system of rings around it, though no ring has been "
    u"seen as yet.";

constexpr QStringView aboutTitan =
    u"Titan is the second largest moon in the solar system, larger than the planet Mercury and"
    u" also larger than Pluto. Its atmosphere is slightly thicker than the Earth's and is "
    u"thought to resemble that of the early Earth. Being opaque to visible light, it hid the "
    u"surface from view until the Cassini spacecraft and its Huygens lander peered down "
    u"beneath the haze and found lakes of liquid hydrocarbons.";

constexpr QStringView aboutIapetus =
    u"Iapetus, a moon of Saturn, has one bright and one dark hemisphere. The bright side "
    u"reflects some twenty times more light, so that when it is viewed from the Earth the moon"
    u" seems to disappear for half of each of its orbits.";

constexpr QStringView aboutMiranda =
    u"Miranda is a small moon of Uranus. Its strange, jumbled look is thought to come from "
    u"being broken apart and then put back together again by gravity several times.";

constexpr QStringView aboutAriel =
    u"Ariel is an icy moon of Uranus; many deep and wide canyons are carved in it.";

constexpr QStringView aboutOberon =
    u"Oberon is an icy moon of Uranus. Its craters are filled with a darker material, possibly"
    u" a form of ice lava.";

constexpr QStringView aboutUmbriel =
    u"Umbriel, a moon of Uranus, is coated with a dark substance about which nothing is known "
    u"yet. Near the top of the picture there is a bright ring-shaped feature some 140 "
    u"kilometres across.";

constexpr QStringView aboutTitania =
    u"Titania is the largest of the moons of Uranus; one huge canyon runs right across its icy"
    u" surface.";

constexpr QStringView aboutUranus =
    u"To the Voyager 2 probe in 1986 Uranus looked dull, but the Hubble Space Telescope later "
    u"revealed a far more active atmosphere than expected. The planet also has a very faint "
    u"system of rings.";

constexpr QStringView aboutNeptune =
    u"Neptune is the smallest of the four gas giants of the solar system. The methane in its "
    u"atmosphere gives it a deep blue colour, and near its equator the fierce winds blow at "
    u"nearly 2000 km/h.";

constexpr QStringView aboutPluto =
    u"Pluto was long counted as the most distant planet, yet at times its orbit brings it "
    u"closer to the Sun than Neptune; it now counts as a dwarf planet. NASA's New Horizons "
    u"probe flew past it in 2015 and showed it in detail for the first time. With Eris, "
    u"nearly its size, it is the largest known of the icy worlds beyond Neptune. It has one "
    u"large moon, Charon, and at least four small ones.";

constexpr QStringView aboutDione =
    u"The picture shows Dione's trailing hemisphere, the side facing back along its orbit, "
    u"streaked with bright ice cliffs. The moon is mostly water ice, and it shares its orbit "
    u"around Saturn with the two tiny moons Helene and Polydeuces.";

constexpr QStringView aboutTriton =
    u"Triton orbits Neptune backwards, in a retrograde orbit, which suggests that Neptune "
    u"captured it. Voyager 2 observed a thin atmosphere and geysers there. It is by far the "
    u"largest moon of Neptune, and its surface is the coldest in the solar system, at -235 "
    u"degrees Celsius.";

constexpr QStringView aboutCharon =
    u"Charon is a little over half as large as Pluto in radius, a larger share than any "
    u"other moon has of its planet or dwarf planet, and its surface is unlike Pluto's. It is "
    u"the smaller globe in this picture. The two worlds circle around a common centre of "
    u"gravity, and each always keeps the same face turned towards its partner.";

constexpr QStringView aboutMakemake =
    u"Makemake is a dwarf planet named after the creator god of Easter Island, as it was "
    u"discovered near Easter 2005. It is about the same size as Haumea.";

constexpr QStringView aboutEris =
    u"Eris is nearly the same size as Pluto, but it has roughly a quarter more mass. Its "
    u"discovery in 2005 led astronomers to define the new category of dwarf planets, of "
    u"which Pluto and Eris are the largest known ones. Eris is named after the Greek goddess "
    u"of strife and discord, a fitting name for a world that caused such debate. It is one "
    u"of the most reflective objects in the solar system. The orbit of its small moon, "
    u"Dysnomia, revealed its mass.";

// Tested front to back by name; the first match wins.
//
// Eris's factor is its measured surface gravity, g = G M / r^2, over standard
// gravity. The radius, 1,163 km, was measured when Eris passed in front of a
// star on 6 November 2010 (Nature 478, 493, 2011); that paper works with the
// mass 1.66e22 kg, found from the orbit of the moon Dysnomia with the Keck and
// Hubble telescopes (Science 316, 1585, 2007). With G = 6.6743e-11 m^3/(kg s^2)
// g is 0.81913 m/s^2, and 0.81913 / 9.80665 = 0.0835283 of the Earth's.
const std::array<World, 32> worldTable{{
    {u"Mercury", 0.38, u"MercuryGlobe", aboutMercury},
    {u"Venus", 0.9, u"VenusGlobe", aboutVenus},
    {u"Earth", std::nullopt, u"EarthGlobe", aboutEarth},
    {u"Moon", 0.17, u"MoonGlobe", aboutMoon},
    {u"Mars", 0.38, u"MarsGlobe", aboutMars},
    {u"Ceres", 0.02567134, u"ceresGlobe", aboutCeres},
    {u"Jupiter", 2.53, u"JupiterGlobe", aboutJupiter},
    {u"Io", 0.183, u"IoGlobe", aboutIo},
    {u"Europa", 0.135, u"EuropaGlobe", aboutEuropa},
    {u"Ganymede", 0.145, u"GanymedeGlobe", aboutGanymede},
    {u"Callisto", 0.127, u"CallistoGlobe", aboutCallisto},
    {u"Saturn", 1.06, u"SaturnGlobe", aboutSaturn},
    {u"Enceladus", 0.0081632653, u"EnceladusGlobe", aboutEnceladus},
    {u"Mimas", 0.006632653061, u"MimasGlobe", aboutMimas},
    {u"Tethys", 0.0150899, u"TethysGlobe", aboutTethys},
    {u"Rhea", 0.0269638, u"RheaGlobe", aboutRhea},
    {u"Titan", 0.13775510204, u"TitanGlobe", aboutTitan},
    {u"Iapetus", 0.0210132, u"IapetusGlobe", aboutIapetus},
    {u"Miranda", 0.0080341, u"MirandaGlobe", aboutMiranda},
    {u"Ariel", 0.027412, u"ArielGlobe", aboutAriel},
    {u"Oberon", 0.0354162, u"OberonGlobe", aboutOberon},
    {u"Umbriel", 0.0232977, u"UmbrielGlobe", aboutUmbriel},
    {u"Titania", 0.0386387, u"TitaniaGlobe", aboutTitania},
    {u"Uranus", 0.9, u"UranusGlobe", aboutUranus},
    {u"Neptune", 1.14, u"NeptuneGlobe", aboutNeptune},
    {u"Pluto", 0.064117398106978, u"PlutoSystem", aboutPluto},
    {u"Dione", 0.022817, u"DioneGlobe", aboutDione},
    {u"Triton", 0.0800263, u"TritonGlobe", aboutTriton},
    {u"Charon", 0.037706, u"CharonGlobe", aboutCharon},
    {u"Haumea", 0.0519649, u"HaumeaSystem", sheets::haumea},
    {u"Makemake", 0.04027232, u"MakemakeSystem", aboutMakemake},
    {u"Eris", 0.0835283, u"ErisSystem", aboutEris},
}};

} // namespace

std::span<const World> worlds()
{
    return worldTable;
}

const World* findWorld(QStringView englishName)
{
    return findByName(worlds(), englishName);
}

WorldDisplay worldDisplay(QStringView englishName)
{
    if (const World* world = findWorld(englishName))
        return {world->pictureName, world->description};
    // Without an entry the Earth's picture stands in and the label keeps
    // whatever description it shows.
    return {u"EarthGlobe", std::nullopt};
}

QString answerWorldLabel(QStringView displayedName)
{
    // Only the Moon takes the article: "on the Moon." but "on Io.".
    QString label = namesEqual(displayedName, u"Moon") ? QStringLiteral("on the ") : QStringLiteral("on ");
    label.append(displayedName);
    label.append(u'.');
    return label;
}

} // namespace conv
