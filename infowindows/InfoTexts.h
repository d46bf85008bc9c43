#pragma once

#include <QString>

// The built-in texts of the about box and of the five text windows. Lines are
// joined by a carriage return, the platform's line end; a text that ends with
// a line break ends with one.
namespace infotexts {

QString aboutText();        // the about box's twelve lines
QString imageNoticeText();  // the about box's two-line notice on NASA images
QString readMeText();       // ReadMeWindow
QString creditsText();      // CreditsWindow
QString yearLengthText();   // YearLengthDialog
QString weightMassText();   // WeightMassDialog
QString glossaryText();     // DatasetDefinitionsDialog

namespace detail {
// The long texts are written in the sources as UTF-8 with line feeds, which
// keeps them readable; this turns them into the program's form, with a
// carriage return at every line end.
QString withCarriageReturns(const char *utf8Text);
} // namespace detail

} // namespace infotexts
