#include "HelpBook.h"

#include "Encoding.h"
#include "PageCheck.h"
#include "platform/HelpViewer.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace helpviewer {
namespace {

bool isHelpLocation(const QString &text)
{
    return text.startsWith(QLatin1String("mk:@MSITStore:"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("ms-its:"), Qt::CaseInsensitive);
}

QString objectPath(const QUrl &url)
{
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return QDir::cleanPath(path);
}

bool hasSuffix(const QString &path, std::initializer_list<const char *> suffixes)
{
    for (const char *suffix : suffixes)
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

// The file name at the end of a path written with '/' or '\'.
QString fileNameOf(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString pageScheme()
{
    return QStringLiteral("chm");
}

HelpBook::HelpBook(const QString &location)
    : HelpBook(ChmFile(platform::parseHelpLocation(location).file), platform::parseHelpLocation(location).page)
{}

HelpBook::HelpBook(ChmFile file, const QString &page)
    : m_file(std::move(file)), m_codePage(codePageOf(m_file.system().lcid))
{
    // The sitemap the compiler recorded, else the first one inside.
    QStringList sitemaps{decodeAnsi(m_file.system().contentsFile, m_codePage)};
    for (const QString &file : m_file.files())
        if (file.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive))
            sitemaps << file;
    for (const QString &sitemap : sitemaps) {
        const std::optional<QByteArray> bytes =
            sitemap.isEmpty() ? std::nullopt : m_file.read(objectPath(urlOf(sitemap)));
        if (bytes) {
            m_contents = parseContents(decodeHtml(*bytes, m_codePage));
            break;
        }
    }

    m_home = findHome();
    m_start = page.isEmpty() ? m_home : urlOf(page);
}

QUrl HelpBook::findHome() const
{
    const QString topic = decodeAnsi(m_file.system().defaultTopic, m_codePage);
    if (!topic.isEmpty() && contains(urlOf(topic)))
        return urlOf(topic);
    // The first page of the contents, in the order the tree shows them; walked with a stack of its
    // own, the tree being as deep as the file makes it (within the sitemap's bounds).
    QList<std::pair<const QList<ContentsEntry> *, qsizetype>> path{{&m_contents, 0}};
    while (!path.isEmpty()) {
        auto &[entries, next] = path.last();
        if (next >= entries->size()) {
            path.removeLast();
            continue;
        }
        const ContentsEntry &entry = entries->at(next++);
        if (!entry.local.isEmpty() && contains(urlOf(entry.local)))
            return urlOf(entry.local);
        if (!entry.children.isEmpty())
            path.append({&entry.children, 0});
    }
    for (const char *name : {"/index.htm", "/index.html", "/default.htm", "/default.html"})
        if (contains(urlOf(QLatin1String(name))))
            return urlOf(QLatin1String(name));
    for (const QString &file : m_file.files())
        if (hasSuffix(file, {".htm", ".html"}))
            return urlOf(file);
    return urlOf(QStringLiteral("/"));
}

QString HelpBook::title() const
{
    const QString title = decodeAnsi(m_file.system().title, m_codePage);
    return title.isEmpty() ? QFileInfo(m_file.path()).completeBaseName() : title;
}

QUrl HelpBook::urlOf(const QString &reference) const
{
    QString path = reference.trimmed();
    if (isHelpLocation(path))
        path = platform::parseHelpLocation(path).page;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString fragment;
    if (const qsizetype hash = path.indexOf(QLatin1Char('#')); hash >= 0) {
        fragment = path.mid(hash + 1);
        path.truncate(hash);
    }
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    QUrl url;
    url.setScheme(pageScheme());
    url.setPath(QDir::cleanPath(path), QUrl::DecodedMode);
    if (!fragment.isEmpty())
        url.setFragment(fragment, QUrl::DecodedMode);
    return url;
}

bool HelpBook::contains(const QUrl &url) const
{
    const QString path = objectPath(url);
    return path != QLatin1String("/") && m_file.has(path);
}

QString HelpBook::notice(const QString &title, const QString &text) const
{
    return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1><p>%2</p>"
                          "<p><a href=\"%3\">Начальная страница</a></p></body></html>")
        .arg(title.toHtmlEscaped(), text.toHtmlEscaped(), m_home.toString(QUrl::FullyEncoded).toHtmlEscaped());
}

QString HelpBook::page(const QUrl &url) const
{
    const QString path = objectPath(url);
    const QString file = QDir::toNativeSeparators(m_file.path());
    const std::optional<QByteArray> bytes = path == QLatin1String("/") ? std::nullopt : m_file.read(path);
    if (!bytes) {
        const bool damaged = path != QLatin1String("/") && m_file.has(path);
        if (damaged)
            return notice(QStringLiteral("Страница не читается"),
                          QStringLiteral("Страницу «%2» в файле справки «%1» не удалось прочитать: файл повреждён.")
                              .arg(file, path.mid(1)));
        return notice(QStringLiteral("Страница не найдена"),
                      QStringLiteral("В файле справки «%1» нет страницы «%2».").arg(file, path.mid(1)));
    }
    QString html;
    QString refusal = pageSizeRefusal(bytes->size());
    if (refusal.isEmpty()) {
        if (hasSuffix(path, {".png", ".gif", ".jpg", ".jpeg", ".bmp"}))
            html = QStringLiteral("<html><body><img src=\"%1\"></body></html>")
                       .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped());
        else if (hasSuffix(path, {".txt", ".css", ".js"}))
            html = QStringLiteral("<html><body><pre>%1</pre></body></html>")
                       .arg(decodeAnsi(*bytes, m_codePage).toHtmlEscaped());
        else
            html = decodeHtml(*bytes, m_codePage);
        refusal = pageRefusal(html);
    }
    if (!refusal.isEmpty())
        return notice(QStringLiteral("Страница не показана"),
                      QStringLiteral("Страницу «%2» файла справки «%1» программа просмотра не показывает: %3.")
                          .arg(file, path.mid(1), refusal));
    return html;
}

QString HelpBook::text(const QUrl &url) const
{
    const std::optional<QByteArray> bytes = m_file.read(objectPath(url));
    return bytes ? decodeAnsi(*bytes, m_codePage) : QString();
}

QByteArray HelpBook::data(const QUrl &url) const
{
    return m_file.read(objectPath(url)).value_or(QByteArray());
}

HelpBook::Link HelpBook::follow(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    if (scheme == pageScheme())
        return {Link::Page, url, {}};
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto") ||
        scheme == QLatin1String("ftp"))
        return {Link::External, url, {}};
    const QString written = QUrl::fromPercentEncoding(url.toEncoded());
    if (!isHelpLocation(written))
        return {};
    const platform::HelpLocation target = platform::parseHelpLocation(written);
    if (target.file.isEmpty() ||
        fileNameOf(target.file).compare(QFileInfo(m_file.path()).fileName(), Qt::CaseInsensitive) == 0)
        return {Link::Page, target.page.isEmpty() ? m_home : urlOf(target.page), {}};
    // Another help file: where it is named, else (a Windows folder, a bare name) beside this one.
    const QString file = QFileInfo(target.file).isAbsolute() && QFileInfo(target.file).isFile()
                             ? target.file
                             : QFileInfo(m_file.path()).dir().absoluteFilePath(fileNameOf(target.file));
    const QString location =
        target.page.isEmpty() ? file : QStringLiteral("mk:@MSITStore:") + file + QStringLiteral("::/") + target.page;
    return {Link::OtherFile, {}, location};
}

} // namespace helpviewer
