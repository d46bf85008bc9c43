#include "app/PreferencesText.h"
#include "toolkit/TextServices.h"

#include <algorithm>

namespace prefs {

namespace {

// Applies one "key = value" line.
void applyLine(const QString& line, Values& values)
{
    const QString key = tk::nthField(line, QStringLiteral("="), 1).trimmed();
    if (tk::textEquals(key, u"prefLastUsedTab")) {
        values.lastUsedTab = tk::toInt32(tk::typedToNumber(tk::nthField(line, QStringLiteral("="), 2)));
    } else if (tk::textEquals(key, u"prefLaunchCount")) {
        values.launchCount = tk::toInt32(tk::plainToNumber(tk::nthField(line, QStringLiteral("="), 2)) + 1.0);
        if (values.launchCount > launchCountCap)
            values.launchCount = launchCountReset;
    }
    // "prefLastVersion" is recognised and ignored: the running version is kept.
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The part of what was read that counts: all of a file that fits within the
// bound, else its lines up to the last line end that the bound let through
// (the first byte beyond the bound may be that line end).
QByteArray withinBound(const QByteArray& bytes)
{
    if (bytes.size() <= readLimit)
        return bytes;
    qsizetype end = std::min<qsizetype>(bytes.size(), readSize) - 1;
    while (end >= 0 && !isLineEnd(bytes.at(end)))
        --end;
    return bytes.left(std::max<qsizetype>(end, 0));
}

} // namespace

void applyText(const QByteArray& bytes, Values& values)
{
    const QString text = QString::fromUtf8(withinBound(bytes));
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        if (end > start)
            applyLine(text.mid(start, end - start), values);
        // CR LF ends one line, not two.
        if (end + 1 < text.size() && text.at(end) == u'\r' && text.at(end + 1) == u'\n')
            ++end;
        start = end + 1;
    }
}

QByteArray textOf(const Values& values, const QString& version)
{
    const QString text = QStringLiteral("prefLastUsedTab=") + QString::number(values.lastUsedTab) + tk::lineEnd()
        + QStringLiteral("prefLaunchCount=") + QString::number(values.launchCount) + tk::lineEnd()
        + QStringLiteral("prefLastVersion=") + version + tk::lineEnd();
    return text.toUtf8();
}

} // namespace prefs
