// The main window's eight pop-ups, each with what it chooses: what a screen
// reader is told of it besides its chosen row.
#pragma once

#include <array>

struct PopupDescription {
    const char* popup;
    const char* description;
};

inline constexpr std::array<PopupDescription, 8> popupDescriptions{{
    {"PopupMenu1", "Unit of the weight on Earth"},
    {"PlanetPopup", "World to weigh on"},
    {"PopupMenu3", "Unit of the answer"},
    {"PopupAdjectives", "Planet whose years to count"},
    {"PopupCraft", "Traveller whose speed to travel at"},
    {"PopupDistanceDestination", "Unit of the distance"},
    {"PopupDestination", "Destination"},
    {"PopupTime", "Unit of the travel time"},
}};
