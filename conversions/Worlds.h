#pragma once
// The 32 worlds of the weight page: English name, surface gravity as a multiple
// of the Earth's, picture name and description.
//
// How the main window uses it (showPlanetDescription):
//     const conv::WorldDisplay shown =
//         conv::worldDisplay(App()->getEnglishName(PlanetPopup()->Text()));
//     showPicture(ImageWell1(), shown.pictureName.toString()); // loaded when first drawn
//     if (shown.description)
//         planetDescriptionStatic()->setText(shown.description->toString());
//     StaticText7()->setText(conv::answerWorldLabel(PlanetPopup()->Text()));
//     convertGravity();
// The gravity factors are used by conv::convertGravity (WeightConversion.h).

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace conv {

struct World {
    QStringView name; // English world name
    // Surface gravity as a multiple of the Earth's; empty for the Earth
    // itself, where no multiplication is made.
    std::optional<double> gravityFactor;
    // Name of the picture in the application's picture catalogue. The dwarf
    // planets beyond Neptune show their system pictures here.
    QStringView pictureName;
    // Prose, except for Haumea, whose description is its data sheet (the same
    // text as on the year page).
    QStringView description;
};

// The worlds in the order in which their names are tested.
std::span<const World> worlds();

// The world of that English name (letter case ignored), or nullptr.
const World* findWorld(QStringView englishName);

// What the picture well and the description label show for a world.
struct WorldDisplay {
    QStringView pictureName;
    // Empty when the description label is to keep its current text.
    std::optional<QStringView> description;
};

// The world's picture and description; for a name without an entry the
// Earth's picture and no description.
WorldDisplay worldDisplay(QStringView englishName);

// The label after the answer, from the world's name as the pop-up shows it:
// "on the Moon." for the Moon (letter case ignored), "on Io." and so on for
// every other text.
QString answerWorldLabel(QStringView displayedName);

} // namespace conv
