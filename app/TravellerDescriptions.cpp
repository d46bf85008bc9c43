#include "app/TravellerDescriptions.h"

#include <QStringList>

#include <array>

namespace {

// One paragraph per traveller, in the order of the travellers list. The
// lengths matter: the description label on the travel page is sized for them.
constexpr std::array<const char *, 17> kDescriptions = {
    // human
    "A person walking at an easy pace makes 5 km/hour.",
    // cheetah
    "Cheetahs are the fastest animals on land. Over short sprints they can "
    "run at more than 110 kilometers per hour.",
    // automobile
    "A car cruising along an expressway is moving at about 100 km per hour.",
    // swift
    "Swifts rank among the fastest birds in level flight, reaching speeds of "
    "around 170 km per hour.",
    // peregrine falcon
    "The peregrine falcon is the fastest bird of all when it dives on its "
    "prey, at up to 320 km per hour.",
    // propeller airplane
    "Propeller airplanes differ a great deal in speed, but many of them "
    "easily reach 400 km per hour; others go faster.",
    // large jet
    "A large passenger jet flies at a speed of some 1000 km per hour.",
    // supersonic passenger jet
    "Supersonic airliners are no longer in service; the Tu-144, one of them, "
    "could fly at about 2400 km per hour.",
    // SR-71
    "The SR-71 was the fastest acknowledged aeroplane that did not use any "
    "rocket power. It could fly at over 3500 kilometers an hour.",
    // space shuttle
    "In low Earth orbit, the space shuttle circled the globe at far more "
    "than 24000 km per hour.",
    // Apollo spacecraft
    "On the way to the Moon, an Apollo spacecraft went faster than 39,800 km "
    "per hour, the highest speed any crewed vehicle has reached so far. But "
    "Apollo did not keep its engines running all the way: it coasted, "
    "slowing down as it climbed away from the Earth and speeding up again "
    "once the pull of the Moon took over. As a result, the entire journey "
    "out to the Moon took about 3 days.",
    // New Horizons
    "New Horizons, the probe sent to Pluto, left the Earth faster than any "
    "spacecraft had ever done; its departure speed was just above 58500 km "
    "per hour.",
    // Voyager 1
    "Voyager 1 was launched in 1977. Using gravity assists as it swung past "
    "Jupiter and Saturn, it now travels at more than 61000 kilometers per "
    "hour.",
    // Helios 2
    "Helios 2 was launched in 1976 to study the Sun. Falling toward it, the "
    "probe exceeded 252700 km per hour, a speed record that stood for four "
    "decades; measured against the Earth, though, the New Horizons and "
    "Voyager probes are faster.",
    // 0.01x speed of light
    "One hundredth of the speed of light is far beyond anything humans have "
    "made.",
    // speed of light
    "The speed of light (c) is about 1.08 billion km per hour. As physics is "
    "understood today, nothing that has mass can ever reach it, although the "
    "largest particle accelerators push subatomic particles to speeds that "
    "fall short of it by merely a minute fraction.",
    // 100x speed of light
    "A hundred times the speed of light is impossible as physics is "
    "understood today. Yet to cross the vast distances between the stars "
    "within a human lifetime, travellers would need speeds like these, so it "
    "remains a dream, for now.",
};

} // namespace

QString travellerDescriptionText()
{
    QStringList paragraphs;
    paragraphs.reserve(static_cast<qsizetype>(kDescriptions.size()));
    for (const char *description : kDescriptions)
        paragraphs << QString::fromLatin1(description);
    return paragraphs.join(QStringLiteral("@@@"));
}
