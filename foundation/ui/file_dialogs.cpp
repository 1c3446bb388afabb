// The platform's file and colour dialogs and the desktop's document opening.
#include "foundation/ui/file_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

namespace bralvo {

namespace {

// Qt's file model writes sizes and dates in the system's locale, whatever the
// program's language: "2 Jan 2026" and "4.88 KiB" beside Italian captions.
// They are written again here in the locale in force, the program's.
class ColonneNellaLingua : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int ruolo) const override
    {
        const QVariant originale = QIdentityProxyModel::data(indice, ruolo);
        const auto* modello = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (ruolo != Qt::DisplayRole || !modello || originale.toString().isEmpty())
            return originale;
        const QModelIndex sorgente = mapToSource(indice);
        switch (indice.column()) {
        case kColonnaDimensione: return QLocale().formattedDataSize(modello->size(sorgente));
        case kColonnaData: return QLocale().toString(modello->lastModified(sorgente), QLocale::ShortFormat);
        default: return originale;
        }
    }

private:
    // The columns of QFileSystemModel.
    static constexpr int kColonnaDimensione = 1;
    static constexpr int kColonnaData = 3;
};

} // namespace

void fitFileDialogToLanguage(QFileDialog& dialog)
{
    // Only Qt's own window has these views; a desktop's window speaks the
    // desktop's language.
    auto* vista = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vista)
        return;
    dialog.setProxyModel(new ColonneNellaLingua(&dialog));
    // The column titles of the detail view in the language in force can be
    // longer than Qt's English widths ("Dimensione" for "Size"), and so can
    // the type of a file ("Verzeichnis" for "Folder").
    const auto allarga = [vista] {
        QHeaderView* testata = vista->header();
        for (int i = 1; i < testata->count(); ++i) {
            const int prima = testata->sectionSize(i);
            vista->resizeColumnToContents(i);
            testata->resizeSection(i, std::max({prima, testata->sectionSize(i), testata->sectionSizeHint(i)}));
        }
    };
    allarga();
    if (auto* modello = dialog.findChild<QFileSystemModel*>())
        QObject::connect(modello, &QFileSystemModel::directoryLoaded, vista, allarga);
    // The places on the left ("Computer", the home folder) read whole rather
    // than cut to "Com...", up to a third of the window's usual width.
    if (auto* luoghi = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        const int serve = luoghi->sizeHintForColumn(0) + 2 * luoghi->frameWidth() + luoghi->spacing() + 8;
        luoghi->setMinimumWidth(std::min(serve, 260));
    }
}

std::unique_ptr<QFileDialog> prepareFileDialog(QWidget* parent, bool save, const QString& title,
                                               const QString& folder, const QString& fileName,
                                               const QString& filter)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, folder, filter);
    fitFileDialogToLanguage(*dialog);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, save);
    if (!fileName.isEmpty())
        dialog->selectFile(fileName);
    return dialog;
}


QString runFileDialog(bool save, const QString& title, const QString& folder, const QString& fileName,
                      const QString& filter)
{
    const auto dialog = prepareFileDialog(QApplication::activeWindow(), save, title, folder, fileName, filter);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

QColor toQColor(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

int fromQColor(const QColor& color) { return color.red() | color.green() << 8 | color.blue() << 16; }

int runColorDialog(int color)
{
    QColorDialog dialog(toQColor(color), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    const QColor chosen = dialog.selectedColor();
    return chosen.isValid() ? fromQColor(chosen) : -2;
}

bool runFontDialog(FontScelto& font)
{
    QFont iniziale(font.Nome.isEmpty() ? QStringLiteral("Arial") : font.Nome, std::max(1, font.Punti));
    iniziale.setBold(font.Stile & 1);
    iniziale.setItalic(font.Stile & 2);
    iniziale.setUnderline(font.Stile & 4);
    iniziale.setStrikeOut(font.Stile & 8);
    bool ok = false;
    const QFont scelto = QFontDialog::getFont(&ok, iniziale, QApplication::activeWindow());
    if (!ok)
        return false;
    font.Nome = scelto.family();
    font.Punti = scelto.pointSize() > 0 ? scelto.pointSize() : font.Punti;
    font.Stile = (scelto.bold() ? 1 : 0) | (scelto.italic() ? 2 : 0) | (scelto.underline() ? 4 : 0) |
                 (scelto.strikeOut() ? 8 : 0);
    return true;
}

bool openWithAssociatedProgram(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

} // namespace bralvo
