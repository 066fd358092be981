// Code page 1251 both ways on any input: every byte string decodes and encodes back to itself, and
// any UTF-16 text either encodes to bytes that decode back to it or is refused with platform::Error.
#include "platform/Cp1251.h"
#include "platform/Error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = platform::cp1251::decode(bytes);
    if (text.size() != bytes.size() || platform::cp1251::encode(text) != bytes)
        __builtin_trap(); // the table is not total both ways

    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        utf16[qsizetype(i / 2)] = QChar(char16_t(data[i] | data[i + 1] << 8));
    try {
        const QByteArray encoded = platform::cp1251::encode(utf16);
        if (platform::cp1251::decode(encoded) != utf16)
            __builtin_trap();
    } catch (const platform::Error &e) {
        if (e.message().isEmpty())
            __builtin_trap();
    }
    return 0;
}
