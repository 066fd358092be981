// Code page 1251 as its published chart gives it, byte by byte, written out by hand here so that
// the suites' expected texts and fixture files never come from the program's own table. Bytes below
// 0x80 are ASCII.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace testsupport {

struct Cp1251Letter
{
    unsigned char byte;
    char16_t character;
};

// 0x80..0xFF in order.
inline constexpr Cp1251Letter cp1251Chart[128] = {
    {0x80, u'Ђ'},      // U+0402
    {0x81, u'Ѓ'},      // U+0403
    {0x82, u'‚'},      // U+201A
    {0x83, u'ѓ'},      // U+0453
    {0x84, u'„'},      // U+201E
    {0x85, u'…'},      // U+2026
    {0x86, u'†'},      // U+2020
    {0x87, u'‡'},      // U+2021
    {0x88, u'€'},      // U+20AC
    {0x89, u'‰'},      // U+2030
    {0x8A, u'Љ'},      // U+0409
    {0x8B, u'‹'},      // U+2039
    {0x8C, u'Њ'},      // U+040A
    {0x8D, u'Ќ'},      // U+040C
    {0x8E, u'Ћ'},      // U+040B
    {0x8F, u'Џ'},      // U+040F
    {0x90, u'ђ'},      // U+0452
    {0x91, u'‘'},      // U+2018
    {0x92, u'’'},      // U+2019
    {0x93, u'“'},      // U+201C
    {0x94, u'”'},      // U+201D
    {0x95, u'•'},      // U+2022
    {0x96, u'–'},      // U+2013
    {0x97, u'—'},      // U+2014
    {0x98, u'\u0098'}, // no character of its own: stands for U+0098
    {0x99, u'™'},      // U+2122
    {0x9A, u'љ'},      // U+0459
    {0x9B, u'›'},      // U+203A
    {0x9C, u'њ'},      // U+045A
    {0x9D, u'ќ'},      // U+045C
    {0x9E, u'ћ'},      // U+045B
    {0x9F, u'џ'},      // U+045F
    {0xA0, u'\u00A0'}, // no-break space
    {0xA1, u'Ў'},      // U+040E
    {0xA2, u'ў'},      // U+045E
    {0xA3, u'Ј'},      // U+0408
    {0xA4, u'¤'},      // U+00A4
    {0xA5, u'Ґ'},      // U+0490
    {0xA6, u'¦'},      // U+00A6
    {0xA7, u'§'},      // U+00A7
    {0xA8, u'Ё'},      // U+0401
    {0xA9, u'©'},      // U+00A9
    {0xAA, u'Є'},      // U+0404
    {0xAB, u'«'},      // U+00AB
    {0xAC, u'¬'},      // U+00AC
    {0xAD, u'\u00AD'}, // soft hyphen
    {0xAE, u'®'},      // U+00AE
    {0xAF, u'Ї'},      // U+0407
    {0xB0, u'°'},      // U+00B0
    {0xB1, u'±'},      // U+00B1
    {0xB2, u'І'},      // U+0406
    {0xB3, u'і'},      // U+0456
    {0xB4, u'ґ'},      // U+0491
    {0xB5, u'µ'},      // U+00B5
    {0xB6, u'¶'},      // U+00B6
    {0xB7, u'·'},      // U+00B7
    {0xB8, u'ё'},      // U+0451
    {0xB9, u'№'},      // U+2116
    {0xBA, u'є'},      // U+0454
    {0xBB, u'»'},      // U+00BB
    {0xBC, u'ј'},      // U+0458
    {0xBD, u'Ѕ'},      // U+0405
    {0xBE, u'ѕ'},      // U+0455
    {0xBF, u'ї'},      // U+0457
    {0xC0, u'А'},      // U+0410
    {0xC1, u'Б'},      // U+0411
    {0xC2, u'В'},      // U+0412
    {0xC3, u'Г'},      // U+0413
    {0xC4, u'Д'},      // U+0414
    {0xC5, u'Е'},      // U+0415
    {0xC6, u'Ж'},      // U+0416
    {0xC7, u'З'},      // U+0417
    {0xC8, u'И'},      // U+0418
    {0xC9, u'Й'},      // U+0419
    {0xCA, u'К'},      // U+041A
    {0xCB, u'Л'},      // U+041B
    {0xCC, u'М'},      // U+041C
    {0xCD, u'Н'},      // U+041D
    {0xCE, u'О'},      // U+041E
    {0xCF, u'П'},      // U+041F
    {0xD0, u'Р'},      // U+0420
    {0xD1, u'С'},      // U+0421
    {0xD2, u'Т'},      // U+0422
    {0xD3, u'У'},      // U+0423
    {0xD4, u'Ф'},      // U+0424
    {0xD5, u'Х'},      // U+0425
    {0xD6, u'Ц'},      // U+0426
    {0xD7, u'Ч'},      // U+0427
    {0xD8, u'Ш'},      // U+0428
    {0xD9, u'Щ'},      // U+0429
    {0xDA, u'Ъ'},      // U+042A
    {0xDB, u'Ы'},      // U+042B
    {0xDC, u'Ь'},      // U+042C
    {0xDD, u'Э'},      // U+042D
    {0xDE, u'Ю'},      // U+042E
    {0xDF, u'Я'},      // U+042F
    {0xE0, u'а'},      // U+0430
    {0xE1, u'б'},      // U+0431
    {0xE2, u'в'},      // U+0432
    {0xE3, u'г'},      // U+0433
    {0xE4, u'д'},      // U+0434
    {0xE5, u'е'},      // U+0435
    {0xE6, u'ж'},      // U+0436
    {0xE7, u'з'},      // U+0437
    {0xE8, u'и'},      // U+0438
    {0xE9, u'й'},      // U+0439
    {0xEA, u'к'},      // U+043A
    {0xEB, u'л'},      // U+043B
    {0xEC, u'м'},      // U+043C
    {0xED, u'н'},      // U+043D
    {0xEE, u'о'},      // U+043E
    {0xEF, u'п'},      // U+043F
    {0xF0, u'р'},      // U+0440
    {0xF1, u'с'},      // U+0441
    {0xF2, u'т'},      // U+0442
    {0xF3, u'у'},      // U+0443
    {0xF4, u'ф'},      // U+0444
    {0xF5, u'х'},      // U+0445
    {0xF6, u'ц'},      // U+0446
    {0xF7, u'ч'},      // U+0447
    {0xF8, u'ш'},      // U+0448
    {0xF9, u'щ'},      // U+0449
    {0xFA, u'ъ'},      // U+044A
    {0xFB, u'ы'},      // U+044B
    {0xFC, u'ь'},      // U+044C
    {0xFD, u'э'},      // U+044D
    {0xFE, u'ю'},      // U+044E
    {0xFF, u'я'},      // U+044F
};

inline QChar cp1251Character(unsigned char byte)
{
    return byte < 0x80 ? QChar(byte) : QChar(cp1251Chart[byte - 0x80].character);
}

inline QString fromCp1251(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes)
        text += cp1251Character(static_cast<unsigned char>(b));
    return text;
}

// The bytes of a text for a fixture file; a character outside the code page stops the test program,
// since a fixture that cannot be written is a fault of the test.
inline QByteArray toCp1251(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
            continue;
        }
        bool found = false;
        for (const Cp1251Letter &letter : cp1251Chart) {
            if (letter.character == c.unicode()) {
                bytes += char(letter.byte);
                found = true;
                break;
            }
        }
        if (!found)
            qFatal("U+%04X is not in code page 1251", unsigned(c.unicode()));
    }
    return bytes;
}

inline QByteArray toCp1251(const char *utf8)
{
    return toCp1251(QString::fromUtf8(utf8));
}

} // namespace testsupport
