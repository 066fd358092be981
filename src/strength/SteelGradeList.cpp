#include "SteelGradeList.h"

#include "platform/Cp1251.h"
#include "platform/Error.h"
#include "platform/FileAccess.h"
#include "platform/ProgramDir.h"
#include "platform/TextFile.h"

#include <QDir>

#include <algorithm>
#include <vector>

namespace strength {
namespace {

// The first character of the name that code page 1251 cannot hold, as "«ā» (U+0101)"; empty when
// there is none. A character beyond the basic plane is named whole, not by its first half.
QString firstUnencodable(const QString &name)
{
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString character = name.mid(i, length);
        try {
            platform::cp1251::encode(character);
        } catch (const platform::Error &) {
            const char32_t code =
                length == 2 ? QChar::surrogateToUcs4(name.at(i), name.at(i + 1)) : name.at(i).unicode();
            return QStringLiteral("«%1» (U+%2)")
                .arg(character, QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        }
        i += length;
    }
    return {};
}

// The name of a control character for a message; empty when the name holds none. Tabs and line ends
// are named as a user knows them; any other by its code.
QString firstControl(const QString &name)
{
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u != 0x7F && !(u >= 0x80 && u <= 0x9F))
            continue;
        const QString code =
            QStringLiteral("U+%1").arg(QString::number(uint(u), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        switch (u) {
        case u'\n':
            return code + QStringLiteral(" (перевод строки)");
        case u'\r':
            return code + QStringLiteral(" (возврат каретки)");
        case u'\t':
            return code + QStringLiteral(" (табуляция)");
        default:
            return code;
        }
    }
    return {};
}

// The name as a message can show it on one line: a control character stands as a blank.
QString shownName(QString name)
{
    for (QChar &c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            c = QLatin1Char(' ');
    return name;
}

// A character without its case. The letters of code page 1251's own alphabets, which make up nearly
// every name, are folded here; the table of Unicode is asked only for the rest.
QChar folded1251(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? QChar(char16_t(u + 0x20)) : c;
    if (u >= 0x0410 && u <= 0x042F) // А to Я
        return QChar(char16_t(u + 0x20));
    if (u >= 0x0430 && u <= 0x044F) // а to я
        return c;
    return QChar(char16_t(QChar::toCaseFolded(char32_t(u))));
}

// The list's update lock, taken only once the list has shown that it can be read at all: a pipe,
// a folder or a huge file in its place is refused before a lock file is made beside it.
platform::UpdateLock lockForChange(const QString &path)
{
    (void)platform::openForReading(path, kMaxListBytes);
    return platform::UpdateLock(path);
}

} // namespace

QString listFilePath(ListFolder folder, const QString &fileName)
{
    if (folder == ListFolder::ProgramDir)
        return platform::programDir() + fileName;
    // The same file as the bare name; the folder is put before it so that a message says where the
    // file was looked for. A working directory that no longer exists leaves the bare name.
    const QString current = QDir::currentPath();
    return current.isEmpty() ? fileName : QDir(current).filePath(fileName);
}

QString trimmedName(const QString &typed)
{
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && typed.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && typed.at(end - 1).unicode() <= 32)
        --end;
    return typed.mid(begin, end - begin);
}

void sortForBox(QStringList &names)
{
    // Every folded name in one buffer, each entry a view of it with its place in the list: one
    // allocation however long the list, and entries that the sort moves as plain values. Folding
    // goes code unit by code unit, so a name keeps its length.
    qsizetype total = 0;
    for (const QString &name : names)
        total += name.size();
    QString folded(total, Qt::Uninitialized);
    QChar *out = folded.data();
    struct Entry
    {
        QStringView key;
        qsizetype index;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QChar *start = out;
        for (const QChar c : names.at(i))
            *out++ = folded1251(c);
        entries.push_back({QStringView(start, names.at(i).size()), i});
    }
    std::sort(entries.begin(), entries.end(), [&names](const Entry &a, const Entry &b) {
        const int byLetters = a.key.compare(b.key, Qt::CaseSensitive);
        return byLetters != 0 ? byLetters < 0 : names.at(a.index) < names.at(b.index);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Entry &entry : entries)
        sorted.append(std::move(names[entry.index]));
    names = std::move(sorted);
}

bool boxOrderLess(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = folded1251(a.at(i)).unicode();
        const char16_t y = folded1251(b.at(i)).unicode();
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

qsizetype boxPosition(const QStringList &sorted, const QString &name)
{
    return std::upper_bound(sorted.cbegin(), sorted.cend(), name, boxOrderLess) - sorted.cbegin();
}

QByteArray listFileContent(const QStringList &names)
{
    qsizetype size = 0;
    for (const QString &name : names)
        size += name.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &name : names) {
        text += name;
        text += QLatin1String("\r\n");
    }
    return platform::cp1251::encode(text);
}

namespace {

// Creates an empty list file where there is none; an existing file is never touched. Throws
// platform::Error when it cannot be created, a dangling symbolic link in its place included.
void createEmptyList(const QString &path)
{
    platform::createIfMissing(path);
}

// The names of the list file in file order. Throws platform::Error, for a missing file too, and for
// a file that is not a regular one or is larger than kMaxListBytes.
QStringList readList(const QString &path)
{
    return platform::readLines(path, kMaxListBytes);
}

} // namespace

std::optional<QStringList> readOrCreateList(const QString &path)
{
    if (platform::isMissing(path)) {
        createEmptyList(path);
        return std::nullopt;
    }
    return readList(path);
}

std::optional<QStringList> loadList(const QString &path)
{
    std::optional<QStringList> names = readOrCreateList(path);
    if (names)
        sortForBox(*names);
    return names;
}

std::optional<ListChange> appendToList(const QString &path, const QString &typed, const QStringList &known)
{
    const QString name = trimmedName(typed);
    const auto refuse = [&](const QString &why) {
        throw platform::Error(QStringLiteral("Марка стали «%1» не добавлена в список «%2»: %3")
                                  .arg(shownName(name), platform::shownPath(path), why));
    };
    if (const QString character = firstControl(name); !character.isEmpty())
        refuse(QStringLiteral("в названии есть управляющий символ %1").arg(character));
    if (const QString character = firstUnencodable(name); !character.isEmpty())
        refuse(QStringLiteral("символ %1 нельзя записать в кодировке Windows-1251").arg(character));
    if (platform::isMissing(path)) {
        createEmptyList(path);
        return std::nullopt;
    }
    const platform::UpdateLock lock = lockForChange(path);
    ListChange change;
    change.lines = readList(path);
    change.asKnown = change.lines == known;
    if (!name.isEmpty()) {
        change.lines.append(name);
        change.added = name;
    }
    platform::replaceFile(path, listFileContent(change.lines));
    return change;
}

ListChange removeFromList(const QString &path, const std::optional<QString> &selected, const QStringList &known)
{
    const platform::UpdateLock lock = lockForChange(path);
    ListChange change;
    change.lines = readList(path);
    change.asKnown = change.lines == known;
    if (selected) {
        const qsizetype first = change.lines.indexOf(*selected);
        if (first >= 0) {
            change.lines.removeAt(first);
            change.removed = true;
        }
    }
    platform::replaceFile(path, listFileContent(change.lines));
    return change;
}

} // namespace strength
