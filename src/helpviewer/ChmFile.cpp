#include "ChmFile.h"

#include "platform/Error.h"
#include "platform/HelpViewer.h"
#include "platform/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chm_lib.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace helpviewer {
namespace {

QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// libchm only says that it failed; the system says why a file cannot be opened.
void requireReadable(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw platform::Error(QStringLiteral("Не удалось открыть файл справки «%1»: %2")
                                  .arg(shownName(path), platform::systemReason(error)));
    }
    ::close(fd);
}

quint16 word(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8);
}

quint32 dword(const QByteArray &bytes, qsizetype at)
{
    return quint32(word(bytes, at)) | quint32(word(bytes, at + 2)) << 16;
}

// The strings of #SYSTEM end in a NUL inside their record.
QByteArray untilNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

int collectFile(chmFile *, chmUnitInfo *info, void *context)
{
    auto *files = static_cast<QStringList *>(context);
    const QString name = QString::fromUtf8(info->path);
    // Directories end in '/'; names starting with '#' or '$' are the compiler's own.
    if (name.startsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('/')) && name.size() > 1 &&
        name.at(1) != QLatin1Char('#') && name.at(1) != QLatin1Char('$'))
        *files << name;
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

ChmFile::ChmFile(const QString &path) : m_path(QFileInfo(path).absoluteFilePath())
{
    platform::requireHelpFile(m_path);
    requireReadable(m_path);
    m_file.reset(chm_open(QFile::encodeName(m_path).constData()));
    // A file cut short may still pass for one whose directory is empty.
    if (!m_file || files().isEmpty())
        throw platform::Error(
            QStringLiteral("Файл «%1» не является файлом справки (CHM) или повреждён").arg(shownName(m_path)));
    readSystem();
}

ChmFile::~ChmFile() = default;

void ChmFile::Close::operator()(chmFile *file) const
{
    chm_close(file);
}

bool ChmFile::has(const QString &objectPath) const
{
    chmUnitInfo info;
    return chm_resolve_object(m_file.get(), objectPath.toUtf8().constData(), &info) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmFile::read(const QString &objectPath) const
{
    chmUnitInfo info;
    if (chm_resolve_object(m_file.get(), objectPath.toUtf8().constData(), &info) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // A damaged directory may claim any length; nothing in a help file comes near this.
    constexpr LONGUINT64 largest = 256 * 1024 * 1024;
    if (info.length > largest)
        return std::nullopt;
    QByteArray bytes(qsizetype(info.length), Qt::Uninitialized);
    LONGUINT64 done = 0;
    while (done < info.length) {
        const LONGINT64 got =
            chm_retrieve_object(m_file.get(), &info, reinterpret_cast<unsigned char *>(bytes.data()) + done, done,
                                LONGINT64(info.length - done));
        if (got <= 0)
            return std::nullopt;
        done += LONGUINT64(got);
    }
    return bytes;
}

QStringList ChmFile::files() const
{
    QStringList files;
    chm_enumerate(m_file.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectFile, &files);
    return files;
}

void ChmFile::readSystem()
{
    const std::optional<QByteArray> system = read(QStringLiteral("/#SYSTEM"));
    if (!system)
        return;
    // A version word, then records of a code, a length and that many bytes.
    const QByteArray &bytes = *system;
    qsizetype at = 4;
    while (at + 4 <= bytes.size()) {
        const quint16 code = word(bytes, at);
        const quint16 length = word(bytes, at + 2);
        at += 4;
        if (at + length > bytes.size())
            break;
        const QByteArray data = bytes.mid(at, length);
        at += length;
        switch (code) {
        case 0:
            m_system.contentsFile = untilNul(data);
            break;
        case 2:
            m_system.defaultTopic = untilNul(data);
            break;
        case 3:
            m_system.title = untilNul(data);
            break;
        case 4:
            if (data.size() >= 4)
                m_system.lcid = dword(data, 0);
            break;
        default:
            break;
        }
    }
}

} // namespace helpviewer
