/*
 * Builds a QFileDialog for saving or opening, runs it modally and converts the choice to a
 * StorageFile. Both pickers share NameFilter for the type list and Chosen for the result.
 */
#include "platform/qt/QtFilePicker.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace Platform::QtUi
{

namespace
{

std::optional<StorageFile> Chosen(QFileDialog& dialog)
{
    // exec blocks the caller but keeps handling events in a nested loop until the dialog closes;
    // cancelling gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // encodeName yields the bytes the file system uses, so names outside ASCII reach the path
    // intact.
    return StorageFile(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}

} // namespace

// Each extension brings its own dot: "Presets" with ".a" and ".b" gives "Presets (*.a *.b)".
QString QtFilePicker::NameFilter(const std::string& name, const std::vector<std::string>& extensions)
{
    QStringList patterns;
    for (const std::string& extension : extensions)
        patterns.append(QLatin1Char('*') + QString::fromStdString(extension));
    // Both places are filled in one pass, so a "%2" inside the name stays plain text.
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(name), patterns.join(QLatin1Char(' ')));
}

std::optional<StorageFile> QtFilePicker::PickSaveFile(const std::string& defaultExtension,
                                                      const std::vector<FileTypeChoice>& choices)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile also accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    QString suffix = QString::fromStdString(defaultExtension);
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    QStringList filters;
    for (const FileTypeChoice& choice : choices)
        filters.append(NameFilter(choice.name, choice.extensions));
    dialog.setNameFilters(filters);
    return Chosen(dialog);
}

std::optional<StorageFile> QtFilePicker::PickOpenFile(const std::vector<std::string>& extensions)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(NameFilter("Presets", extensions));
    return Chosen(dialog);
}

} // namespace Platform::QtUi
