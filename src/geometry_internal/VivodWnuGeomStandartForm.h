// Internal cylindrical gears, standard calculation with a shaper cutter: the result window with the
// example's results and the report "WnuGeomPoverkaStd.txt". The shaper cutter's four edits are the one
// place of any result window that takes typing; the report is written before the user can type.
#pragma once

#include "app/ResultWindow.h"

#include <memory>

namespace Ui {
class TformVivodWnuGeomStandart;
}

class TformVivodWnuGeomStandart : public app::ReportWindow
{
    Q_OBJECT
public:
    explicit TformVivodWnuGeomStandart(QMdiArea *frame);
    ~TformVivodWnuGeomStandart() override;

    QString reportFileName() const override;
    QStringList reportLines() const override;

private:
    std::unique_ptr<Ui::TformVivodWnuGeomStandart> ui;
};
