// The summary of plans and its job balance, as data: one table row per plan
// (or per group of equal plans) built from the plan lists, merging of equal
// measures, grouping, row summaries, sorting and the print call; the balance
// that excludes rare plans, adds chosen ones and applies edited counts, and
// the job table that shows produced against ordered pieces. The summary
// window binds these to its controls; nothing here opens a window.
#pragma once

#include "cutting/plan_lists.h"
#include "foundation/string_grid.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace bralvo {

// Columns of the summary table.
enum ColonnaRiepilogo {
    RpNumeroRiga = 0,
    RpMateriale = 1,
    RpNumero = 2,
    RpMisura = 3,
    RpDescrizione = 4,
    RpPezzi = 5,
    RpScarti = 6,
    RpResti = 7,
    RpPriorita = 8,
    RpRiepilogo = 9,
    RpPiani = 10,
    RpNumeroIniziale = 11, // only with the production tolerance
};

// The thirteen values of the summary, one set per working mode.
struct ParametriRiepilogo {
    bool UnisciPezzi = true;
    bool UnisciScarti = false;
    bool UnisciResti = false;
    bool OrdineDisegno = false;
    bool SoloPezzi = false;
    bool Descrizione = false;
    bool PezziCrescente = true;
    bool OrdinaDifferenza = true;
    bool OrdinaNumero = true;
    bool Automatico = false;
    int MisurePannelli = 0; // 0 with the margins added, 1 as stored, 2 both
    int MisurePezzi = 0;    // the same choice for the piece size correction
    int Separatore = 0;     // 0 "+", 1 "|", 2 "-"

    bool UnisciQualcosa() const { return UnisciPezzi || UnisciScarti || UnisciResti; }
    // "Mantenere la posizione del disegno" is offered only without merging.
    bool OrdineDisegnoVisibile() const { return !UnisciQualcosa(); }
    // "Ordinare Lista misure "Pezzi" crescente" only with "Pezzi" merged.
    bool PezziCrescenteVisibile() const { return UnisciPezzi; }
};

// The set of the working mode, from and to the last-run state.
ParametriRiepilogo LeggiParametriRiepilogo();
void SalvaParametriRiepilogo(const ParametriRiepilogo& p);

// The separator text of the choice: "+ ", "| " or "- ".
QString SeparatoreRiepilogo(int scelta);

// Reports a build step and the share of the build done (0 to 1).
using AvanzamentoRiepilogo = std::function<void(const QString& passo, double frazione)>;

// The summary table and the state of one summary window.
class Riepilogo {
public:
    StringGrid Griglia{11, 6};
    ParametriRiepilogo Parametri;
    bool Tolleranza = false;    // the production tolerance of the program parameters
    int64_t Filtro = 0;         // material id of the main window's filter, 0 or less: all
    bool Raggruppato = false;   // grouping on
    bool MultiploVisibile = true; // "Multiplo" shown (before the build hides it)
    int64_t Multiplo = 0;       // value of "Multiplo"
    // The message of the last build with messages, empty when none.
    QString Messaggio;

    // Headings, column count (12 with the tolerance, else 11) and the rows
    // for the plans of the lists.
    void Prepara(const rListePiano& liste);
    // Builds the table from the lists; with messages the grouping leaves its
    // message in Messaggio.
    void Crea(rListePiano& liste, bool messaggi, const AvanzamentoRiepilogo& avanzamento = {});

    // First measure column (after "N.Iniz." when it is there).
    int PrimaColonnaMisure() const { return Tolleranza ? 12 : 11; }
    // Rows 1 to this one hold plans.
    int UltimaRiga() const;

    // Commands on the table.
    void EliminaEsclusi();
    // Swaps the row with the previous (su) or next one; returns the row that
    // holds it afterwards (the same when it cannot move).
    int Sposta(int riga, bool su);
    void Ordina(int colonna, bool crescente);
    // Columns sorted as numbers in the working mode.
    bool ColonnaNumerica(int colonna) const;
    void Rinumera(bool mantieniEsclusi);

    // The end notes of the summary print: waste cells, remnant cells and the
    // text handed to the window.
    QString NoteStampa(const QString& testoRiepilogo) const;
    // Prints through report slot 8.
    void Stampa(const QString& titolo, const QString& testoRiepilogo) const;

    // Parts of the build, public for the tests.
    void UnisciMisure(int riga, int colonna);
    void Raggruppa(bool messaggi);
    QString TestoRiga(int riga) const;
};

// Text and background colours of a cell (ColoreRGB values), given the cell
// of the last search hit ((-1, -1) when none).
struct ColoriCella {
    int Testo = 0;
    int Sfondo = 0;
};
ColoriCella ColoriRiepilogo(int colonna, int riga, int colonnaTrovata, int rigaTrovata);

// ---- Job balance ----

// Columns of the job table.
enum ColonnaCommessa {
    CmCodice = 0,
    CmRiferimento = 1,
    CmMateriale = 2,
    CmIniziali = 3,
    CmTotali = 4,
    CmEliminati = 5,
    CmProdotti = 6,
    CmDifferenza = 7,
    CmPercento = 8,
    CmNote = 9,
    CmMisura1 = 10,
    CmMisura2 = 11,
};

// The colours of a job-table cell; a negative "Differenza" colours its row.
ColoriCella ColoriCommessa(const StringGrid& griglia, int colonna, int riga, int colonnaTrovata, int rigaTrovata);

class Commessa {
public:
    StringGrid Griglia{12, 31};
    // The inputs of the tab.
    int64_t Minimo = 0;
    QString PianiAggiunti;
    QString Moltiplicatore;
    bool OrdinaDifferenza = true;
    bool Abilitato = true; // "Ricalcola" enabled (grouping on)

    // Headings and sizes; the minimum from the plan's value, or the program
    // parameter's default stored as the plan's value when that is 0 or less.
    void Prepara();
    // A new build of the summary: the next tab show recomputes.
    void Azzera();
    // The balance and the fill of the table; with `soloSeCambiato` nothing
    // happens when the inputs equal the last ones used. True when it ran.
    bool Ricalcola(Riepilogo& riepilogo, rListePiano& liste, bool soloSeCambiato);
    void Riempi(const rListePiano& liste);
    bool ColonnaNumerica(int colonna) const;
    void Ordina(int colonna, bool crescente);
    int UltimaRiga() const;
    void Stampa(const QString& titolo) const;

private:
    int64_t m_ultimoMinimo = -33;
    QString m_ultimoTesto = QStringLiteral("-33");
    QString m_ultimoMoltiplicatore;
};

} // namespace bralvo
