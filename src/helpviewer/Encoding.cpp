#include "Encoding.h"

#include "platform/Cp1251.h"

#include <QStringDecoder>

#include <cctype>

namespace helpviewer {
namespace {

constexpr int utf8CodePage = 65001;

// The charset a page's head names, lower case; empty when it names none.
QByteArray declaredCharset(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(4096).toLower();
    qsizetype at = head.indexOf("charset=");
    if (at < 0)
        return {};
    at += 8;
    while (at < head.size() && (head.at(at) == '"' || head.at(at) == '\'' || head.at(at) == ' '))
        ++at;
    qsizetype end = at;
    while (end < head.size() && (std::isalnum(static_cast<unsigned char>(head.at(end))) || head.at(end) == '-' ||
                                 head.at(end) == '_' || head.at(end) == '.' || head.at(end) == ':'))
        ++end;
    return head.mid(at, end - at);
}

int codePageOfCharset(const QByteArray &charset)
{
    if (charset == "utf-8" || charset == "utf8")
        return utf8CodePage;
    for (const char *prefix : {"windows-", "cp", "x-cp"}) {
        if (!charset.startsWith(prefix))
            continue;
        bool ok = false;
        const int page = charset.mid(qsizetype(qstrlen(prefix))).toInt(&ok);
        if (ok)
            return page;
    }
    return 0;
}

} // namespace

int codePageOf(quint32 lcid)
{
    switch (lcid & 0x3ff) { // the primary language
    case 0x02:              // Bulgarian
    case 0x19:              // Russian
    case 0x22:              // Ukrainian
    case 0x23:              // Belarusian
    case 0x2f:              // Macedonian
        return 1251;
    case 0x05: // Czech
    case 0x0e: // Hungarian
    case 0x15: // Polish
    case 0x18: // Romanian
    case 0x1b: // Slovak
    case 0x24: // Slovenian
        return 1250;
    case 0x08:
        return 1253;
    case 0x1f:
        return 1254;
    case 0x0d:
        return 1255;
    case 0x01:
        return 1256;
    case 0x25:
    case 0x26:
    case 0x27:
        return 1257;
    case 0x2a:
        return 1258;
    default:
        return 1252;
    }
}

QString decodeAnsi(const QByteArray &bytes, int codePage)
{
    // Our own table: Qt decodes code page 1251 only where it was built with ICU.
    if (codePage == 1251)
        return platform::cp1251::decode(bytes);
    if (codePage == utf8CodePage)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QByteArrayLiteral("windows-") + QByteArray::number(codePage));
    if (decoder.isValid())
        return decoder.decode(bytes);
    return QString::fromLatin1(bytes);
}

QString decodeHtml(const QByteArray &bytes, int codePage)
{
    if (const auto bom = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*bom).decode(bytes);
    const QByteArray charset = declaredCharset(bytes);
    if (charset.isEmpty())
        return decodeAnsi(bytes, codePage);
    if (const int declared = codePageOfCharset(charset))
        return decodeAnsi(bytes, declared);
    QStringDecoder decoder(charset.constData());
    if (decoder.isValid())
        return decoder.decode(bytes);
    return decodeAnsi(bytes, codePage);
}

} // namespace helpviewer
