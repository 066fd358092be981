// An input dialog of the tests' own, reduced to what the dialog frame gives every input dialog: an
// edit, "Рассчитать" (counting its clicks) and "Помощь" on the given topic.
#pragma once

#include "app/InputDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace testsupport {

class SmallInputDialog : public app::InputDialog
{
public:
    SmallInputDialog(QMdiArea *frame, app::HelpTopic topic)
        : app::InputDialog(frame, platform::Border::ToolWindow, platform::Position::MainWindowCenter, topic)
    {
        setObjectName(QStringLiteral("SmallInput"));
        setProperty("pixelFont", QStringLiteral("11px MS Sans Serif"));
        resize(200, 100);
        edit = new QLineEdit(this);
        edit->setGeometry(8, 8, 100, 21);
        Vvod = new QPushButton(QStringLiteral("Рассчитать"), this);
        Vvod->setObjectName(QStringLiteral("Vvod"));
        Vvod->setProperty("pixelFont", QStringLiteral("bold 13px"));
        Vvod->setGeometry(8, 60, 100, 30);
        btnHelp = new QPushButton(QStringLiteral("Помощь"), this);
        btnHelp->setObjectName(QStringLiteral("btnHelp"));
        btnHelp->setGeometry(113, 63, 79, 25);
        setBaseWidgets(
            Vvod, [this] { VvodClick(); }, btnHelp);
    }
    void VvodClick()
    {
        ++calculations;
        if (onCalculate)
            onCalculate();
    }

    QLineEdit *edit;
    QPushButton *Vvod;
    QPushButton *btnHelp;
    int calculations = 0;
    std::function<void()> onCalculate;
};

} // namespace testsupport
