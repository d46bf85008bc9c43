// The preferences file: three "key=value" lines, each ended by a carriage
// return, in the user's preferences folder.
#include "app/PreferencesText.h"
#include "app/Variables.h"
#include "app/orbivox.h"
#include "orbivox_config.h"
#include "toolkit/MessageBox.h"
#include "platform/SafeFile.h"
#include "platform/SystemServices.h"
#include "toolkit/TextServices.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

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
    const QString folder = platform::system::preferencesFolder();
    if (folder.isEmpty())
        throw std::runtime_error("no preferences folder");
    return QDir(folder).filePath(orbivox::preferencesFileName());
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
        // A complete new file takes the old one's place, or nothing changes:
        // a failed save, a full disk included, leaves the last good file.
        const prefs::Values values{prefLastUsedTab, prefLaunchCount};
        if (!platform::replaceRegularFile(preferencesFilePath(), prefs::textOf(values, prefLastVersion)))
            throw std::runtime_error("cannot write the preferences file");
    } catch (const std::exception&) {
        tk::MsgBox(saveErrorText());
    }
}

void orbivox::loadPreferences()
{
    setDefaultPreferences();
    preferencesUnread_ = false;
    try {
        const QString path = preferencesFilePath();
        // Temporaries of a save that was cut short by a kill.
        platform::removeLeftovers(QFileInfo(path).absolutePath(), preferencesFileName());
        switch (platform::filePresence(path)) {
        case platform::FilePresence::Missing:
            tk::MsgBox(welcomeText());
            App()->savePreferences();
            return;
        case platform::FilePresence::RegularFile:
            break;
        case platform::FilePresence::SomethingElse: // a folder, pipe or device in the file's place
        case platform::FilePresence::CannotTell:    // e.g. a folder that cannot be searched
            throw std::runtime_error("the preferences file cannot be read");
        }
        QByteArray bytes;
        // A file this user may not read is as unreadable as one whose disk fails.
        if (!platform::readRegularFile(path, prefs::readSize, bytes))
            throw std::runtime_error("cannot read the preferences file");
        prefs::Values values{prefLastUsedTab, prefLaunchCount};
        prefs::applyText(bytes, values);
        prefLastUsedTab = values.lastUsedTab;
        prefLaunchCount = values.launchCount;
    } catch (const std::exception&) {
        // The file may hold good settings that only this launch cannot read:
        // the close step leaves it alone.
        preferencesUnread_ = true;
        tk::MsgBox(readErrorText());
    }
}

void orbivox::savePreferencesAtQuit()
{
    if (!preferencesUnread_)
        savePreferences();
}
