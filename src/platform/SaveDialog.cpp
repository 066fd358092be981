#include "SaveDialog.h"

#include "testing/DialogAnswers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace platform {
namespace {

testing::SaveDialogAnswer &saveAnswer()
{
    static testing::SaveDialogAnswer answer;
    return answer;
}

// The file dialog's details as the rest of the program speaks: Qt's file model gives folders as
// "Folder", sizes as "KiB" and dates in the system's language whatever translation is loaded.
class RussianFileDetails : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files || role != Qt::DisplayRole || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        switch (index.column()) {
        case 1: {
            if (files->isDir(source))
                return QString();
            const qint64 size = files->size(source);
            return size < 1024 ? QStringLiteral("%1 байт").arg(size)
                               : russian.formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat);
        }
        case 2:
            return files->isDir(source) ? QStringLiteral("Папка") : QIdentityProxyModel::data(index, role);
        default:
            return russian.toString(files->lastModified(source), QLocale::ShortFormat);
        }
    }
};

} // namespace

void testing::answerSaveDialog(SaveDialogAnswer answer)
{
    saveAnswer() = std::move(answer);
}

QString SaveDialog::qtNameFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QStringList patterns;
    for (const QString &p : filter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (const QString &variant : {p, p.toLower(), p.toUpper()})
            if (!patterns.contains(variant))
                patterns << variant;
    }
    // The file dialog takes the last bracket as the patterns and, with the details hidden, shows
    // the rest: the description as it was given.
    return QStringLiteral("%1 (%2)").arg(filter.left(bar), patterns.join(QLatin1Char(' ')));
}

bool SaveDialog::execute(QWidget *parent)
{
    QString chosen;
    if (saveAnswer()) {
        const std::optional<QString> answer = saveAnswer()(*this);
        if (!answer)
            return false;
        chosen = *answer;
    } else {
        QFileDialog dialog(parent, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails |
                          QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(qtNameFilter(filter));
        dialog.setProxyModel(new RussianFileDetails(&dialog));
        if (!fileName.isEmpty())
            dialog.selectFile(fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        chosen = dialog.selectedFiles().constFirst();
    }
    if (!defaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty() && !chosen.endsWith(QLatin1Char('.')))
        chosen += QLatin1Char('.') + defaultExt;
    fileName = chosen;
    return true;
}

} // namespace platform
