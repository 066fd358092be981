// The button glyphs (the PNG files under :/glyphs/, named in the forms' .ui files) decoded once for the
// run. A form's generated code makes a new icon from the file for every button that shows it; Qt then
// decodes the file anew for each (some eighty buttons, a dozen files). Qt asks the icon engine plugins
// for a file's suffix first: this one, built into the program, answers for the glyphs with an engine
// that draws from the one icon decoded for that file, and leaves every other PNG file to Qt.
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QtPlugin>

namespace platform {
namespace {

const QLatin1String kGlyphFolder(":/glyphs/");

// Draws from the decoded icon of its file. A file or pixmap added to it later (a form naming a second
// file for another state) goes to this icon's own copy, as with any icon.
class SharedGlyphEngine : public QIconEngine
{
public:
    SharedGlyphEngine(QString file, QIcon icon) : m_file(std::move(file)), m_icon(std::move(icon)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return m_icon.pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }
    bool isNull() override { return m_icon.isNull(); }
    QString key() const override { return QStringLiteral("SharedGlyph"); }
    QIconEngine *clone() const override { return new SharedGlyphEngine(m_file, m_icon); }

    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        m_icon.addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &file, const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Qt adds the file's variant for denser screens ("help@2x.png") right after the file itself;
        // the decoded icon has it already.
        if (file == m_file || isVariantOf(file))
            return;
        m_icon.addFile(file, size, mode, state);
    }

private:
    bool isVariantOf(const QString &file) const
    {
        const QStringView stem = QStringView(m_file).chopped(4); // ".png"
        return file.startsWith(stem) && file.size() > stem.size() && file.at(stem.size()) == QLatin1Char('@');
    }

    QString m_file;
    QIcon m_icon;
};

// Every glyph decoded so far, until the application object goes (pixmaps outlive it badly).
QHash<QString, QIcon> *decodedGlyphs()
{
    static QHash<QString, QIcon> *glyphs = [] {
        qAddPostRoutine([] {
            delete glyphs;
            glyphs = nullptr;
        });
        return new QHash<QString, QIcon>;
    }();
    return glyphs;
}

bool g_decoding = false;

} // namespace

class GlyphIconPlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "Glyphs.json")

public:
    QIconEngine *create(const QString &file) override
    {
        // The decoding itself goes to Qt's own engine, as does every other file.
        if (g_decoding || !file.startsWith(kGlyphFolder) || !file.endsWith(QLatin1String(".png")) ||
            !QCoreApplication::instance())
            return nullptr;
        QHash<QString, QIcon> *glyphs = decodedGlyphs();
        if (!glyphs)
            return nullptr;
        auto found = glyphs->find(file);
        if (found == glyphs->end()) {
            g_decoding = true;
            QIcon icon(file);
            g_decoding = false;
            found = glyphs->insert(file, icon);
        }
        return new SharedGlyphEngine(file, found.value());
    }
};

} // namespace platform

#include "Glyphs.moc"
