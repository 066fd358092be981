// The About box: the program's name and version.
#pragma once

#include "platform/Dialog.h"

#include <memory>

namespace Ui {
class TformAbout;
}

class TformAbout : public platform::Dialog
{
    Q_OBJECT
public:
    explicit TformAbout(QWidget *mainWindow);
    ~TformAbout() override;

private:
    void Button1Click();

    std::unique_ptr<Ui::TformAbout> ui;
};

extern TformAbout *formAbout;
