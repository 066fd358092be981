#include "VivodNarGeomProektForm.h"

#include "HelpPages.h"
#include "ui_VivodNarGeomProektForm.h"

TformVivodNarGeomProekt::TformVivodNarGeomProekt(QMdiArea *frame)
    : app::ResultWindow(frame, app::Placement::Default), ui(std::make_unique<Ui::TformVivodNarGeomProekt>())
{
    ui->setupUi(content());
    // No "Помощь" here: F1 opens the page of the dialog it came from.
    app::openHelpOnF1(this, [] { return geometry_external::kHelpDesign; });
    open();
}

TformVivodNarGeomProekt::~TformVivodNarGeomProekt() = default;

QList<QWidget *> TformVivodNarGeomProekt::angleRow() const
{
    return {ui->lblBeta, ui->BGrad, ui->Lbl_grad, ui->Bmin, ui->Lbl_min, ui->BSec, ui->Lbl_sec};
}

void TformVivodNarGeomProekt::showResult(const QString &modul, const QString &z1, const QString &z2, const QString &aw)
{
    ui->BModul->setText(modul);
    ui->Bz1->setText(z1);
    ui->Bz2->setText(z2);
    ui->Baw->setText(aw);
}

void TformVivodNarGeomProekt::showHelixAngle(const QString &grad, const QString &min, const QString &sec)
{
    ui->lblx1x2->hide();
    ui->Bx1x2->hide();
    // The angle row takes row 3: the labels the top of lblx1x2, the edits the top of Bx1x2; only the
    // row's own label moves left as well.
    const int labelTop = ui->lblx1x2->y();
    const int editTop = ui->Bx1x2->y();
    ui->lblBeta->move(ui->lblx1x2->x(), labelTop);
    for (QWidget *label : {ui->Lbl_grad, ui->Lbl_min, ui->Lbl_sec})
        label->move(label->x(), labelTop);
    for (QWidget *edit : {ui->BGrad, ui->Bmin, ui->BSec})
        edit->move(edit->x(), editTop);
    for (QWidget *w : angleRow())
        w->show();
    ui->BGrad->setText(grad);
    ui->Bmin->setText(min);
    ui->BSec->setText(sec);
}

void TformVivodNarGeomProekt::showCorrectionSum(const QString &x1x2)
{
    for (QWidget *w : angleRow())
        w->hide();
    ui->lblx1x2->show();
    ui->Bx1x2->show();
    ui->Bx1x2->setText(x1x2);
}
