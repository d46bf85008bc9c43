// The preferences text: any bytes are read without failing, the launch count
// keeps its cap, and what was read, written and read again comes back (the
// launch count one higher, as each launch counts itself), whatever version
// text the file carries.
#include "Check.h"
#include "app/PreferencesText.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    prefs::Values read;
    prefs::applyText(bytes, read);
    FUZZ_CHECK(read.launchCount <= prefs::launchCountCap);

    // A version text without line ends, taken from the input.
    QString version = QString::fromUtf8(bytes.left(24));
    version.remove(QLatin1Char('\r'));
    version.remove(QLatin1Char('\n'));

    prefs::Values again;
    prefs::applyText(prefs::textOf(read, version), again);
    FUZZ_CHECK(again.lastUsedTab == read.lastUsedTab);
    const qint64 next = qint64(read.launchCount) + 1;
    FUZZ_CHECK(again.launchCount == (next > prefs::launchCountCap ? prefs::launchCountReset : next));
    return 0;
}
