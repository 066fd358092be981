#include "Accessibility.h"

#include <QComboBox>
#include <QLineEdit>

namespace platform {

void nameComboBoxEdits(QWidget *form)
{
    for (QComboBox *box : form->findChildren<QComboBox *>())
        if (QLineEdit *edit = box->lineEdit(); edit && edit->accessibleName().isEmpty())
            edit->setAccessibleName(box->accessibleName());
}

} // namespace platform
