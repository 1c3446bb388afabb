// The DXF export of one cutting plan: the plan read from the plan lists and
// the DXF options of the program parameters becomes a list of entities
// (lines and texts on named layers, every coordinate inside the stock
// rectangle), which is then written once as an ASCII DXF file holding only
// an ENTITIES section. The writer counts the files written, keeps the last
// name and the names that failed, for the message of the command that
// exports one or all plans.
#pragma once

#include "cutting/plan_lists.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace bralvo {

// The DXF options (OpzioniDxf) of the program parameters.
struct rOpzioniDxf {
    bool Pannello = false;
    bool AngoloAssi = false;
    bool Pezzi = false;
    bool Resti = false;
    bool TagliAsse = false;
    bool TagliBordi = false;
    bool Riferimenti = false;
    bool Misure = false;
    bool Livelli = false;
    bool Tratteggio = false;
    int64_t VariazioneCaratteri = 0;
};
rOpzioniDxf OpzioniDxfParametri();

struct rEntitaDxf {
    enum class Tipo { Linea, Testo };
    Tipo tipo = Tipo::Linea;
    QString livello;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a text stands at (x1, y1)
    int64_t altezza = 0;
    QString testo;
};

// A number as DXF writes it: at most six decimals, a point, no thousands
// separator, trailing zeros and a bare point dropped ("1250", "12.5").
QString NumeroDxf(double valore);

// Text height of a plan: minus a negative setting; otherwise the stock
// item's net first size / (150 x scale) within 1..100, scaled by a positive
// setting in percent (halves to the even number).
int64_t AltezzaTestoDxf(int64_t larghezzaNettaPannello, int64_t variazione);

// Hatching lines of an ordered rectangle (DXF units) of kind 0 to 4 with the
// step `passo`: none when it is narrower or lower than 3 units.
std::vector<rEntitaDxf> TratteggioDxf(int tipo, double x1, double y1, double x2, double y2, double passo,
                                      const QString& livello);

// The entities of the plan of a used stock item (a record of
// liste.ListaUtilizzati).
std::vector<rEntitaDxf> EntitaPianoDxf(const rListePiano& liste, const rNodoPiano& utilizzato,
                                       const rOpzioniDxf& opzioni);
// The lines of the file: head, entities, tail.
QStringList RigheDxf(const std::vector<rEntitaDxf>& entita);

// The base name of the file of a plan: material, "_", the net size text, "_"
// and the title with "/" made "-", kept to blanks, "-", "_", digits and
// unaccented letters. The sizes carry no thousands separator.
QString NomeFileDxf(const rListePiano& liste, const rNodoPiano& utilizzato, const QString& titolo);

// The state of one DXF command: files written, the last name, the names (or
// the folder) that could not be written.
struct rConteggioDxf {
    int64_t Scritti = 0;
    QString UltimoNome;
    QStringList NonScritti;
    bool CartellaMancante = false;
};
extern rConteggioDxf ConteggioDxf;
void AzzeraConteggioDxf();

// Writes the plan of the used stock item into the DXF folder (created when
// missing, silently: the command reports). "Dimensione carattere riferimenti
// e misure" is raised to 6 when below 3. True when the file was written; an
// older file of that name stays whole when writing fails.
bool EsportaDxf(const QString& titolo, const rNodoPiano& utilizzato);

// The closing report of a DXF command: the files that failed once (or the
// folder that could not be created), then "Creato il file DXF " + name,
// "Nessun file DXF creato", or the last name + " ...   sono stati creati " +
// count + " file DXF".
QString MessaggioFineDxf(const rConteggioDxf& c);
void ConcludiEsportazioneDxf();

} // namespace bralvo
