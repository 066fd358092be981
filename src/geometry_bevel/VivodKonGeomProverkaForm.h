// Bevel gears: the result window with the example's results and the report "KonGeomPoverka.txt".
#pragma once

#include "app/ResultWindow.h"

#include <memory>

namespace Ui {
class TformVivodKonGeomProverka;
}

class TformVivodKonGeomProverka : public app::ReportWindow
{
    Q_OBJECT
public:
    explicit TformVivodKonGeomProverka(QMdiArea *frame);
    ~TformVivodKonGeomProverka() override;

    QString reportFileName() const override;
    QStringList reportLines() const override;

private:
    std::unique_ptr<Ui::TformVivodKonGeomProverka> ui;
};
