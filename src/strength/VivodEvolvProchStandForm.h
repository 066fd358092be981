// Strength of involute gears: the one result window of both calculations, with the example's
// results and the report "ProchStd.txt".
#pragma once

#include "app/ResultWindow.h"

#include <memory>

namespace Ui {
class TformVivodProchStand;
}

class TformVivodProchStand : public app::ReportWindow
{
    Q_OBJECT
public:
    explicit TformVivodProchStand(QMdiArea *frame);
    ~TformVivodProchStand() override;

    QString reportFileName() const override;
    QStringList reportLines() const override;

private:
    std::unique_ptr<Ui::TformVivodProchStand> ui;
};
