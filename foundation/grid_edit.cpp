// The rules of the bulk-edit window, of the one-line input window and of the
// search of a phrase in a grid. The windows only show these states and hand
// back what the user set.
#include "foundation/grid_edit.h"

#include "foundation/grid_ops.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <algorithm>

namespace bralvo {

// Prepares and interprets the bulk column edit and the one-line input, and searches a grid for a
// phrase. The windows are callbacks: each flow fills a state, hands it to the callback and turns
// what comes back into a result, with a missing callback counting as a cancel. ModificaColonna
// publishes its outcome in SceltaModificaColonna, whose Confermata tells whether the choice holds.
// RicercaInGriglia asks for its phrase through LeggiStringa and keeps the phrase and the last
// match between calls.
rSceltaModificaColonna SceltaModificaColonna;
std::function<bool(rFinestraModificaColonna& finestra)> FinestraModificaColonna;
BRALVO_ELENCA_COLLEGAMENTO(FinestraModificaColonna);
std::function<bool(rFinestraLeggiStringa& finestra)> FinestraLeggiStringa;
BRALVO_ELENCA_COLLEGAMENTO(FinestraLeggiStringa);
QString FraseRicercaGriglia;
rCella CellaTrovata;
bool TrovataInRigaZero = false;

namespace {

// What the bulk-edit window keeps between uses in one run, whatever the
// answer; the kind is kept by SceltaModificaColonna.
struct rRicordoModifica {
    bool Qualsiasi = false;
    // -1 stands for no item chosen; LeggiOperazione then ends in "Operazione non valida".
    int VoceOperazione = -1;
    QString NuovoValore;
    QString Operando;
};
rRicordoModifica g_ricordo;

constexpr int CodiceOperando = 26;

// Must be tested before a kind is used as an index into Offerti; 0 is no kind.
bool tipoValido(int tipo) { return tipo >= 1 && tipo <= TipiModifica; }

// The checks of "Modifica": the operand and the operator of the chosen item.
// False, after saying why, when the choice must be cancelled.
bool LeggiOperazione(const rFinestraModificaColonna& finestra, rSceltaModificaColonna& scelta)
{
    const rValoriModificaColonna& v = finestra.Valori;
    bool errore = false;
    const double operando = TestoReale(v.Operando, errore, CodiceOperando);
    if (errore) {
        MostraErrore(QStringLiteral("Valore % errato"));
        return false;
    }
    const QString voce = v.VoceOperazione >= 0 && v.VoceOperazione < finestra.VociOperazione.size()
                             ? finestra.VociOperazione[v.VoceOperazione]
                             : QString();
    scelta.Numero = operando;
    // The first character of the item decides the operator, so the texts of VociOperazioneModifica
    // must keep their sign in front; only the words after it are translated.
    switch (voce.isEmpty() ? u'?' : voce[0].unicode()) {
    case u'%':
        scelta.Operatore = OperatorePercento;
        // The percentage becomes a factor: 10 gives 1.1 and -25 gives 0.75.
        scelta.Numero = operando / 100 + 1;
        return true;
    case u'*':
        scelta.Operatore = OperatoreMoltiplica;
        // A zero factor is allowed after a confirmation; declining it cancels the choice. Division
        // by zero below is refused outright.
        return !Zero(operando)
               || ConfermaDlg(QStringLiteral("Attenzione: moltiplicatore uguale a zero. Confermi variazione prezzi"));
    case u'+':
        scelta.Operatore = OperatoreSomma;
        return true;
    case u'-':
        scelta.Operatore = OperatoreSottrai;
        return true;
    case u'/':
        scelta.Operatore = OperatoreDividi;
        if (Zero(operando)) {
            MostraErrore(QStringLiteral("Divisione per zero"));
            return false;
        }
        return true;
    default:
        MostraErrore(QStringLiteral("Operazione non valida"));
        return false;
    }
}

// The phrase must arrive already in capitals, since only the cell is converted here.
bool contiene(const QString& cella, const QString& fraseMaiuscola)
{
    // An empty phrase occurs nowhere.
    return !fraseMaiuscola.isEmpty() && Maiuscolo(cella).contains(fraseMaiuscola);
}

} // namespace

// ---- Bulk column edit ----

QStringList VociOperazioneModifica()
{
    // The remembered VoceOperazione is an index into this list, so the order of the items gives it
    // its meaning.
    return {
        QStringLiteral("% ") + DFT(QStringLiteral("applicando la percentuale del")),
        QStringLiteral("/  ") + DFT(QStringLiteral("dividendo per il numero")),
        QStringLiteral("*  ") + DFT(QStringLiteral("moltiplicando per il numero")),
        QStringLiteral("+ ") + DFT(QStringLiteral("addizionando il numero")),
        QStringLiteral("-  ") + DFT(QStringLiteral("sottraendo il numero")),
    };
}

rInputVisibili InputVisibiliModifica(const rValoriModificaColonna& valori)
{
    rInputVisibili in;
    const int tipo = valori.Tipo;
    // With any old value accepted there is nothing to compare with, so the input for it is hidden.
    in.DaValore = tipo == ModificaDaA && !valori.Qualsiasi;
    in.NuovoValore = tipo == ModificaDaA;
    in.Operazione = tipo == ModificaAritmetica;
    in.Sostituzione = tipo == ModificaSostituisci;
    in.Prefisso = tipo == ModificaPrefisso;
    in.Suffisso = tipo == ModificaSuffisso;
    in.Progressivo = tipo == ModificaProgressivo;
    // The separator is wanted only when the number is added to the cell's text, not when it
    // replaces it.
    in.SeparatoreProgressivo = tipo == ModificaProgressivo && !valori.SostituisciProgressivo;
    in.Valore = tipo == ModificaValore;
    in.CodiceBarre = tipo == ModificaCodiceBarre;
    in.Righe = !valori.TutteLeRighe;
    return in;
}

rFinestraModificaColonna AperturaModificaColonna(const QString& titolo, const QString& testoCella, int classe,
                                                 int ultimaRiga)
{
    rFinestraModificaColonna f;
    f.Didascalia = DFT(QStringLiteral("Modifica rapida dei dati"));
    f.TitoloGruppo = DFTSpaziato(QStringLiteral("Modifica della colonna")) + titolo + u' ';
    f.Offerti.fill(true);
    f.Offerti[0] = false;
    // Columns of class 2 get both this kind and the arithmetic one; lower classes get only this
    // one, higher ones only the arithmetic.
    f.Offerti[ModificaDaA] = classe < 3;
    f.Offerti[ModificaAritmetica] = classe >= 2;
    f.Offerti[ModificaCodiceBarre] = EanUtilizzabile(Ultimo.ProgressivoCodiceBarre);
    f.VociOperazione = VociOperazioneModifica();

    rValoriModificaColonna& v = f.Valori;
    const int ricordato = SceltaModificaColonna.Tipo;
    // A remembered kind may not suit this column: arithmetic used last and now a column of class 1
    // falls back to the replacement.
    v.Tipo = tipoValido(ricordato) && f.Offerti[ricordato] ? ricordato : ModificaSostituisci;
    v.Qualsiasi = g_ricordo.Qualsiasi;
    v.VoceOperazione = g_ricordo.VoceOperazione;
    v.NuovoValore = g_ricordo.NuovoValore;
    v.Operando = g_ricordo.Operando;
    // The old texts and the row range start afresh at each opening, so a range from an earlier
    // column is never carried over.
    v.DaValore = testoCella;
    v.DaSostituire = testoCella;
    v.TutteLeRighe = true;
    v.DaRiga = 1;
    v.ARiga = ultimaRiga;
    return f;
}

void RicordaValoriModifica(const rValoriModificaColonna& valori)
{
    // The kind is left out: a cancelled window keeps the kind of the last choice read.
    g_ricordo.Qualsiasi = valori.Qualsiasi;
    g_ricordo.VoceOperazione = valori.VoceOperazione;
    g_ricordo.NuovoValore = valori.NuovoValore;
    g_ricordo.Operando = valori.Operando;
}

void AzzeraModificaColonna()
{
    g_ricordo = {};
    SceltaModificaColonna = {};
}

bool LeggiSceltaModifica(const rFinestraModificaColonna& finestra)
{
    const rValoriModificaColonna& v = finestra.Valori;
    // A refused kind only unconfirms the previous choice; its other fields stay, so its kind can
    // be proposed again.
    if (!tipoValido(v.Tipo) || !finestra.Offerti[v.Tipo]) {
        MostraErrore(QStringLiteral("Non è stato selezionato nessun tipo di modifica"));
        SceltaModificaColonna.Confermata = false;
        return false;
    }
    // Filled from a fresh value, so fields the chosen kind does not use hold their defaults and
    // nothing from an earlier choice.
    rSceltaModificaColonna s;
    s.Tipo = v.Tipo;
    s.TutteLeRighe = v.TutteLeRighe;
    s.Qualsiasi = v.Qualsiasi;
    s.DaRiga = v.DaRiga;
    s.ARiga = v.ARiga;
    bool valida = true;
    switch (v.Tipo) {
    case ModificaDaA:
        s.TestoA = v.DaValore;
        s.TestoB = v.NuovoValore;
        break;
    case ModificaAritmetica:
        valida = LeggiOperazione(finestra, s);
        break;
    case ModificaSostituisci:
        s.TestoA = v.DaSostituire;
        s.TestoB = v.Sostituto;
        break;
    case ModificaPrefisso:
        s.TestoB = v.Prefisso;
        break;
    case ModificaSuffisso:
        s.TestoB = v.Suffisso;
        break;
    case ModificaProgressivo:
        s.TestoA = v.Separatore;
        s.Inizio = v.Inizio;
        s.Incremento = v.Incremento;
        s.LunghezzaMin = v.LunghezzaMin;
        s.Sostituisci = v.SostituisciProgressivo;
        s.Prefisso = v.PrefissoProgressivo;
        break;
    case ModificaValore:
        s.TestoB = v.Valore;
        break;
    case ModificaCodiceBarre:
        // A placement other than these two leaves both flags false.
        s.Sostituisci = v.InserisciCodice == CodiceSostituisce;
        s.Prefisso = v.InserisciCodice == CodiceComePrefisso;
        break;
    }
    // Stored even when the checks failed, so the kind is remembered while Confermata stops the
    // choice from counting.
    s.Confermata = valida;
    SceltaModificaColonna = s;
    return valida;
}

bool ModificaColonna(const QString& titolo, const QString& testoCella, int classe, int ultimaRiga)
{
    rFinestraModificaColonna finestra = AperturaModificaColonna(titolo, testoCella, classe, ultimaRiga);
    // The first test matters: calling an empty std::function throws.
    const bool ok = FinestraModificaColonna && FinestraModificaColonna(finestra);
    // Done before the cancel and the checks, so an operand refused as wrong is proposed again at
    // the next opening.
    RicordaValoriModifica(finestra.Valori);
    if (!ok) {
        SceltaModificaColonna.Confermata = false;
        return false;
    }
    return LeggiSceltaModifica(finestra);
}

// ---- One-line input ----

rFinestraLeggiStringa AperturaLeggiStringa(const QString& didascalia, const QString& etichetta,
                                           const QString& predefinito, bool opzioneNascondi)
{
    rFinestraLeggiStringa f;
    f.Didascalia = didascalia;
    f.Etichetta = etichetta;
    f.OpzioneNascondi = opzioneNascondi;
    // The marker TestoNascosto is shown as the hide option with an empty text;
    // RispostaLeggiStringa turns that state back into the marker.
    f.Nascondi = predefinito == TestoNascosto;
    f.Testo = f.Nascondi ? QString() : predefinito;
    return f;
}

QString RispostaLeggiStringa(const rFinestraLeggiStringa& finestra, bool confermata, const QString& predefinito)
{
    if (!confermata)
        return predefinito;
    // A confirmed empty text also becomes the marker, so an empty answer can only come from a
    // cancel with an empty default.
    return finestra.Nascondi || finestra.Testo.isEmpty() ? TestoNascosto : finestra.Testo;
}

void LeggiStringa(const QString& didascalia, const QString& etichetta, const QString& predefinito,
                  QString& risposta, bool opzioneNascondi)
{
    rFinestraLeggiStringa finestra = AperturaLeggiStringa(didascalia, etichetta, predefinito, opzioneNascondi);
    const bool ok = FinestraLeggiStringa && FinestraLeggiStringa(finestra);
    // Written last, so the same string may serve as default and answer.
    risposta = RispostaLeggiStringa(finestra, ok, predefinito);
}

// ---- Search of a phrase in a table ----

bool RicercaInGriglia(bool nuova, StringGrid& griglia, int rigaInizio, int ultimaRiga)
{
    const int ultima = ultimaRiga > 0 ? ultimaRiga : griglia.lastRow();
    const int primaColonna = griglia.fixedCols();
    int riga = 0;
    int colonna = primaColonna;
    // A blank phrase forces the question even when continuing. A cancel returns the old phrase,
    // and the search still runs, from rigaInizio.
    if (nuova || Vuoto(FraseRicercaGriglia)) {
        QString risposta;
        LeggiStringa(QStringLiteral("Ricerca frase"), QStringLiteral("Frase da ricercare"), FraseRicercaGriglia,
                     risposta, false);
        FraseRicercaGriglia = Maiuscolo(risposta);
        riga = std::max(0, rigaInizio);
    } else if (griglia.rowSelect || griglia.col() >= griglia.lastCol()) {
        // After a match in row 0 the current row is a later one, because the header cannot be
        // current. With one fixed row it is 1, and row() + 1 would skip row 1.
        riga = TrovataInRigaZero ? 1 : griglia.row() + 1;
    } else {
        // Continues just after the current cell in the same row, or in the header when the last
        // match was there.
        riga = TrovataInRigaZero ? 0 : griglia.row();
        colonna = griglia.col() + 1;
    }

    rCella trovata;
    {
        CursoreClessidra clessidra;
        // A requested last row beyond the grid is cut to the rows that exist.
        const int fine = std::min(ultima, griglia.lastRow());
        for (int r = riga; r <= fine && trovata.Riga < 0; ++r) {
            // Only the first row scanned starts at the resume column; the following ones start at
            // the first column that is not fixed.
            for (int c = r == riga ? colonna : primaColonna; c <= griglia.lastCol(); ++c) {
                if (contiene(griglia.cell(c, r), FraseRicercaGriglia)) {
                    trovata = {c, r};
                    break;
                }
            }
        }
    }

    const bool found = trovata.Riga >= 0;
    if (found)
        griglia.setCurrent(trovata.Colonna, std::max(trovata.Riga, griglia.fixedRows()));
    else
        griglia.setCurrent(primaColonna, ultima < griglia.lastRow() ? ultima + 1 : std::max(1, ultima));
    // Updated only now, since the choice of the starting row above reads the value of the previous
    // search.
    TrovataInRigaZero = found && trovata.Riga == 0;
    // The match itself is marked, also in the header row, which cannot be
    // the current row.
    if (!(trovata == CellaTrovata)) {
        CellaTrovata = trovata;
        griglia.repaint();
    }
    return found;
}

} // namespace bralvo
