#include "HelpBrowser.h"

#include "HelpBook.h"

#include <QTextDocument>

namespace helpviewer {

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    // Links are followed by the window, which knows which of them leave the file.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    if (!m_book || name.scheme() != pageScheme())
        return {};
    switch (type) {
    case QTextDocument::HtmlResource:
        return m_book->page(name);
    case QTextDocument::StyleSheetResource:
        return m_book->text(name);
    default: {
        const QByteArray data = m_book->data(name);
        return data.isEmpty() ? QVariant() : QVariant(data);
    }
    }
}

} // namespace helpviewer
