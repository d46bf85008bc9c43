#pragma once

#include <QString>

// The descriptions of the 17 travellers of the travel page, one paragraph
// each, joined by "@@@" in the order of the travellers list (human first,
// 100x speed of light last). The paragraphs hold commas but never "@@@" or a
// line break, so the list is split at "@@@" only.
QString travellerDescriptionText();
