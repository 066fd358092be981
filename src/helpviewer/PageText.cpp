#include "PageText.h"

#include <QHash>

namespace helpviewer {
namespace {

const QHash<QString, char32_t> &namedReferences()
{
    static const QHash<QString, char32_t> names = [] {
        QHash<QString, char32_t> table{
            {QStringLiteral("amp"), U'&'},     {QStringLiteral("lt"), U'<'},       {QStringLiteral("gt"), U'>'},
            {QStringLiteral("quot"), U'"'},    {QStringLiteral("apos"), U'\''},    {QStringLiteral("nbsp"), 0xa0},
            {QStringLiteral("laquo"), 0xab},   {QStringLiteral("raquo"), 0xbb},    {QStringLiteral("mdash"), 0x2014},
            {QStringLiteral("ndash"), 0x2013}, {QStringLiteral("deg"), 0xb0},      {QStringLiteral("plusmn"), 0xb1},
            {QStringLiteral("times"), 0xd7},   {QStringLiteral("divide"), 0xf7},   {QStringLiteral("micro"), 0xb5},
            {QStringLiteral("middot"), 0xb7},  {QStringLiteral("hellip"), 0x2026}, {QStringLiteral("copy"), 0xa9},
            {QStringLiteral("reg"), 0xae},     {QStringLiteral("trade"), 0x2122},  {QStringLiteral("sect"), 0xa7},
            {QStringLiteral("para"), 0xb6},    {QStringLiteral("bull"), 0x2022},   {QStringLiteral("prime"), 0x2032},
            {QStringLiteral("Prime"), 0x2033}, {QStringLiteral("frac12"), 0xbd},   {QStringLiteral("frac14"), 0xbc},
            {QStringLiteral("frac34"), 0xbe},  {QStringLiteral("sup1"), 0xb9},     {QStringLiteral("sup2"), 0xb2},
            {QStringLiteral("sup3"), 0xb3},    {QStringLiteral("le"), 0x2264},     {QStringLiteral("ge"), 0x2265},
            {QStringLiteral("ne"), 0x2260},    {QStringLiteral("asymp"), 0x2248},  {QStringLiteral("minus"), 0x2212},
            {QStringLiteral("infin"), 0x221e}, {QStringLiteral("radic"), 0x221a},  {QStringLiteral("sum"), 0x2211},
            {QStringLiteral("lsquo"), 0x2018}, {QStringLiteral("rsquo"), 0x2019},  {QStringLiteral("ldquo"), 0x201c},
            {QStringLiteral("rdquo"), 0x201d}, {QStringLiteral("bdquo"), 0x201e},  {QStringLiteral("shy"), 0xad},
            {QStringLiteral("euro"), 0x20ac},  {QStringLiteral("numero"), 0x2116}, {QStringLiteral("ensp"), 0x2002},
            {QStringLiteral("emsp"), 0x2003},  {QStringLiteral("thinsp"), 0x2009},
        };
        // The Greek letters, which formulas use: alpha…omega and Alpha…Omega.
        const char *greek[] = {"alpha", "beta",   "gamma",   "delta", "epsilon", "zeta",    "eta",  "theta", "iota",
                               "kappa", "lambda", "mu",      "nu",    "xi",      "omicron", "pi",   "rho",   "sigmaf",
                               "sigma", "tau",    "upsilon", "phi",   "chi",     "psi",     "omega"};
        for (int i = 0; i < int(std::size(greek)); ++i) {
            QString name = QLatin1String(greek[i]);
            table.insert(name, char32_t(0x3b1 + i));
            if (name != QLatin1String("sigmaf")) {
                name[0] = name.at(0).toUpper();
                // No capital final sigma: the capitals skip its place.
                table.insert(name, char32_t(0x391 + i));
            }
        }
        return table;
    }();
    return names;
}

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0xa0);
}

// Tags after which the browser starts a new line.
bool endsLine(QStringView name)
{
    static const QStringList blocks = {
        QStringLiteral("p"),     QStringLiteral("br"),   QStringLiteral("div"),        QStringLiteral("li"),
        QStringLiteral("h1"),    QStringLiteral("h2"),   QStringLiteral("h3"),         QStringLiteral("h4"),
        QStringLiteral("h5"),    QStringLiteral("h6"),   QStringLiteral("tr"),         QStringLiteral("table"),
        QStringLiteral("ul"),    QStringLiteral("ol"),   QStringLiteral("dl"),         QStringLiteral("dt"),
        QStringLiteral("dd"),    QStringLiteral("pre"),  QStringLiteral("blockquote"), QStringLiteral("hr"),
        QStringLiteral("title"), QStringLiteral("body"), QStringLiteral("caption"),    QStringLiteral("center"),
    };
    for (const QString &block : blocks)
        if (name.compare(block, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Collects text with blanks run together and at most one line break between lines, never more than
// `most` characters: what would go past them is dropped and the text marked as cut.
class TextOut
{
public:
    explicit TextOut(qsizetype most) : m_most(most) {}

    void add(QStringView piece)
    {
        for (QChar c : piece) {
            if (m_cut)
                return;
            if (isBlank(c)) {
                m_blank = true;
                continue;
            }
            const bool blank = m_blank && !m_text.isEmpty() && !m_text.endsWith(QLatin1Char('\n'));
            if (!room(blank ? 2 : 1))
                return;
            if (blank)
                m_text += QLatin1Char(' ');
            m_blank = false;
            m_text += c;
        }
    }
    void newLine()
    {
        m_blank = false;
        if (!m_text.isEmpty() && !m_text.endsWith(QLatin1Char('\n')) && room(1))
            m_text += QLatin1Char('\n');
    }
    void blank() { m_blank = true; }
    bool full() const { return m_cut; }
    qsizetype size() const { return m_text.size(); }
    bool cut() const { return m_cut; }
    QString take()
    {
        while (m_text.endsWith(QLatin1Char('\n')))
            m_text.chop(1);
        return std::move(m_text);
    }

private:
    bool room(qsizetype characters)
    {
        if (m_text.size() + characters <= m_most)
            return true;
        m_cut = true;
        return false;
    }

    QString m_text;
    qsizetype m_most;
    bool m_blank = false;
    bool m_cut = false;
};

} // namespace

QString decodeEntities(QStringView text)
{
    if (!text.contains(QLatin1Char('&')))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype end = text.at(i) == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i) : -1;
        // A reference is short: a long gap to the next ';' is text.
        if (end < 0 || end - i > 12) {
            out += text.at(i);
            continue;
        }
        const QStringView name = text.mid(i + 1, end - i - 1);
        char32_t code = 0;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
            const uint value = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            if (ok && value > 0 && value <= 0x10ffff && (value < 0xd800 || value > 0xdfff))
                code = value;
        } else {
            code = namedReferences().value(name.toString(), 0);
        }
        if (!code) {
            out += text.at(i);
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        i = end;
    }
    return out;
}

PageText extractText(QStringView html, qsizetype mostText)
{
    PageText page;
    TextOut body(mostText);
    const qsizetype size = html.size();
    qsizetype at = 0;
    qsizetype titleStart = -1;
    qsizetype headingStart = -1;
    while (at < size && !body.full()) {
        const qsizetype open = html.indexOf(QLatin1Char('<'), at);
        const qsizetype textEnd = open < 0 ? size : open;
        if (textEnd > at && titleStart < 0)
            body.add(decodeEntities(html.mid(at, textEnd - at)));
        if (open < 0)
            break;
        at = open + 1;
        if (html.mid(at, 3) == QLatin1String("!--")) {
            const qsizetype close = html.indexOf(QLatin1String("-->"), at + 3);
            at = close < 0 ? size : close + 3;
            continue;
        }
        const bool endTag = at < size && html.at(at) == QLatin1Char('/');
        const qsizetype nameStart = endTag ? at + 1 : at;
        // A tag's name starts with a letter; "2<3" is text.
        qsizetype nameEnd = nameStart;
        if (nameEnd < size && html.at(nameEnd).isLetter())
            while (nameEnd < size && html.at(nameEnd).isLetterOrNumber())
                ++nameEnd;
        if (nameEnd == nameStart && html.mid(at, 1) != QLatin1String("!") && html.mid(at, 1) != QLatin1String("?")) {
            // A '<' that starts no tag is text, as the browser shows it.
            if (titleStart < 0)
                body.add(QStringLiteral("<"));
            continue;
        }
        const qsizetype close = html.indexOf(QLatin1Char('>'), nameEnd);
        const QStringView name = html.mid(nameStart, nameEnd - nameStart);
        at = close < 0 ? size : close + 1;
        if (!endTag && (name.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0 ||
                        name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0)) {
            // Their content is never text, whatever it holds, up to their own end tag.
            const QString end = QStringLiteral("</") + name.toString();
            const qsizetype stop = html.indexOf(end, at, Qt::CaseInsensitive);
            at = stop < 0 ? size : stop;
            continue;
        }
        if (name.compare(QLatin1String("title"), Qt::CaseInsensitive) == 0) {
            if (!endTag && page.title.isEmpty() && titleStart < 0) {
                titleStart = at;
            } else if (endTag && titleStart >= 0) {
                TextOut title(1024);
                title.add(decodeEntities(html.mid(titleStart, open - titleStart)));
                page.title = title.take();
                titleStart = -1;
            }
            continue;
        }
        if (name.compare(QLatin1String("body"), Qt::CaseInsensitive) == 0)
            titleStart = -1; // a title left open ends where the body begins
        const bool heading = name.size() == 2 && (name.at(0) == QLatin1Char('h') || name.at(0) == QLatin1Char('H')) &&
                             name.at(1) >= QLatin1Char('1') && name.at(1) <= QLatin1Char('6');
        if (heading) {
            if (endTag && headingStart >= 0) {
                if (body.size() > headingStart)
                    page.headings.append({headingStart, body.size()});
                headingStart = -1;
            }
            body.newLine();
            if (!endTag)
                headingStart = body.size();
            continue;
        }
        if (name.compare(QLatin1String("td"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("th"), Qt::CaseInsensitive) == 0)
            body.blank();
        else if (endsLine(name))
            body.newLine();
        else if (name.compare(QLatin1String("img"), Qt::CaseInsensitive) == 0)
            body.blank();
    }
    page.cut = body.cut();
    page.text = body.take();
    return page;
}

} // namespace helpviewer
