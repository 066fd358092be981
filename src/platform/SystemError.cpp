#include "SystemError.h"

#include <QByteArray>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// The GNU and the XSI strerror_r differ in what they return; either gives the text here.
[[maybe_unused]] const char *libraryText(int result, const char *buffer)
{
    return result == 0 ? buffer : nullptr;
}
[[maybe_unused]] const char *libraryText(const char *result, const char *)
{
    return result;
}

QString ownText(int errorNumber)
{
    switch (errorNumber) {
    case 0:
        return QStringLiteral("система не назвала причину");
    case EPERM:
        return QStringLiteral("действие не разрешено");
    case ENOENT:
        return QStringLiteral("нет такого файла или папки");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("устройство недоступно");
    case EAGAIN:
        return QStringLiteral("ресурс временно недоступен");
    case ENOMEM:
        return QStringLiteral("недостаточно памяти");
    case EACCES:
        return QStringLiteral("нет прав доступа");
    case EBUSY:
        return QStringLiteral("файл или устройство заняты");
    case EEXIST:
        return QStringLiteral("файл уже существует");
    case EXDEV:
        return QStringLiteral("файлы лежат на разных дисках");
    case ENOTDIR:
        return QStringLiteral("часть пути не является папкой");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case EINVAL:
        return QStringLiteral("недопустимое имя файла или действие");
    case ENFILE:
        return QStringLiteral("в системе открыто слишком много файлов");
    case EMFILE:
        return QStringLiteral("программа открыла слишком много файлов");
    case ETXTBSY:
        return QStringLiteral("файл занят запущенной программой");
    case EFBIG:
        return QStringLiteral("файл превысил допустимый размер");
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case EMLINK:
        return QStringLiteral("слишком много ссылок на файл");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла или пути");
    case ENOTEMPTY:
        return QStringLiteral("папка не пуста");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок в пути");
    case EOVERFLOW:
        return QStringLiteral("файл слишком велик");
    case EINTR:
        return QStringLiteral("действие прервано");
    case EILSEQ:
        return QStringLiteral("недопустимый символ в имени файла");
    case EOPNOTSUPP:
#if defined(ENOTSUP) && ENOTSUP != EOPNOTSUPP
    case ENOTSUP:
#endif
        return QStringLiteral("действие не поддерживается на этом диске");
    case ETIMEDOUT:
        return QStringLiteral("истекло время ожидания");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("превышена дисковая квота");
#endif
#ifdef ESTALE
    case ESTALE:
        return QStringLiteral("файл на сетевом диске больше недоступен");
#endif
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return QStringLiteral("в устройстве нет носителя");
#endif
    default:
        return {};
    }
}

} // namespace

QString systemReason(int errorNumber)
{
    const QString own = ownText(errorNumber);
    if (!own.isEmpty())
        return own;

    char buffer[256] = {};
    const char *text = libraryText(strerror_r(errorNumber, buffer, sizeof buffer), buffer);
    const QString library = text ? QString::fromLocal8Bit(text).trimmed() : QString();
    // glibc and musl name a number they do not know "Unknown error N", which tells the user nothing.
    if (library.isEmpty() || library.startsWith(QLatin1String("Unknown error")) ||
        library.startsWith(QLatin1String("No error information")))
        return QStringLiteral("системная ошибка %1").arg(errorNumber);
    return QStringLiteral("%1 (системная ошибка %2)").arg(library).arg(errorNumber);
}

} // namespace platform
