// The steel grade lists as files, without any widget: where a dialog looks its list files up, the
// list file format, and the file side of the three list operations. A list file holds the user's own
// names, so it is only ever replaced whole (platform::replaceFile): no failure empties or cuts it.
//
// Format: code page 1251, one name per line, CR LF after every line written; on reading a bare LF
// ends a line too and the last line may lack its end. Nothing is trimmed on reading, empty and equal
// lines are entries of their own, the file keeps the order in which the names were added.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace strength {

// Where a dialog's two list files lie.
enum class ListFolder {
    ProgramDir, // beside the program, whatever the working directory
    WorkingDir, // the process's current working directory, as it is at each operation
};

// The file an operation opens, built afresh each time, so that a list of the working directory
// follows that directory when it changes while the program runs.
QString listFilePath(ListFolder folder, const QString &fileName);

// The typed text without the characters 0 to 32 (blanks and control characters) at its ends.
QString trimmedName(const QString &typed);

// The box's alphabetical order: letters compared without their case first, then with it, so the
// same names always come in the same order. The file is never sorted.
void sortForBox(QStringList &names);

// The bytes of a list file: every name followed by CR LF. Throws platform::Error naming the first
// character that code page 1251 cannot hold.
QByteArray listFileContent(const QStringList &names);

// Creates an empty list file where there is none; an existing file is never touched. Throws
// platform::Error when it cannot be created.
void createEmptyList(const QString &path);

// The names of the list file in file order. Throws platform::Error, for a missing file too.
QStringList readList(const QString &path);

// Filling a box: the names in the box's order, or nothing when the file did not exist and has just
// been created empty (the box then stays as it is).
std::optional<QStringList> loadList(const QString &path);

// Adding the typed text: a name that code page 1251 cannot hold is refused before any file is
// touched. A missing file is only created (false: the box is not reloaded); otherwise the file is
// replaced by its lines followed by the trimmed name, when that is not empty (true: reload the box).
bool appendToList(const QString &path, const QString &typed);

// Deleting the selected entry: the file is replaced by its lines without the first one equal to
// `selected`; with nothing selected it is written back as it was read. A missing file is an error,
// and no file is created.
void removeFromList(const QString &path, const std::optional<QString> &selected);

} // namespace strength
