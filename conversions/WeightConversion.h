#pragma once
// The weight page's answer: an amount weighed on the Earth, in one unit, is
// converted to kilograms, multiplied by the chosen world's gravity factor and
// converted into the answer unit.
//
// The window keeps the two values between computations (a unit or world name
// without an entry leaves the earlier value standing), so the computation
// takes the previous values and gives back the new ones. The request only
// views its names, so the caller keeps them alive. How the main window uses
// it (MainWindow::convertGravity):
//     const QString amountUnit = App()->getEnglishUnit(PopupMenu1()->Text());
//     const QString world = App()->getEnglishName(PlanetPopup()->Text());
//     const QString answerUnit = App()->getEnglishUnit(PopupMenu3()->Text());
//     const conv::WeightState next = conv::convertGravity(
//         {internalMassKg, calcValue},
//         {amountUnit, tk::typedToNumber(EditField1()->Text()), world, answerUnit});
//     internalMassKg = next.internalMassKg;
//     calcValue = next.calcValue;
//     holder = tk::formatNumber(calcValue, conv::answerMask());
//     EditField2()->setText(holder);

#include <QStringView>

namespace conv {

struct WeightState {
    double internalMassKg = 0.0; // the amount in kilograms
    double calcValue = 0.0;      // the weight on the world, in the answer unit
};

struct WeightRequest {
    QStringView amountUnit; // English unit name of the amount
    double amount = 0.0;    // the amount as typed, already read as a number
    QStringView world;      // English world name
    QStringView answerUnit; // English unit name of the answer
};

// Computes, in double precision and in this order:
//   1. with a known amount unit: internalMassKg := amount x kg per unit
//      (kilograms: the amount itself); otherwise internalMassKg is kept and
//      the amount is not used;
//   2. with a known world: calcValue := internalMassKg x gravity factor
//      (the Earth: internalMassKg itself); otherwise calcValue is kept;
//   3. with a known answer unit: calcValue := calcValue / kg per unit
//      (kilograms: unchanged); otherwise unchanged.
// No factor is zero, so no division by zero can occur.
[[nodiscard]] WeightState convertGravity(const WeightState& previous, const WeightRequest& request);

} // namespace conv
