// The text of the preferences file, apart from the file: three "key=value"
// lines, each ended by a carriage return.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace prefs {

// Only this much of the file is read, the rest is ignored: a real file is
// three short lines.
inline constexpr qint64 readLimit = qint64(1) << 20;
// The reader takes one byte beyond the bound: it tells a file that the bound
// cut from one that ends there.
inline constexpr qint64 readSize = readLimit + 1;

// Launch counts beyond this are set back to launchCountReset.
inline constexpr qint32 launchCountCap = 10000000;
inline constexpr qint32 launchCountReset = 100000;

struct Values {
    qint32 lastUsedTab = 0;
    qint32 launchCount = 1;
};

// Applies the lines of a file's text to values, first to last, in one pass.
// Lines end in carriage returns; line feeds and CR LF, as a hand-edited file
// may have them, end lines too. Keys are matched ignoring letter case, other
// keys are ignored and the last line of a key wins; a stored launch count is
// read one higher, for this launch.
// Bytes beyond readLimit mean that the file went on past the bound: then only
// the lines ended within it count, and a last line that the bound cut short
// is ignored. A file that fits is read whole, a last line without an end too.
void applyText(const QByteArray& bytes, Values& values);

// The file's text as the program writes it.
QByteArray textOf(const Values& values, const QString& version);

} // namespace prefs
