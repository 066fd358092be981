#include "RtfReader.h"

#include "platform/Cp1251.h"

#include <cctype>

namespace testsupport {

QStringList rtfParagraphs(const QByteArray &rtf)
{
    QStringList result;
    QString current;
    int depth = 0;
    int skipDepth = -1; // inside the font table
    bool body = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{') {
            ++depth;
            continue;
        }
        if (c == '}') {
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        const bool skipping = skipDepth >= 0;
        if (c == '\\') {
            const char next = i + 1 < rtf.size() ? rtf.at(i + 1) : '\0';
            if (next == '\\' || next == '{' || next == '}') {
                if (!skipping && body)
                    current += QLatin1Char(next);
                ++i;
                continue;
            }
            if (next == '\'') {
                const int byte = rtf.mid(i + 2, 2).toInt(nullptr, 16);
                if (!skipping && body)
                    current += platform::cp1251::toUnicode(static_cast<unsigned char>(byte));
                i += 3;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(j))))
                ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < rtf.size() && (rtf.at(k) == '-' || std::isdigit(static_cast<unsigned char>(rtf.at(k))))) {
                ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf.at(k))))
                    ++k;
            }
            const QByteArray param = rtf.mid(j, k - j);
            if (k < rtf.size() && rtf.at(k) == ' ')
                ++k;
            if (word == "fonttbl")
                skipDepth = depth;
            else if (word == "pard")
                body = true;
            else if (!skipping && body && word == "par") {
                result.append(current);
                current.clear();
            } else if (!skipping && body && word == "tab")
                current += QLatin1Char('\t');
            else if (!skipping && body && word == "u") {
                current += QChar(static_cast<char16_t>(param.toShort()));
                if (k < rtf.size() && rtf.at(k) == '?')
                    ++k;
            }
            i = k - 1;
            continue;
        }
        if (!skipping && body)
            current += QLatin1Char(c);
    }
    return result;
}

} // namespace testsupport
