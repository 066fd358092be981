#include "Fonts.h"

#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

const char *const kProperty = "pixelFont";

} // namespace

QFont pixelFont(const QString &description, const QFont &base)
{
    QFont font = base;
    QStringList family;
    for (const QString &word : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("bold")) {
            font.setBold(true);
        } else if (word.endsWith(QLatin1String("px")) && word.size() > 2) {
            bool ok = false;
            const int pixels = word.chopped(2).toInt(&ok);
            if (ok && pixels > 0)
                font.setPixelSize(pixels);
            else
                family << word;
        } else {
            family << word;
        }
    }
    if (!family.isEmpty())
        font.setFamily(family.join(QLatin1Char(' ')));
    return font;
}

void applyPixelFonts(QWidget *form)
{
    const QVariant own = form->property(kProperty);
    if (own.isValid())
        form->setFont(pixelFont(own.toString(), form->font()));
    const QFont formFont = form->font();
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const QVariant description = w->property(kProperty);
        if (description.isValid())
            w->setFont(pixelFont(description.toString(), formFont));
    }
}

} // namespace platform
