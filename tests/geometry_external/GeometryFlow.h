// Driving the external gear geometry the way a user does: the menu entry, the choice dialog, the input
// dialog, each answered from inside its own modal loop.
#pragma once

#include "ModalAnswer.h"
#include "app/Menu_red.h"
#include "geometry_external/ViborNarGeom.h"
#include "geometry_external/VivodNarGeomProverka.h"
#include "geometry_external/VvodNarGeomProverka.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace testsupport {

inline void clickIn(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QPushButton *>(QString::fromLatin1(button));
    if (!b)
        qFatal("no button %s", button);
    b->click();
}

// Menu "Геометрия" → "Цилиндрические передачи внешнего зацепления" → `choice` → `inInput` on the input
// dialog reached (when the choice leads to one).
inline void runExternalGeometry(const char *choice, std::function<void(QDialog *)> inInput = {})
{
    answerModal<TformViborNarGeom>([choice, inInput](TformViborNarGeom *dialog) {
        if (inInput)
            answerModalWidget([](QWidget *w) { return w != formViborNarGeom; },
                              [inInput](QWidget *w) { inInput(qobject_cast<QDialog *>(w)); });
        clickIn(dialog, choice);
    });
    Main_Menu->entry("Geom_Nar")->trigger();
}

// The check calculation's "Рассчитать"; the new result window.
inline TformVivodNarGeomProverka *runCheckCalculation()
{
    const int before = int(Main_Menu->mdiArea()->subWindowList().size());
    runExternalGeometry("ButtonNarGeomProverka", [](QDialog *input) { clickIn(input, "Vvod"); });
    const QList<QMdiSubWindow *> windows = Main_Menu->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    if (windows.size() != before + 1)
        return nullptr;
    return qobject_cast<TformVivodNarGeomProverka *>(windows.last());
}

} // namespace testsupport
