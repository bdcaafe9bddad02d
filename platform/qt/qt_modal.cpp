#include "platform/qt/qt_modal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/display_text.h"
#include "platform/save_name.h"
#include "platform/qt/file_filter.h"
#include "platform/qt/qt_text.h"
#include "platform/translate.h"

namespace curvefit {

namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text) {
    std::unique_ptr<QMessageBox> box = MakeMessageBox(icon, caption, text);
    box->exec();
}

std::optional<std::string> RunFileDialog(QFileDialog::AcceptMode mode, const std::string& filter,
                                         DialogFolder& folder, const std::string& suggestedName = std::string()) {
    QFileDialog dialog;
    dialog.setAcceptMode(mode);
    // The chosen name need not exist: opening it is the command's business,
    // and a name that cannot be opened gets the command's own error.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Every filter is a constant marked in the context "FileDialog".
    const std::string shownFilter = Translate("FileDialog", filter);
    if (!folder.Start().empty()) dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(folder.Start())));
    if (mode == QFileDialog::AcceptSave)
        PrepareSaveDialog(dialog, shownFilter, suggestedName);
    else
        dialog.setNameFilters(QtNameFilters(shownFilter));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    std::optional<std::string> chosen;
    if (mode == QFileDialog::AcceptSave) {
        chosen = SaveDialogAnswer(dialog, shownFilter);
        // An ending added here ("run.2024" as PDF) names a file the dialog
        // did not ask about.
        const QString added = QFile::decodeName(QByteArray::fromStdString(*chosen));
        const QStringList typed = dialog.selectedFiles();
        if (!typed.isEmpty() && QFileInfo(typed.front()).absoluteFilePath() != added && QFileInfo::exists(added) &&
            QMessageBox::question(nullptr, dialog.windowTitle(),
                                  QCoreApplication::translate("FileDialog", "%1 already exists.\nDo you want to replace it?")
                                      .arg(QFileInfo(added).fileName())) != QMessageBox::Yes)
            return std::nullopt;
    } else if (const QStringList files = dialog.selectedFiles(); !files.isEmpty()) {
        // The name as the file system knows it (the locale's 8-bit encoding).
        chosen = QFile::encodeName(QFileInfo(files.front()).absoluteFilePath()).toStdString();
    }
    if (chosen) folder.Note(*chosen);
    return chosen;
}

}  // namespace

namespace {

// The entry of the name filter the dialog reports chosen: as set, or with
// its patterns left off (HideNameFilterDetails shows it so).
qsizetype EntryOf(const QStringList& names, const QString& chosen) {
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] == chosen || names[i].startsWith(chosen + QStringLiteral(" ("))) return i;
    return -1;
}

}  // namespace

void PrepareSaveDialog(QFileDialog& dialog, const std::string& filter, const std::string& suggestedName) {
    const std::vector<std::string> endings = FilterEndings(filter);
    dialog.setNameFilters(QtSaveNameFilters(filter));
    const QStringList names = dialog.nameFilters();
    // A name typed without an ending gets the chosen type's, so the dialog
    // asks before replacing the very file that is written.
    if (!endings.empty()) dialog.setDefaultSuffix(ToQString(endings.front()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, names, endings](const QString& chosen) {
        const qsizetype entry = EntryOf(names, chosen);
        if (entry < 0 || static_cast<std::size_t>(entry) >= endings.size()) return;
        const auto type = static_cast<std::size_t>(entry);
        dialog.setDefaultSuffix(ToQString(endings[type]));
        const QStringList files = dialog.selectedFiles();
        if (files.size() != 1) return;
        const std::string name = FromQString(QFileInfo(files.front()).fileName());
        const std::string renamed = NameForChosenType(endings, type, name);
        if (renamed != name) dialog.selectFile(ToQString(renamed));
    });
    if (!suggestedName.empty()) dialog.selectFile(ToQString(suggestedName));
}

std::string SaveDialogAnswer(const QFileDialog& dialog, const std::string& filter) {
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::string();
    const qsizetype entry = EntryOf(dialog.nameFilters(), dialog.selectedNameFilter());
    // The name as the file system knows it (the locale's 8-bit encoding).
    const std::string typed = QFile::encodeName(QFileInfo(files.front()).absoluteFilePath()).toStdString();
    return SavedName(FilterEndings(filter), entry < 0 ? 0 : static_cast<std::size_t>(entry), typed);
}

std::string ExecutableFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, const std::string& caption,
                                            const std::string& text) {
    // A text from outside (a line of a points file) may hold bytes a box
    // cannot show: they are shown as \xHH.
    auto box = std::make_unique<QMessageBox>(icon, ToQString(caption), ToQString(EscapeControlCharacters(text)),
                                             QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    // No parent and no place of its own: the dialog centres itself on the
    // screen when shown.
    return box;
}

QtModal::QtModal(std::string title, std::string executableName)
    : Title(std::move(title)), ExecutableName(std::move(executableName)) {}

void QtModal::ShowMessage(const std::string& text) { ShowBox(QMessageBox::NoIcon, Title, text); }

void QtModal::ShowError(const std::string& text) { ShowBox(QMessageBox::Critical, Title, text); }

void QtModal::ShowMathError(const std::string& text) {
    ShowBox(QMessageBox::Critical, ExecutableName, text);
}

std::optional<std::string> QtModal::OpenFile(const std::string& filter) {
    return RunFileDialog(QFileDialog::AcceptOpen, filter, Folder);
}

std::optional<std::string> QtModal::SaveFile(const std::string& filter,
                                             const std::string& suggestedName) {
    return RunFileDialog(QFileDialog::AcceptSave, filter, Folder, suggestedName);
}

}  // namespace curvefit
