#include "Accessibility.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace platform {

void completeAccessibleNames(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>())
        if (label->buddy() && label->accessibleName().isEmpty()) {
            QString caption = label->text().simplified();
            if (caption.endsWith(QLatin1Char('=')))
                caption = caption.chopped(1).trimmed();
            label->setAccessibleName(caption);
        }
    for (QComboBox *box : form->findChildren<QComboBox *>())
        if (QLineEdit *edit = box->lineEdit(); edit && edit->accessibleName().isEmpty())
            edit->setAccessibleName(box->accessibleName());
}

} // namespace platform
