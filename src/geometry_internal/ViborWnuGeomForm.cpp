#include "ViborWnuGeomForm.h"

#include "HelpPages.h"
#include "VvodWnuGeomObchiiForm.h"
#include "VvodWnuGeomStandartForm.h"
#include "platform/Application.h"
#include "ui_ViborWnuGeomForm.h"

TformViborWnuGeom *formViborWnuGeom = nullptr;

TformViborWnuGeom::TformViborWnuGeom(QWidget *mainWindow)
    : platform::Dialog(mainWindow, platform::Border::Single, platform::Position::ScreenCenter),
      ui(std::make_unique<Ui::TformViborWnuGeom>())
{
    ui->setupUi(this);
    platform::connectHandler(ui->btnWnuGeomStand, &QPushButton::clicked, this, [this] { btnWnuGeomStandClick(); });
    platform::connectHandler(ui->btnWnuGeomObchii, &QPushButton::clicked, this, [this] { btnWnuGeomObchiiClick(); });
    platform::connectHandler(ui->btnVixodfrmWnuGeom, &QPushButton::clicked, this,
                             [this] { btnVixodfrmWnuGeomClick(); });
    // No "Помощь" here: F1 opens the page of the calculation whose button has the focus, else the
    // standard calculation's.
    app::openHelpOnF1(this, [this] {
        return ui->btnWnuGeomObchii->hasFocus() ? geometry_internal::kHelpGeneral : geometry_internal::kHelpStandard;
    });
}

TformViborWnuGeom::~TformViborWnuGeom() = default;

// The dialog keeps nothing between openings, not even where the focus was: every opening starts on
// "Выход", the first of the tab order. (The form creates "Выход" before the other two buttons: Qt 6.4
// cannot move a widget in the tab order behind the last one created.)
void TformViborWnuGeom::showEvent(QShowEvent *event)
{
    platform::Dialog::showEvent(event);
    ui->btnVixodfrmWnuGeom->setFocus(Qt::OtherFocusReason);
}

void TformViborWnuGeom::btnWnuGeomStandClick()
{
    leadTo(formVvodWnuGeomStandart);
}

void TformViborWnuGeom::btnWnuGeomObchiiClick()
{
    leadTo(formVvodWnuGeomObchii);
}

void TformViborWnuGeom::btnVixodfrmWnuGeomClick()
{
    close();
}
