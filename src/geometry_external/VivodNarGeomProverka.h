// External cylindrical gears, check calculation: the result window with the example's results and
// the report "NarGeomPoverka.txt".
#pragma once

#include "app/ResultWindow.h"

#include <memory>

namespace Ui {
class TformVivodNarGeomProverka;
}

class TformVivodNarGeomProverka : public app::ReportWindow
{
    Q_OBJECT
public:
    explicit TformVivodNarGeomProverka(QMdiArea *frame);
    ~TformVivodNarGeomProverka() override;

    QString reportFileName() const override;
    QStringList reportLines() const override;

private:
    std::unique_ptr<Ui::TformVivodNarGeomProverka> ui;
};
