#include "ChmFile.h"

#include "platform/Error.h"
#include "platform/FileAccess.h"
#include "platform/SystemError.h"

#include <QFile>
#include <QFileInfo>

#include <mspack.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace helpviewer {
namespace {

platform::Error notAHelpFile(const QString &path)
{
    return platform::Error(
        QStringLiteral("Файл «%1» не является файлом справки (CHM) или повреждён").arg(platform::shownPath(path)));
}

QString openingFailed()
{
    return QStringLiteral("Не удалось открыть файл справки");
}

// The one place the viewer opens a file: without waiting on it (a FIFO would wait for a writer for
// ever), a regular file of at most `largest` bytes only.
QByteArray readRegularFile(const QString &path, qint64 largest)
{
    if (platform::isMissing(path))
        throw platform::Error(QStringLiteral("Файл справки «%1» не найден").arg(platform::shownPath(path)));
    return platform::readFile(path, largest, openingFailed());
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

QString keyOf(const QString &objectPath)
{
    return objectPath.toCaseFolded();
}

// libmspack reads and writes through a table of functions. Ours reads the help file from memory, so
// that every offset the file gives is checked against the file's real size, unpacks into memory, and
// bounds what the library may hold at once.
struct Memory;

struct Handle
{
    mspack_file base; // first, so that the library's pointer to it is a pointer to the whole
    Memory *memory;
    bool output;
    qint64 position;
};

struct Memory
{
    static constexpr size_t largestHeld = 64 * 1024 * 1024;
    static constexpr const char *fileName = "help.chm";
    static constexpr const char *outputName = "object";

    explicit Memory(const QByteArray &bytes);
    ~Memory() { current = previous; }
    Memory(const Memory &) = delete;
    Memory &operator=(const Memory &) = delete;

    const QByteArray &file;
    QByteArray *target = nullptr; // what the object being unpacked goes into
    qint64 targetLength = 0;      // and how long its directory entry says it is
    size_t held = 0;
    mspack_system functions{};

    // The library hands its decompressors copies of the table, so the table's address cannot lead
    // back here; the help file being read on this thread does.
    static thread_local Memory *current;
    Memory *previous;
};

thread_local Memory *Memory::current = nullptr;

Memory *memoryOf(mspack_system *)
{
    return Memory::current;
}

mspack_file *openObject(mspack_system *table, const char *name, int mode)
{
    Memory *memory = memoryOf(table);
    const bool input = mode == MSPACK_SYS_OPEN_READ && std::strcmp(name, Memory::fileName) == 0;
    const bool output = mode == MSPACK_SYS_OPEN_WRITE && std::strcmp(name, Memory::outputName) == 0 && memory->target;
    if (!input && !output)
        return nullptr;
    auto *handle = new (std::nothrow) Handle{{}, memory, output, 0};
    return handle ? &handle->base : nullptr;
}

void closeObject(mspack_file *file)
{
    delete reinterpret_cast<Handle *>(file);
}

int readObject(mspack_file *file, void *buffer, int bytes)
{
    auto *handle = reinterpret_cast<Handle *>(file);
    const QByteArray &source = handle->memory->file;
    if (handle->output || bytes < 0)
        return -1;
    const qint64 left = std::max<qint64>(0, source.size() - handle->position);
    const int count = int(std::min<qint64>(bytes, left));
    if (count > 0)
        std::memcpy(buffer, source.constData() + handle->position, size_t(count));
    handle->position += count;
    return count;
}

int writeObject(mspack_file *file, void *buffer, int bytes)
{
    auto *handle = reinterpret_cast<Handle *>(file);
    Memory *memory = handle->memory;
    if (!handle->output || bytes < 0 || !memory->target || memory->target->size() + bytes > memory->targetLength)
        return -1;
    memory->target->append(static_cast<const char *>(buffer), bytes);
    return bytes;
}

int seekObject(mspack_file *file, off_t offset, int mode)
{
    auto *handle = reinterpret_cast<Handle *>(file);
    if (handle->output)
        return -1;
    const qint64 size = handle->memory->file.size();
    qint64 base = 0;
    if (mode == MSPACK_SYS_SEEK_CUR)
        base = handle->position;
    else if (mode == MSPACK_SYS_SEEK_END)
        base = size;
    else if (mode != MSPACK_SYS_SEEK_START)
        return -1;
    if (offset < -base || offset > size - base)
        return -1;
    handle->position = base + offset;
    return 0;
}

off_t tellObject(mspack_file *file)
{
    return off_t(reinterpret_cast<Handle *>(file)->position);
}

void quiet(mspack_file *, const char *, ...) {}

// Each block carries its size and its owner before it, so that what is held can be counted when the
// library gives it back.
constexpr size_t blockHeader = alignof(std::max_align_t) >= 16 ? alignof(std::max_align_t) : 16;

void *allocate(mspack_system *table, size_t bytes)
{
    Memory *memory = memoryOf(table);
    if (bytes > Memory::largestHeld || memory->held + bytes > Memory::largestHeld)
        return nullptr;
    auto *block = static_cast<char *>(std::malloc(bytes + blockHeader));
    if (!block)
        return nullptr;
    std::memcpy(block, &bytes, sizeof bytes);
    std::memcpy(block + sizeof bytes, &memory, sizeof memory);
    memory->held += bytes;
    return block + blockHeader;
}

void release(void *pointer)
{
    if (!pointer)
        return;
    char *block = static_cast<char *>(pointer) - blockHeader;
    size_t bytes = 0;
    Memory *memory = nullptr;
    std::memcpy(&bytes, block, sizeof bytes);
    std::memcpy(&memory, block + sizeof bytes, sizeof memory);
    memory->held -= bytes;
    std::free(block);
}

void copyBytes(void *source, void *target, size_t bytes)
{
    std::memmove(target, source, bytes);
}

Memory::Memory(const QByteArray &bytes) : file(bytes), previous(current)
{
    functions = {openObject, closeObject, readObject, writeObject, seekObject, tellObject,
                 quiet,      allocate,    release,    copyBytes,   nullptr};
    current = this;
}

struct Decompressor
{
    explicit Decompressor(Memory &memory) : chm(mspack_create_chm_decompressor(&memory.functions)) {}
    ~Decompressor()
    {
        if (header)
            chm->close(chm, header);
        mspack_destroy_chm_decompressor(chm);
    }
    Decompressor(const Decompressor &) = delete;
    Decompressor &operator=(const Decompressor &) = delete;

    mschm_decompressor *chm;
    mschmd_header *header = nullptr;
};

// An object of the uncompressed section, when it lies wholly inside the file.
std::optional<QByteArray> uncompressed(const QByteArray &bytes, const mschmd_header *header, const mschmd_file *file)
{
    const qint64 start = header->sec0.offset;
    const qint64 offset = file->offset;
    const qint64 length = file->length;
    if (start < 0 || start > bytes.size() || offset < 0 || offset > bytes.size() - start || length < 0 ||
        length > bytes.size() - start - offset)
        return std::nullopt;
    return bytes.mid(qsizetype(start + offset), qsizetype(length));
}

// Whether the compressed section's parameters are ones the library computes with soundly. It scales
// a version 2 reset interval and window by the frame size (32 KiB) into an int, and a product that
// does not fit makes its arithmetic overflow (undefined behaviour inside the library); no real file
// has a reset interval or a window beyond 2 MiB.
bool soundControlData(const std::optional<QByteArray> &control)
{
    // A count of the double words that follow, "LZXC", the version, the reset interval, the window.
    if (!control || control->size() != 28 || control->mid(4, 4) != "LZXC")
        return true; // the library refuses it itself
    const qint64 scale = dword(*control, 8) == 2 ? 0x8000 : 1;
    constexpr qint64 largest = 0x7fffffff;
    return qint64(dword(*control, 12)) * scale <= largest && qint64(dword(*control, 16)) * scale <= largest;
}

// The names of the compiler's own objects begin with '#' or '$'; directories end in '/'.
bool isOrdinaryFile(const QString &name)
{
    return name.size() > 1 && name.startsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('/')) &&
           name.at(1) != QLatin1Char('#') && name.at(1) != QLatin1Char('$');
}

} // namespace

ChmFile::ChmFile(const QString &path) : m_path(QFileInfo(path).absoluteFilePath())
{
    load(readRegularFile(m_path, largestFile));
}

ChmFile::ChmFile(const QString &path, const QByteArray &bytes) : m_path(QFileInfo(path).absoluteFilePath())
{
    if (bytes.size() > largestFile)
        platform::throwFileError(openingFailed(), m_path, platform::tooLargeReason(bytes.size(), largestFile));
    load(bytes);
}

void ChmFile::load(const QByteArray &bytes)
{
    int selfTest = MSPACK_ERR_OK;
    MSPACK_SYS_SELFTEST(selfTest);
    if (selfTest != MSPACK_ERR_OK)
        throw platform::Error(
            QStringLiteral("Программа просмотра справки собрана с несовместимой библиотекой libmspack"));
    Memory memory(bytes);
    Decompressor decompressor(memory);
    if (!decompressor.chm)
        platform::throwFileError(openingFailed(), m_path, platform::systemReason(ENOMEM));
    // The library reads every directory chunk once, in file order, never following the chunks' own
    // links, so a cycle among them costs nothing.
    decompressor.header = decompressor.chm->open(decompressor.chm, Memory::fileName);
    mschmd_header *header = decompressor.header;
    if (!header)
        throw notAHelpFile(m_path);

    std::vector<mschmd_file *> objects;
    for (mschmd_file *file = header->files; file; file = file->next) {
        const QString name = QString::fromUtf8(file->filename);
        const QString key = keyOf(name);
        if (m_objects.contains(key))
            continue;
        m_objects.insert(key, std::nullopt);
        if (isOrdinaryFile(name))
            m_files << name;
        objects.push_back(file);
    }
    // A file cut short may still pass for one whose directory is empty.
    if (m_files.isEmpty())
        throw notAHelpFile(m_path);

    // The library looks up a missing one of these by walking the directory's index, which a damaged
    // file can make endless; without all four nothing compressed is unpacked.
    const mschmd_sec_mscompressed &compressed = header->sec1;
    const bool canUnpack = compressed.content && compressed.control && compressed.rtable && compressed.spaninfo &&
                           compressed.control->section->id == 0 &&
                           soundControlData(uncompressed(bytes, header, compressed.control));

    // In the order they lie, so that the decompressor runs forward once; each object costs what the
    // decompressor must run through to reach its end, and all of them together at most
    // `largestContent`. An object that overlaps the one before is taken as damage.
    std::stable_sort(objects.begin(), objects.end(), [](const mschmd_file *a, const mschmd_file *b) {
        return a->section->id != b->section->id ? a->section->id < b->section->id : a->offset < b->offset;
    });
    qint64 budget = largestContent;
    qint64 unpackedTo = 0; // where the decompressor stands in the compressed section
    bool streamOk = false; // whether it can go on from there
    for (mschmd_file *file : objects) {
        const qint64 offset = file->offset;
        const qint64 length = file->length;
        if (offset < 0 || length < 0 || length > budget)
            continue;
        if (file->section->id == 0) {
            std::optional<QByteArray> object = uncompressed(bytes, header, file);
            if (!object)
                continue;
            budget -= length;
            m_objects[keyOf(QString::fromUtf8(file->filename))] = std::move(object);
            continue;
        }
        if (!canUnpack)
            continue;
        if (length == 0) {
            m_objects[keyOf(QString::fromUtf8(file->filename))] = QByteArray();
            continue;
        }
        if (streamOk && offset < unpackedTo)
            continue; // overlaps the object before
        // Going on from where it stands, or, after a failure, from the section's start at worst.
        const qint64 reach = streamOk ? offset - unpackedTo : offset;
        if (reach > budget || length > budget - reach)
            continue;
        budget -= reach + length;
        QByteArray object;
        memory.target = &object;
        memory.targetLength = length;
        const int error = decompressor.chm->extract(decompressor.chm, file, Memory::outputName);
        memory.target = nullptr;
        streamOk = error == MSPACK_ERR_OK;
        unpackedTo = offset + length;
        if (streamOk && object.size() == length)
            m_objects[keyOf(QString::fromUtf8(file->filename))] = object;
    }
    readSystem();
}

bool ChmFile::has(const QString &objectPath) const
{
    return m_objects.contains(keyOf(objectPath));
}

std::optional<QByteArray> ChmFile::read(const QString &objectPath) const
{
    return m_objects.value(keyOf(objectPath));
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
        case 1:
            m_system.indexFile = untilNul(data);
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
