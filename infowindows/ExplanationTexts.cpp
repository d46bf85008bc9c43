#include "infowindows/InfoTexts.h"

namespace infotexts {

// The three explanation windows of the main window's pages. Paragraphs are
// single lines separated by one empty line; none of the texts ends with a
// line break.

QString yearLengthText()
{
    // Two parts: what a year is, then months, moons and days. The footnote
    // marks "*" and "**" each have their note at the end of their part.
    return detail::withCarriageReturns(
        R"TXT(People often ask us how old they would be on Mars. The quick answer is that they would be exactly as old as they are on the Earth: a year is a year, about 365.25 days*, wherever you happen to spend it, and travelling to another planet does not change your age.

Or is it so simple?

Astronomers define a year by the time a world takes to travel once around the Sun. Seen that way, every planet has a year of its own, and we can speak of Martian years, Jovian years or Plutonian years as naturally as we speak of Earth years. This is what Orbivox does: it converts an age in Earth years into the years of the other planets and of the dwarf planets. A Martian year lasts 687 Earth days, so someone who is 30 Earth years old has seen only about 16 Martian years; on Jupiter the same person would not yet be 3.

Mercury and Venus are closer to the Sun than the Earth is, so their years are shorter than ours; a year on Mercury lasts only 88 Earth days, and one on Venus about 225. Every planet farther out than the Earth has a longer year, and the distant dwarf planets need centuries to complete a single orbit.

And what about moons? One could say that a year on the Moon is the time it takes to go once around the Earth, or that the Moon simply shares the Earth's year, since the two travel around the Sun together. We leave that question open, and for that reason the "Year Conversions" page of Orbivox lists no moons.

* Even the Earth's year has more than one definition. The sidereal year is measured against the distant stars; the tropical year, which keeps our calendar in step with the seasons, runs from one spring equinox to the next. The two differ by about 20 minutes, and all the definitions in use come to about 365.25 days.




Months and Moons, and Days and Other units of time:

The word month comes from the Moon: a month was once the time from one new moon to the next**. But what would a month be on Jupiter or Saturn, with their dozens of moons? Each moon would give a month of its own, so on most worlds the word has no single meaning, and on Mercury and Venus, which have no moons at all, it has none.

A day is the time a world takes to turn once on its axis, and the days of other worlds are very different from ours. Venus turns so slowly that it needs 243 Earth days for one turn, longer than its own year. Jupiter, the largest planet, spins once in less than 10 hours. The Moon needs 27.3 days to turn once, exactly the time it takes to go around the Earth, and so one side of it always faces the Earth; the far side can only be seen from space.

** Two kinds of month are in common use. The synodic month, from one new moon to the next, lasts about 29.5 days. The lunar month measured against the stars lasts about 27.3 days. They differ because the Earth moves along its orbit while the Moon goes around it, so the Moon needs about two more days to line up with the Sun again.)TXT");
}

QString weightMassText()
{
    // The lead-in "Consider two types of scales:" runs straight into the
    // first kind, with no empty line between them.
    return detail::withCarriageReturns(
        R"TXT("How much would I weigh on the Moon?" is one of the oldest questions about space, and it is the question Orbivox answers on its "Weight Conversions" page, not only for the Moon but for the planets, the dwarf planets and the largest moons of the solar system.

The gas giants Jupiter, Saturn, Uranus and Neptune have no solid surface to stand on. For them Orbivox gives the weight at the distance from the centre where the pressure of the atmosphere is one atmosphere (760 mm Hg), the pressure of the air at sea level on the Earth. Deeper down the pressure grows enormous, so this level is the nearest thing to a surface that these planets have.

And then there is a problem of language.

In everyday speech people mix up weight and mass without a second thought: they give their weight in kilograms, a unit of mass, while the pound is used for mass as well as for weight. Orbivox assumes that weight is measured with a scale that measures the downward force of an object, the way a bathroom scale does. It still offers units of mass, such as kilograms and grams, because that is how people speak.

In the United States people weigh themselves and their groceries in pounds and ounces; in most other countries they use kilograms and grams, and scientists everywhere work in metric units.

Strictly speaking, kilograms and grams are units of mass, not of weight: they tell how much matter an object holds, and that amount is the same everywhere in the universe.

Pounds and ounces, as they are used on kitchen and bathroom scales, are units of weight: they tell how hard gravity pulls an object down, and that pull changes from one world to the next.

Consider two types of scales:
(1) A balance with two pans compares the object in one pan with standard weights placed in the other, until the two sides are level. Since gravity pulls on both pans alike, such a balance really compares masses.

(2) A spring scale, and with it nearly every bathroom scale, measures the force with which the object presses down on it. Since it responds directly to the pull of gravity, such a scale really measures weight.

Near the surface of the Earth the two kinds of scale agree, which is why the difference rarely matters. On other worlds they no longer agree.

Orbivox assumes scales of the second kind: a scale marked in the units of your choice on the Earth, then carried to another world and read there. It is, after all, the kind of scale that most of us have at home.

On the Moon a two-pan balance would give exactly the same reading as on the Earth, since the object and the standard weights lose the same share of their weight. A spring scale marked on the Earth would show only about one sixth of the Earth reading: an astronaut who weighs 180 pounds at home would see the needle stop near 30 pounds.

Scientists keep mass and force apart by their units. The kilogram is a unit of mass, and so is the slug, the mass that a force of one pound accelerates by one foot per second squared; the newton is a unit of force, just as the pound is when it measures weight. One slug is about 14.6 kilograms, and a pound of force is about 4.45 newtons. That is why newtons and slugs are among the units that Orbivox offers.

So the next time a friend wonders aloud how many troy ounces an object of 34 stones would weigh on Europa, you will know exactly where to look, and you can even answer without a moment's hesitation:

(937 troy ounces)

Enjoy your travels!)TXT");
}

QString glossaryText()
{
    // One paragraph per field of the year page's data sheet, in the order the
    // sheet shows them.
    return detail::withCarriageReturns(
        R"TXT(Radius: The average distance from the centre of a world to its surface, generally measured at the equator, given in kilometers. For the giant planets, which have no solid surface, it is measured to the level where the pressure is one atmosphere.

Density: The average mass per unit of volume, in kilograms per cubic meter. Water has a density of 1000 kilograms per cubic meter; rocky worlds are several times denser.

Albedo: The visual geometric albedo, a measure of how much light a world reflects. A world that reflected all the light falling on it would have an albedo of 1.0, one that reflected half of it an albedo of 0.5. The value is an average over the whole world.

Revolution: The time a world takes to travel once around the Sun, its "year", given in Earth days or in Earth years. Pluto takes well over 200 Earth years.

Rotation: The time a world takes to turn once on its axis, its "day", given in Earth days or in hours.

Semi-major Axis: The average distance of a world from the Sun, in astronomical units. One astronomical unit is taken here as 150 million kilometers, close to the average distance between the Earth and the Sun.

Atmosphere: The major gases of the atmosphere. Every atmosphere thins out gradually into space; its top, the exobase, is where the gas is so thin that its molecules hardly ever collide. For Mercury and many small moons, whose atmospheres are extremely thin, the exobase is the surface itself.)TXT");
}

} // namespace infotexts
