#include "ViewTabForm.h"

#include "BuiltInTables.h"
#include "TableFile.h"
#include "TablePrinter.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/ProgramDir.h"
#include "ui_ViewTabForm.h"

namespace {

// The window's size is given with its frame; the form is what the frame leaves of it.
constexpr QSize kOuterSize(780, 494);

void loadTable(drawing_tables::TableMemo *memo, const QString &fileName)
{
    memo->clear();
    memo->setLines(drawing_tables::readTableFile(platform::programDir() + fileName));
}

} // namespace

TformChertTabScr::TformChertTabScr(QMdiArea *frame, app::HelpTopic helpTopic)
    : app::ResultWindow(frame, app::Placement::MainWindowCenter), ui(std::make_unique<Ui::TformChertTabScr>())
{
    ui->setupUi(content());
    ui->Memo1->setLines(drawing_tables::builtInPinionTable());
    ui->Memo2->setLines(drawing_tables::builtInWheelTable());
    platform::connectHandler(ui->BitBtn1, &QAbstractButton::clicked, this, [this] { BitBtn1Click(); });
    app::openHelpOnF1(this, [helpTopic] { return helpTopic; });

    content()->setFixedSize(content()->size());
    adjustSize();
    content()->setFixedSize(kOuterSize - (size() - content()->size()));
    open();
}

TformChertTabScr::~TformChertTabScr() = default;

void TformChertTabScr::BitBtn1Click()
{
    PrintStrings(ui->Memo1->lines(), m_pinionFile);
    PrintStrings(ui->Memo2->lines(), m_wheelFile);
}

void TformChertTabScr::PrintStrings(const QStringList &lines, const QString &tableFile)
{
    try {
        drawing_tables::printPlainText(lines, tableFile);
    } catch (const platform::Error &) {
        drawing_tables::showTextPrintError();
    }
}

TformChertTabScr *PutTablesToScreen(QMdiArea *frame, const QString &pinionFile, const QString &wheelFile,
                                    app::HelpTopic helpTopic)
{
    auto *window = new TformChertTabScr(frame, helpTopic);
    window->m_pinionFile = pinionFile;
    window->m_wheelFile = wheelFile;
    loadTable(window->ui->Memo1, pinionFile);
    loadTable(window->ui->Memo2, wheelFile);
    window->activate();
    // The memos keep Tab for a tab character and are no tab stops: the window starts on its one tab
    // stop, as a keyboard user would otherwise be held in a memo.
    window->ui->BitBtn1->setFocus(Qt::OtherFocusReason);
    return window;
}
