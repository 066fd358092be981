// The steel grade list reader and editor on any list file and any typed name: the file read, a name
// added or deleted through the real files (in a folder of the fuzzer's own, on tmpfs where there is
// one, so that the fsyncs cost nothing), and the box's order kept by the one name changed.
//
// Input: one byte choosing the operation, the typed name in UTF-16 up to a 0x0000 code unit, then
// the list file's bytes.
#include "platform/Cp1251.h"
#include "platform/Error.h"
#include "platform/TextFile.h"
#include "strength/SteelGradeList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

const QString &listPath()
{
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        return std::make_unique<QTemporaryDir>(
            (QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath()) +
            QStringLiteral("/torkan-fuzz-XXXXXX"));
    }();
    static const QString path = dir->filePath(QStringLiteral("cbSteelNameShestObch.txt"));
    return path;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The list's lines in file order; the file is always there.
QStringList linesOf(const QString &path)
{
    const std::optional<QStringList> lines = strength::readOrCreateList(path);
    if (!lines)
        __builtin_trap();
    return *lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int operation = data[0] % 3;
    size_t at = 1;
    QString typed;
    for (; at + 1 < size; at += 2) {
        const char16_t unit = char16_t(data[at] | data[at + 1] << 8);
        if (unit == 0)
            break;
        typed += QChar(unit);
    }
    at = at + 2 <= size ? at + 2 : size;
    const QByteArray old(reinterpret_cast<const char *>(data) + at, qsizetype(size - at));
    // A list beyond the bound is refused before it is read, and one just under it may grow past it
    // by the add: neither has anything left to check here.
    if (old.size() + 2 * (typed.size() + 2) > strength::kMaxListBytes)
        return 0;

    const QString &path = listPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(old) != old.size())
            return 0;
    }
    const QStringList before = linesOf(path);

    // The box's order: putting a name in by its place gives what sorting everything gives.
    QStringList sorted = before;
    strength::sortForBox(sorted);
    QStringList withTyped = before;
    withTyped << typed;
    strength::sortForBox(withTyped);
    QStringList inPlace = sorted;
    inPlace.insert(strength::boxPosition(inPlace, typed), typed);
    if (inPlace != withTyped)
        __builtin_trap();

    try {
        if (operation == 0) {
            const std::optional<QStringList> names = strength::loadList(path);
            if (!names || *names != sorted || fileBytes(path) != old)
                __builtin_trap(); // reading changed the file, or the box would not get the file's names
        } else if (operation == 1) {
            const std::optional<strength::ListChange> change = strength::appendToList(path, typed, before);
            QStringList expected = before;
            const QString name = strength::trimmedName(typed);
            if (!name.isEmpty())
                expected << name;
            if (!change || !change->asKnown || change->lines != expected || linesOf(path) != expected)
                __builtin_trap();
        } else {
            const strength::ListChange change = strength::removeFromList(path, typed, before);
            QStringList expected = before;
            const qsizetype first = expected.indexOf(typed);
            if (first >= 0)
                expected.removeAt(first);
            if (!change.asKnown || change.removed != (first >= 0) || change.lines != expected ||
                linesOf(path) != expected)
                __builtin_trap();
        }
    } catch (const platform::Error &) {
        // Only a name the list cannot hold is refused here, and then the file is as it was.
        if (operation != 1 || fileBytes(path) != old)
            __builtin_trap();
    }
    return 0;
}
