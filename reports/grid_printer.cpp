// The grid printer and its report slots.
#include "reports/grid_printer.h"

#include "foundation/file_system.h"
#include "foundation/links_registry.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

namespace bralvo {

// Prints a grid as a tabular or text report and remembers the kind chosen for its slot as one
// letter in Ultimo.ModoStampaSlot. The installed StampaGriglia packs its arguments into a
// rStampaGriglia and hands it to StampaGrigliaSlot, which runs the kind named by ModoTabellare.
// That global and the notes files are shared by all prints, so prints must run one after the
// other.
bool ModoTabellare = true;
StampaTabellareFn FinestraStampaTabellare;
BRALVO_ELENCA_COLLEGAMENTO(FinestraStampaTabellare);

QString ConfigurazioneSlot(int slot)
{
    // Padded to two digits: slot 3 gives "Ds_03", slot 10 "Ds_10".
    return QStringLiteral("Ds_") + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

namespace {

// The note lines of a multi-value text: one per field.
QStringList RigheNote(const QString& note)
{
    // "a|b|" splits into "a", "b" and an empty tail, which is dropped; empty fields in between
    // stay as blank lines. An empty note gives no lines.
    QStringList righe = note.split(u'|');
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

} // namespace

void StampaGrigliaSlot(TipiReport& tipi, rStampaGriglia& stampa)
{
    writeTextFile(FileNoteStampa(u'2'), RigheNote(stampa.Note));
    NormalizzaSN(stampa.Colonne, 9);
    // Slot 1 uses the first letter. Slot 0 gives -1: the default kind is used and no choice is
    // stored.
    const int posizione = stampa.Slot - 1;
    QString& modi = Ultimo.ModoStampaSlot;
    ModoTabellare = EVeroPredefinito(posizione >= 0 ? modi.mid(posizione, 1) : QString());
    bool inCorso = false;
    do {
        // A report asks for the other kind by changing ModoTabellare, so the loop ends once a
        // report leaves it as it was.
        inCorso = ModoTabellare;
        if (inCorso)
            tipi.Tabellare(stampa);
        else
            tipi.Testo(stampa);
    } while (ModoTabellare != inCorso);
    if (posizione >= 0) {
        // Fills the places of slots before this one with yes, so that the index below exists: slot
        // 4 on a one-letter string adds three letters.
        while (modi.size() <= posizione)
            modi += LetteraSi();
        modi[posizione] = ModoTabellare ? LetteraSi().at(0) : QLatin1Char('N');
    }
    removeFile(FileNoteStampa(u'1'));
    removeFile(FileNoteStampa(u'2'));
}

void TipiReportProgramma::Tabellare(rStampaGriglia& s)
{
    // Returning without touching ModoTabellare also ends the caller's loop.
    if (!FinestraStampaTabellare || !s.Griglia)
        return;
    FinestraStampaTabellare(*s.Griglia, s.UltimaRiga, s.RigaLinea, 0, s.Note.trimmed().isEmpty() ? 0 : 2, -1,
                            s.Insieme1, s.Insieme2, s.Insieme3, s.TreInsiemi, s.Colonne,
                            ConfigurazioneSlot(s.Slot), s.Titolo);
}

// The closure keeps its own copy of `testo`, so the installed printer does not depend on the
// caller's object.
void InstallaStampaGriglia(std::function<void(rStampaGriglia&)> testo)
{
    StampaGriglia = [testo](const StringGrid& griglia, int slot, const QString& note, const QString& titolo,
                            QString& colonne, bool treInsiemi, const InsiemeColonne& insieme1,
                            const InsiemeColonne& insieme2, const InsiemeColonne& insieme3, int primaRiga,
                            int ultimaRiga, int primaColonna, int ultimaColonna) {
        rStampaGriglia s;
        // Only borrowed for the duration of the call.
        s.Griglia = &griglia;
        s.Slot = slot;
        s.Note = note;
        s.Titolo = titolo;
        s.Colonne = colonne;
        s.TreInsiemi = treInsiemi;
        s.Insieme1 = insieme1;
        s.Insieme2 = insieme2;
        s.Insieme3 = insieme3;
        s.PrimaRiga = primaRiga;
        s.UltimaRiga = ultimaRiga;
        s.PrimaColonna = primaColonna;
        s.UltimaColonna = ultimaColonna;
        TipiReportProgramma tipi(testo);
        StampaGrigliaSlot(tipi, s);
        // Hands the column flags back to the caller, with whatever the report changed in them.
        colonne = s.Colonne;
    };
}

} // namespace bralvo
