// Small files kept safe: reading only what a regular file holds, up to a
// bound and without ever blocking; replacing a file by a complete new one or
// not at all; and the temporaries that a replacement makes and that a kill
// may leave behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {

// What stands at a path, links followed.
enum class FilePresence {
    Missing,       // nothing, or a link to nothing
    RegularFile,   // a regular file, or a link to one
    SomethingElse, // a folder, a pipe, a device, a socket
    CannotTell,    // the path cannot be looked at (no search permission, a loop of links)
};
FilePresence filePresence(const QString& path);

// Reads at most limit bytes of a regular file (or of the one a link names)
// into bytes; false, with no bytes, when the file is missing, cannot be read
// or is no regular file. Opening never waits: a pipe or a device put in the
// file's place fails at once, and is not read.
bool readRegularFile(const QString& path, qint64 limit, QByteArray& bytes);

// Tests make reading fail as a failing disk or a denied access would: while
// an error number other than 0 is set, each read of a regular file's content
// fails with it. 0 lets reads work again.
void setReadFault(int errorNumber);

// Replaces the regular file at path (or the one a link names, keeping the
// link) by one holding bytes, or creates it when nothing is there. The bytes
// go to a temporary beside it, every write and the flush to the disk are
// checked, and only a complete temporary is renamed over the old file: on
// any failure the old file stays as it was and false comes back. A folder,
// pipe or device in the file's place is left untouched and is a failure.
bool replaceRegularFile(const QString& path, const QByteArray& bytes);

// The name of a temporary belonging to base, one that no person would give a
// file: hidden, base, the marker "~tmp-" and six random letters and digits
// (".name~tmp-a1B2c3" for "name"). isTemporaryName tells whether a name has
// exactly that form; a user's "name.backup" or "name.bak001" never has.
QString temporaryName(const QString& base);
bool isTemporaryName(const QString& name, const QString& base);

// Removes, in folder, the temporary files of base that this user owns and
// that a save cut short by a kill left behind. Only names that temporaryName
// makes are touched, and only regular files: links and anything else stay.
void removeLeftovers(const QString& folder, const QString& base);

} // namespace platform
