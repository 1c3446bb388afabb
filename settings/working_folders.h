// The rules of the working-folders dialog without its window: the four
// folder texts taken from the settings, the default of each field, and the
// confirmation that stores them and tells whether the main window must
// reload what lives in the archive folder.
#pragma once

#include <QString>

namespace bralvo {

// The four folder texts as the dialog's fields hold them.
struct rCampiCartelle {
    QString Archivi;
    QString Pdf;
    QString Dxf;
    QString Export;
};

// The fields from the folders in force, as stored.
rCampiCartelle CampiCartelle();
// A stored folder as the dialog shows it: with this platform's separator
// (the backslashes of files written elsewhere shown as "/").
QString CartellaMostrata(const QString& memorizzata);
rCampiCartelle CampiMostrati(const rCampiCartelle& memorizzati);
// A shown field back to its stored text: the stored one while the user left
// it as shown, so an untouched folder keeps its file's spelling; what the
// user typed otherwise.
QString CartellaDaMemorizzare(const QString& mostrata, const QString& memorizzata);
rCampiCartelle CampiDaMemorizzare(const rCampiCartelle& mostrati, const rCampiCartelle& memorizzati);
// True when the archive, PDF or DXF text differs, by exact text: the export
// folder holds nothing the main window reloads.
bool CartelleCambiate(const rCampiCartelle& prima, const rCampiCartelle& dopo);
// The default of the archive field.
QString ArchivioPredefinito();
// The default of the PDF, DXF or export field (`sotto` = "Pdf", "Dxf",
// "Export") for the archive text: its subfolder when it exists, else the
// archive folder itself, relative to the data folder when it lies under it.
QString CartellaPredefinita(const QString& archivio, const QString& sotto);
// "OK": the texts replace the folders as typed and "DirLavoro.DAT" is
// written at once (the export folder reaches its file at close); the photo
// and history folders follow the archive folder and are created when
// missing. A file that cannot be written is reported by name; the folders
// stay in force for this run. A move of the archive folder takes the users
// file and the access log along (the archive folder stays as it was when
// they cannot follow) and says that the work kept in the old folder stays
// there. While the access control is on, a user other than the
// administrator keeps the archive folder as it was, told why, and the users
// file where it is; his other three folders are stored. True when the
// archive, PDF or DXF changed.
bool ConfermaCartelle(const rCampiCartelle& campi);

} // namespace bralvo
