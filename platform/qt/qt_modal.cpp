#include "platform/qt/qt_modal.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/display_text.h"
#include "platform/qt/file_filter.h"
#include "platform/qt/qt_text.h"
#include "platform/translate.h"

namespace curvefit {

namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text) {
    std::unique_ptr<QMessageBox> box = MakeMessageBox(icon, caption, text);
    box->exec();
}

// The extension of each entry's first pattern: "png" for "...|*.png", empty
// for an entry without one ("*").
QStringList Suffixes(const std::string& filter) {
    QStringList suffixes;
    const QStringList parts = ToQString(filter).split(u'|');
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        const QString pattern = parts[i].split(u';').front().trimmed();
        const qsizetype dot = pattern.lastIndexOf(u'.');
        const bool plain = dot >= 0 && !pattern.mid(dot).contains(u'*') && !pattern.mid(dot).contains(u'?');
        suffixes << (plain ? pattern.mid(dot + 1) : QString());
    }
    return suffixes;
}

std::optional<std::string> RunFileDialog(QFileDialog::AcceptMode mode, const std::string& filter,
                                         const std::string& suggestedName = std::string()) {
    QFileDialog dialog;
    dialog.setAcceptMode(mode);
    // The chosen name need not exist: opening it is the command's business,
    // and a name that cannot be opened gets the command's own error.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Every filter is a constant marked in the context "FileDialog".
    const std::string shownFilter = Translate("FileDialog", filter);
    dialog.setNameFilters(QtNameFilters(shownFilter));
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an ending gets the chosen entry's, and a name
        // ending as another entry does takes the chosen entry's ending.
        const QStringList suffixes = Suffixes(shownFilter);
        const QStringList names = dialog.nameFilters();
        if (!suffixes.isEmpty()) dialog.setDefaultSuffix(suffixes.front());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
            const qsizetype entry = names.indexOf(chosen);
            if (entry < 0 || entry >= suffixes.size() || suffixes[entry].isEmpty()) return;
            dialog.setDefaultSuffix(suffixes[entry]);
            const QStringList files = dialog.selectedFiles();
            if (files.size() != 1) return;
            const QFileInfo file(files.front());
            if (file.suffix() != suffixes[entry] && suffixes.contains(file.suffix(), Qt::CaseInsensitive))
                dialog.selectFile(file.completeBaseName() + u'.' + suffixes[entry]);
        });
        if (!suggestedName.empty()) dialog.selectFile(ToQString(suggestedName));
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    // The name as the file system knows it (the locale's 8-bit encoding).
    return QFile::encodeName(QFileInfo(files.front()).absoluteFilePath()).toStdString();
}

}  // namespace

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
    return RunFileDialog(QFileDialog::AcceptOpen, filter);
}

std::optional<std::string> QtModal::SaveFile(const std::string& filter,
                                             const std::string& suggestedName) {
    return RunFileDialog(QFileDialog::AcceptSave, filter, suggestedName);
}

}  // namespace curvefit
