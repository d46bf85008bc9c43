// The names of the worlds: each world's English name, which keys every world
// table of the pages, its other forms that the name mapping accepts, and the
// shared list that shows it. This table is the one place of a world's names:
// orbivox::loadArrays fills planetList and moonList from it, and the name
// mapping reads it both ways. What each page knows of a world (its weight
// factor, year, distance, radius, picture) stands in that page's table in
// conversions/ and comparison/, under the same English name.
#pragma once

#include <QStringView>

#include <algorithm>
#include <array>

namespace worldnames {

// The shared list that shows a world.
enum class Shown {
    PlanetList, // the Sun, the planets and the dwarf planets
    MoonList,   // the moons
    NoList,     // the two stars: destinations only
};

struct WorldName {
    QStringView key;          // the English world name
    QStringView otherEnglish; // empty where there is none
    QStringView french;       // empty where the French form is the key
    QStringView catalan;      // empty where the Catalan form is the key
    Shown shown;
};

// In list order: planetList from its entry 0, then moonList from its entry 1.
inline constexpr std::array<WorldName, 35> table{{
    {u"Sun", u"the Sun", u"le Soleil", {}, Shown::PlanetList},
    {u"Mercury", {}, u"Mercure", u"Mercuri", Shown::PlanetList},
    {u"Venus", {}, u"Vénus", {}, Shown::PlanetList},
    {u"Earth", {}, u"la Terre", u"Terra", Shown::PlanetList},
    {u"Mars", {}, {}, u"Mart", Shown::PlanetList},
    {u"Ceres", {}, {}, {}, Shown::PlanetList},
    {u"Jupiter", {}, {}, u"Júpiter", Shown::PlanetList},
    {u"Saturn", {}, u"Saturne", {}, Shown::PlanetList},
    {u"Uranus", {}, {}, u"Urà", Shown::PlanetList},
    {u"Neptune", {}, {}, u"Neptú", Shown::PlanetList},
    {u"Pluto", {}, u"Pluton", u"Plutó", Shown::PlanetList},
    {u"Haumea", {}, {}, {}, Shown::PlanetList},
    {u"Makemake", {}, {}, {}, Shown::PlanetList},
    {u"Eris", {}, {}, {}, Shown::PlanetList},
    {u"Moon", u"the Moon", u"la Lune", u"Lluna", Shown::MoonList},
    {u"Io", {}, {}, u"Ió", Shown::MoonList},
    {u"Europa", {}, u"Europe", {}, Shown::MoonList},
    {u"Ganymede", {}, u"Ganymède", u"Ganimedes", Shown::MoonList},
    {u"Callisto", {}, {}, u"Cal·listo", Shown::MoonList},
    {u"Mimas", {}, {}, {}, Shown::MoonList},
    {u"Enceladus", {}, u"Encelade", u"Encelade", Shown::MoonList},
    {u"Tethys", {}, u"Téthys", {}, Shown::MoonList},
    {u"Dione", {}, u"Dioné", {}, Shown::MoonList},
    {u"Rhea", {}, u"Rhéa", u"Rea", Shown::MoonList},
    {u"Titan", {}, {}, u"Tità", Shown::MoonList},
    {u"Iapetus", {}, u"Japet", u"Jàpet", Shown::MoonList},
    {u"Miranda", {}, {}, {}, Shown::MoonList},
    {u"Ariel", {}, {}, {}, Shown::MoonList},
    {u"Umbriel", {}, {}, {}, Shown::MoonList},
    {u"Titania", {}, {}, {}, Shown::MoonList},
    {u"Oberon", {}, u"Obéron", {}, Shown::MoonList},
    {u"Triton", {}, {}, u"Tritó", Shown::MoonList},
    {u"Charon", {}, {}, u"Caront", Shown::MoonList},
    {u"Proxima Centauri", {}, {}, {}, Shown::NoList},
    {u"Sirius", {}, {}, {}, Shown::NoList},
}};

constexpr int countShown(Shown shown)
{
    return int(std::count_if(table.begin(), table.end(), [shown](const WorldName& w) { return w.shown == shown; }));
}

} // namespace worldnames
