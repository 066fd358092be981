// Bevel gears: the input dialog with the worked example, shown straight from the menu. Its radio
// group keeps the user's choice for the run; nothing reads it.
#pragma once

#include "app/InputDialog.h"

#include <memory>

namespace Ui {
class TformVvodKonGeomProverka;
}

class TformVvodKonGeomProverka : public app::InputDialog
{
    Q_OBJECT
public:
    explicit TformVvodKonGeomProverka(QMdiArea *frame);
    ~TformVvodKonGeomProverka() override;

private:
    void VvodClick();

    std::unique_ptr<Ui::TformVvodKonGeomProverka> ui;
};

extern TformVvodKonGeomProverka *formVvodKonGeomProverka;
