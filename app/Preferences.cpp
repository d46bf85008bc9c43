// The preferences file: three "key=value" lines, each ended by a carriage
// return, in the user's preferences folder.
#include "app/Variables.h"
#include "app/orbivox.h"
#include "orbivox_config.h"
#include "toolkit/MessageBox.h"
#include "toolkit/SystemServices.h"
#include "toolkit/TextServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

// Launch counts beyond this are set back to launchCountReset.
constexpr qint32 launchCountCap = 10000000;
constexpr qint32 launchCountReset = 100000;

QString contactAddress()
{
    return QStringLiteral(ORBIVOX_SITE_ADDRESS "/contact.html");
}

QString saveErrorText()
{
    return QStringLiteral("Sorry, an error occured while saving the preferences file (Error #7). ")
        + QStringLiteral("The most likely reason for this is that your system (startup) disk ")
        + QStringLiteral("cannot be written to for some reason.  Perhaps it is a CD ")
        + QStringLiteral("or is somehow locked.  The program might work, but you won't be able to save your scores, change your preferences")
        + QStringLiteral(". ") + QStringLiteral("If you need help, please contact us at ") + contactAddress();
}

QString readErrorText()
{
    return QStringLiteral("Something went wrong when Orbivox tried to read its preferences file.  I don't know ")
        + QStringLiteral("what the problem was (Error #2).  Default preferences will be used.")
        + QStringLiteral("If this error repeats, please report this error to ") + contactAddress();
}

QString welcomeText()
{
    return QStringLiteral("Welcome to Orbivox!") + tk::lineEnd() + tk::lineEnd()
        + QStringLiteral("To get started, choose between Weight Conversions, Size Comparisons, Year Conversions, and Travel Times.")
        + QStringLiteral(" Then enter some numbers, and start exploring some of the many worlds of your solar system!");
}

QString preferencesFilePath()
{
    const QString folder = tk::system::preferencesFolder();
    if (folder.isEmpty())
        throw std::runtime_error("no preferences folder");
    return QDir(folder).filePath(orbivox::preferencesFileName());
}

// Applies one "key = value" line of the file.
void readLine(const QString& line)
{
    const QString key = tk::nthField(line, QStringLiteral("="), 1).trimmed();
    const QString value = tk::nthField(line, QStringLiteral("="), 2).trimmed();
    if (tk::textEquals(key, u"prefLastUsedTab")) {
        prefLastUsedTab = tk::toInt32(tk::typedToNumber(value));
    } else if (tk::textEquals(key, u"prefLaunchCount")) {
        prefLaunchCount = tk::toInt32(tk::plainToNumber(value) + 1.0);
        if (prefLaunchCount > launchCountCap)
            prefLaunchCount = launchCountReset;
    }
    // "prefLastVersion" is recognised and ignored: the running version is kept.
}

} // namespace

QString orbivox::preferencesFileName()
{
    return QStringLiteral("com.tamsora.orbivox.preferences");
}

void orbivox::setDefaultPreferences()
{
    prefLastUsedTab = 0;
    prefLaunchCount = 1;
    prefLastVersion = shortVersion();
}

void orbivox::savePreferences()
{
    try {
        // Written to a temporary file and committed by rename, so a failed save
        // leaves the last good file in place.
        QSaveFile file(preferencesFilePath());
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot create the preferences file");
        const QString text = QStringLiteral("prefLastUsedTab=") + QString::number(prefLastUsedTab) + tk::lineEnd()
            + QStringLiteral("prefLaunchCount=") + QString::number(prefLaunchCount) + tk::lineEnd()
            + QStringLiteral("prefLastVersion=") + prefLastVersion + tk::lineEnd();
        const QByteArray bytes = text.toUtf8();
        if (file.write(bytes) != bytes.size() || !file.commit())
            throw std::runtime_error("cannot write the preferences file");
    } catch (const std::exception&) {
        tk::MsgBox(saveErrorText());
    }
}

void orbivox::loadPreferences()
{
    setDefaultPreferences();
    try {
        const QString path = preferencesFilePath();
        const QFileInfo info(path);
        if (!info.exists()) {
            tk::MsgBox(welcomeText());
            App()->savePreferences();
            return;
        }
        if (!info.isReadable())
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot open the preferences file");
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // Lines end in carriage returns; a file edited by hand may use line
        // feeds or both, which read the same.
        text.replace(QStringLiteral("\r\n"), tk::lineEnd());
        text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        const int n = tk::countFields(text, tk::lineEnd());
        for (int i = 1; i <= n; ++i)
            readLine(tk::nthField(text, tk::lineEnd(), i));
    } catch (const std::exception&) {
        tk::MsgBox(readErrorText());
    }
}
