#pragma once
// The data sheets of the year page: nine lines per planet or dwarf planet,
// joined by a carriage return, with no line end after the last line. The
// density unit is written with the superscript three, and the Rotation line of
// Saturn, Neptune and Pluto has two blanks after its colon.
//
// Haumea has no prose description on the weight page: it shows this same
// sheet there, so both pages share the one text below.
//
// Used through the year table (conv::yearPlanet) and the world table
// (conv::findWorld); the window never names a sheet itself.

#include <QStringView>

namespace conv::sheets {

inline constexpr QStringView mercury =
    u"Mercury: first planet from the Sun\r\rRadius: 2440 km\rDensity: 5420 kg/m\u00B3\r"
    u"Albedo: 0.12\rRevolution: 87.97 d\rRotation: 58.65 d\rSemi-Major Axis: 0.387 AU\r"
    u"Atmosphere: none (surface exobase)";

inline constexpr QStringView venus =
    u"Venus: second planet from the Sun\r\rRadius: 6052 km\rDensity: 5250 kg/m\u00B3\r"
    u"Albedo: 0.59\rRevolution: 224.70 d\rRotation: 243.0 d\rSemi-Major Axis: 0.723 AU\r"
    u"Atmosphere: primarily carbon dioxide";

inline constexpr QStringView earth =
    u"Earth: third planet from the Sun\r\rRadius: 6378 km\rDensity: 5520 kg/m\u00B3\r"
    u"Albedo: 0.39\rRevolution: 365.25 d\rRotation: 1.0 d\rSemi-Major Axis: 1.000 AU\r"
    u"Atmosphere: nitrogen, oxygen, argon, many trace gases";

inline constexpr QStringView mars =
    u"Mars: fourth planet from the Sun\r\rRadius: 3397 km\rDensity: 3940 kg/m\u00B3\r"
    u"Albedo: 0.15\rRevolution: 686.98 d\rRotation: 1.026 d\rSemi-Major Axis: 1.524 AU\r"
    u"Atmosphere: primarily carbon dioxide";

inline constexpr QStringView ceres =
    u"Ceres: dwarf planet\r\rRadius: 487 km\rDensity: 2080 kg/m\u00B3\r"
    u"Albedo: 0.09\rRevolution: 4.6 y\rRotation: 0.38 d\rSemi-Major Axis: 2.77 AU\r"
    u"Atmosphere: none - probable surface exobase";

inline constexpr QStringView jupiter =
    u"Jupiter: fifth planet from the Sun\r\rRadius: 71492 km\rDensity: 1314 kg/m\u00B3\r"
    u"Albedo: 0.44\rRevolution: 11.86 y\rRotation: 0.410 d\rSemi-Major Axis: 5.203 AU\r"
    u"Atmosphere: primarily hydrogen and helium";

inline constexpr QStringView saturn =
    u"Saturn: sixth planet from the Sun\r\rRadius: 60268 km\rDensity: 690 kg/m\u00B3\r"
    u"Albedo: 0.46\rRevolution: 29.46 y\rRotation:  0.426 d\rSemi-Major Axis: 9.539 AU\r"
    u"Atmosphere: primarily hydrogen and helium";

inline constexpr QStringView uranus =
    u"Uranus: seventh planet from the Sun\r\rRadius: 25559 km\rDensity: 1290 kg/m\u00B3\r"
    u"Albedo: 0.56\rRevolution: 84.01 y\rRotation: 0.75 d\rSemi-Major Axis: 19.18 AU\r"
    u"Atmosphere: hydrogen, helium, methane";

inline constexpr QStringView neptune =
    u"Neptune: eighth planet from the Sun\r\rRadius: 24766 km\rDensity: 1640 kg/m\u00B3\r"
    u"Albedo: 0.51\rRevolution: 164.8 y\rRotation:  0.80 d\rSemi-Major Axis: 30.06 AU\r"
    u"Atmosphere: hydrogen, helium, methane";

inline constexpr QStringView pluto =
    u"Pluto: dwarf planet\r\rRadius: 1137 km\rDensity: 2030 kg/m\u00B3\r"
    u"Albedo: 0.5\rRevolution: 248.09 y\rRotation:  6.39 d\rSemi-Major Axis: 39.53 AU\r"
    u"Atmosphere: methane, nitrogen";

inline constexpr QStringView haumea =
    u"Haumea: dwarf planet\r\rRadius: 718 km (mean)\rDensity: 2600-3300 kg/m\u00B3\r"
    u"Albedo: 0.7\rRevolution: 283.28 y\rRotation: 0.163 d\rSemi-Major Axis: 43.3 AU\r"
    u"Atmosphere: ?";

inline constexpr QStringView makemake =
    u"Makemake: dwarf planet\r\rRadius: 750 km\rDensity: 2000 kg/m\u00B3\r"
    u"Albedo: 0.8\rRevolution: 309.88 y\rRotation: 0.324 d\rSemi-Major Axis: 45.8 AU\r"
    u"Atmosphere: ?";

inline constexpr QStringView eris =
    u"Eris: dwarf planet\r\rRadius: 1200 km\rDensity: 2250-2500 kg/m\u00B3\r"
    u"Albedo: 0.86\rRevolution: 557 y\rRotation: 1.08 d\rSemi-Major Axis: 67.7 AU\r"
    u"Atmosphere: methane?";

} // namespace conv::sheets
