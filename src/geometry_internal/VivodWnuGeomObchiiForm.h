// Internal cylindrical gears, general calculation: the result window with the example's results and
// the report "WnuGeomPoverkaObch.txt".
#pragma once

#include "app/ResultWindow.h"

#include <memory>

namespace Ui {
class TformVivodWnuGeomObchii;
}

class TformVivodWnuGeomObchii : public app::ReportWindow
{
    Q_OBJECT
public:
    explicit TformVivodWnuGeomObchii(QMdiArea *frame);
    ~TformVivodWnuGeomObchii() override;

    QString reportFileName() const override;
    QStringList reportLines() const override;

private:
    std::unique_ptr<Ui::TformVivodWnuGeomObchii> ui;
};
