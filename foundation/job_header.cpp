// The job header record, its legacy side file and the job caption line.
#include "foundation/job_header.h"

#include "foundation/dates.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include <cmath>

namespace bralvo {

rIntestazioneCommessa IntestazioneCommessa;
QString NomeUtenteCorrente;

namespace {

const QString kMarcatoreNote = QStringLiteral("Vx3Ukj");
// Lines looked through for the marker, and most note lines shown.
constexpr int kMaxRigheNote = 1001;

// The notes as multi-line text, one field per line; empty when the notes are
// not printed.
QString noteInRighe()
{
    if (!Parametri.StampaAnnotazioni)
        return {};
    QStringList righe;
    QString resto = IntestazioneCommessa.Annotazioni;
    while (!resto.isEmpty() && righe.size() < kMaxRigheNote)
        righe << EstraiCampo(resto);
    return righe.join(QStringLiteral("\r\n"));
}

// The job date in the short date format; empty for a value no calendar date
// stands for (beyond the year 9999, or not a number).
QString testoDataCommessa(double data)
{
    constexpr double kUltimoGiorno = 2958465; // 31 December 9999
    if (!std::isfinite(data) || data >= kUltimoGiorno + 1)
        return {};
    return TestoData(DataOraDaValore(data).date());
}

} // namespace

void AzzeraDatiCommessa()
{
    IntestazioneCommessa = rIntestazioneCommessa{};
    IntestazioneCommessa.Operatore = NomeUtenteCorrente;
}

void CaricaDatiCommessa() { LeggiFileDatiCommessa(FileDatiCommessa()); }

double LeggiDataCommessa(const QString& testo, bool& errore)
{
    bool illeggibile = false;
    const double data = TestoRealeExp(testo, illeggibile);
    if (!illeggibile && RealeEntroLimite(data))
        return data;
    errore = true;
    return 0;
}

void LeggiFileDatiCommessa(const QString& nomeFile)
{
    AzzeraDatiCommessa();
    if (Vuoto(nomeFile))
        return;
    TextFileReader in;
    if (!in.open(nomeFile))
        return;
    rIntestazioneCommessa& h = IntestazioneCommessa;
    h.Titolo = in.readLine();
    h.Operatore = in.readLine();
    bool errore = false;
    h.Data = LeggiDataCommessa(in.readLine(), errore);
    bool marcatore = false;
    for (int n = 0; n < kMaxRigheNote && !in.atEnd() && !marcatore; ++n)
        marcatore = in.readLine() == kMarcatoreNote;
    while (marcatore && !in.atEnd()) {
        const QString riga = in.readLine();
        if (riga == kMarcatoreNote)
            break;
        h.Annotazioni += FormaCampo(riga);
    }
    ErroreDatiNumericiIn(errore, nomeFile);
}

QString FileDatiCommessa()
{
    if (Vuoto(Ultimo.UltimaCommessa))
        return {};
    return FileArchivio(CambiaEstensione(Ultimo.UltimaCommessa, QStringLiteral("dtc")));
}

QString TitoloOFile()
{
    if (!Vuoto(IntestazioneCommessa.Titolo))
        return IntestazioneCommessa.Titolo;
    return Vuoto(Ultimo.UltimaCommessa) ? QString() : NomeSenzaEstensione(Ultimo.UltimaCommessa);
}

QString NomeFileCommessa() { return SoloAmmessi(TitoloOFile()); }

void AggiungiParteTitolo(QString& titolo, bool flag, const QString& prefisso, const QString& parte)
{
    if (!flag || Vuoto(parte))
        return;
    if (!titolo.isEmpty() && !prefisso.isEmpty())
        titolo += u' ' + DFT(prefisso) + u' ';
    titolo += parte;
}

QString TitoloCommessa()
{
    const rIntestazioneCommessa& h = IntestazioneCommessa;
    QString titolo;
    AggiungiParteTitolo(titolo, Parametri.StampaTitoloCommessa, QString(), TitoloOFile());
    if (!(h.Data <= 1000)) // a date, or a value that is not a number
        AggiungiParteTitolo(titolo, Parametri.StampaDataCommessa, QStringLiteral("del"), testoDataCommessa(h.Data));
    AggiungiParteTitolo(titolo, Parametri.StampaNomeOperatore, QStringLiteral("Op."), h.Operatore);
    AggiungiParteTitolo(titolo, Parametri.StampaAnnotazioni, QStringLiteral("*"), noteInRighe());
    if (Vuoto(titolo))
        return {};
    return u' ' + DFT(QStringLiteral("Commessa")) + QStringLiteral(": ") + titolo;
}

} // namespace bralvo
