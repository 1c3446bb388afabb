// Grouping of identical plans into saw programs, and the order and program
// files of the saw.
#include "exchange/saw_programs.h"

#include "cutting/plan_queries.h"
#include "cutting/reference_codes.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <map>

namespace bralvo {

namespace {

QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// ---- The files as declared sequences ----
//
// A line is fixed text written as it stands, or a slot ("@" and its name)
// that the writer fills with a blank and the value. `volte` repeats a line.
struct RigaFile {
    const char* testo;
    int volte = 1;
};

// The order file. The "@nome" line is repeated ProgrammiPerOrdine times and takes one program name
// per line.
constexpr RigaFile FileOrdine[] = {
    {"[StartUdf]"}, {""}, {"BaseMatrixId = 5"}, {""}, {"[StartStepVal]"},
    {"@nome", ProgrammiPerOrdine},
    {" 0.000"},
    {" 20.000"}, {" 30.000"}, {" 40.000"}, {" 50.000"}, {" 60.000"}, {" 70.000"}, {" 80.000"}, {" 90.000"},
    {" 100.000"}, {" 110.000"}, {" 120.000"}, {" 130.000"}, {" 140.000"}, {" 150.000"}, {" 160.000"},
    {" 0.000", 44},
    {"[EndStepVal]"}, {""}, {"[EndUdf]"}, {""},
};

constexpr RigaFile TestaProgramma[] = {
    {"[StartUdf]"}, {""}, {"BaseMatrixId = 3"}, {"HeadMatrixId = 4"}, {""}, {"[StartHeadVal]"},
    {" 100.000"},
    {" 0.000", 6},
    {" 11"},
    {" 0", 13},
    {"@cicli"}, // 28: total cycles
    {" 0"},     // 29: cycles done, counted by the saw
    {"@profili"},
    {" 2"}, {" 1"},
    {" 0", 6},
    {"@larghezza"}, {"@spessore"},
    {" 0.000"},
    {"@margine"},
    {" 90.000"},
    {"@resto"},
    {" 0.000", 7},
    {"@codice"}, {"@descrizione"},
    {"[EndHeadVal]"}, {""},
};

// Closes the file after the last step block, so it is kept apart from the head.
constexpr RigaFile FineProgramma[] = {{"[EndUdf]"}, {""}};

// One step block, written once for each different piece length of a program.
constexpr RigaFile Passo[] = {
    {"[StartStepVal]"},
    {"@lunghezza"},
    {" 0.000"}, {" 1"}, {" 1"}, {" 1"}, {" 0"},
    {"@ripetizioni"},
    {"@espulsore"},
    {" 1"}, {" 0"}, {" 0"}, {" 0"},
    {"@totale"},
    {" 0.000"}, {" 90.000"}, {" 0"}, {" \"\""},
    {"[EndStepVal]"}, {""},
};

// Appends the lines of a sequence; `valori` gives each slot's values in the
// order the slot occurs (a repeated slot takes one value per line).
template <size_t N>
void scrivi(QStringList& righe, const RigaFile (&sequenza)[N], const std::map<QString, QStringList>& valori)
{
    // How many values of each slot are already used. It starts empty at each call, so every step
    // block begins again from its first value.
    std::map<QString, int> usati;
    for (const RigaFile& r : sequenza) {
        const QString testo = QString::fromLatin1(r.testo);
        for (int i = 0; i < r.volte; ++i) {
            if (!testo.startsWith(u'@')) {
                righe << testo;
                continue;
            }
            // `at` throws when the slot has no entry in `valori`, so a slot added to a sequence
            // needs its entry in the caller's map too.
            const QStringList& v = valori.at(testo.mid(1));
            const int k = usati[testo]++;
            // A slot with fewer values than lines still writes its line, holding just the blank,
            // so the lines below keep their positions.
            righe << QStringLiteral(" ") + (k < v.size() ? v[k] : QString());
        }
    }
}

// A value written as a number with three decimals: blanks removed, "0" when
// nothing is left, then ".000".
QString tre(const QString& valore)
{
    // " 60 " becomes "60.000" and blank text "0.000". The text is expected to be a whole number,
    // as the decimals are simply appended.
    const QString v = TogliSpazi(valore);
    return (v.isEmpty() ? QStringLiteral("0") : v) + QStringLiteral(".000");
}
QString tre(int64_t valore) { return tre(QString::number(valore)); }

QString virgolette(const QString& testo) { return u'"' + testo + u'"'; }

// ---- Plans ----

const rNodoPiano* utilizzato(const rListePiano& liste, int64_t posizione)
{
    // Positions run from 1 and are counted from the far end of the list: with 5 plans, position 1
    // is node 5 and position 5 is node 1. A position out of range gives null. The pointer leads
    // into the list itself, so the list must not change while it is in use.
    const int64_t n = liste.ListaUtilizzati.Conta();
    const Nodo nodo = posizione < 1 || posizione > n ? NessunNodo : EnnesimoNodo(liste.ListaUtilizzati, n - posizione + 1);
    return nodo == NessunNodo ? nullptr : &liste.ListaUtilizzati[nodo];
}

std::vector<const rNodoPiano*> pezziDelPiano(const rListePiano& liste, int64_t piano)
{
    // Keeps the order of ListaProdotti and leaves out pieces whose twin role is GemelloRuotato or
    // higher. The pointers lead into the list, as in `utilizzato`.
    std::vector<const rNodoPiano*> v;
    for (const rNodoPiano& p : liste.ListaProdotti)
        if (p.Piano == piano && p.RuoloGemello < GemelloRuotato)
            v.push_back(&p);
    return v;
}

int codice45(const rListePiano& liste, const rNodoPiano& pezzo)
{
    // A negative row id is looked up by its absolute value. A piece without a description gets the
    // code of an empty text.
    const rProdIniz* d = CercaProdIniz(liste.ListaDescrPezzi, pezzo.idRiga < 0 ? -pezzo.idRiga : pezzo.idRiga);
    return CodiceTaglio45(d ? d->sRif3 : QString());
}

bool pezziUguali(const rListePiano& liste, const rNodoPiano& a, const rNodoPiano& b)
{
    if (a.LargNetta != b.LargNetta || a.AltzNetta != b.AltzNetta || a.idMat != b.idMat)
        return false;
    // The 45-degree codes are compared only in bar mode with that cut active; otherwise equal net
    // sizes and equal material are enough.
    return !(ModoBarre && Taglio45Attivo()) || codice45(liste, a) == codice45(liste, b);
}

// The text between `da` and the next `a` after position `inizio`; the
// position after it is returned through `inizio` (-1 when not found).
QString tra2(const QString& testo, QChar da, QChar a, int& inizio)
{
    const int i = inizio < 0 ? -1 : int(testo.indexOf(da, inizio));
    if (i < 0) {
        inizio = -1;
        return {};
    }
    // On return `inizio` stands on the closing character itself. Without a closing character the
    // rest of the text is returned and `inizio` becomes -1.
    const int j = int(testo.indexOf(a, i + 1));
    inizio = j < 0 ? -1 : j;
    return testo.mid(i + 1, j < 0 ? -1 : j - i - 1);
}

} // namespace

// ---- Settings ----

rImpostazioniCursal ImpostazioniCursal()
{
    rImpostazioniCursal s;
    s.Cartella = Ultimo.CartellaMacchine;
    // Any stored value other than 1 means small pieces first.
    s.PrimaGrandi = Ultimo.OpzioneMacchine == 1;
    // A value below 1 (0 left by the other machine's export, say) would
    // divide by zero or give absurd cycles.
    s.ProfiliCiclo = Ultimo.Reale1Macchine >= 1 ? int64_t(std::min(Ultimo.Reale1Macchine, 1e9)) : 7;
    // The bounds keep the double within the range of int64_t, outside which the conversion is
    // undefined. Zero is kept here, while for Espulsore3 zero or less is replaced by 2000.
    s.Espulsore2 = int64_t(std::clamp(Ultimo.Reale2Macchine, -1e15, 1e15));
    s.Espulsore3 = Ultimo.Reale3Macchine > 0 ? int64_t(std::min(Ultimo.Reale3Macchine, 1e15)) : 2000;
    s.Monitor = Ultimo.MonitorMacchine;
    return s;
}

void SalvaImpostazioniCursal(const rImpostazioniCursal& s)
{
    // The mirror of ImpostazioniCursal, on the same shared fields of `Ultimo`. Defaults filled in
    // by the reading, such as 7 profiles per cycle, become stored values once saved back.
    Ultimo.CartellaMacchine = s.Cartella;
    Ultimo.OpzioneMacchine = s.PrimaGrandi ? 1 : 0;
    Ultimo.Reale1Macchine = double(s.ProfiliCiclo);
    Ultimo.Reale2Macchine = double(s.Espulsore2);
    Ultimo.Reale3Macchine = double(s.Espulsore3);
    Ultimo.MonitorMacchine = s.Monitor;
}

QString CartellaEsportazioneCursal(const rImpostazioniCursal& s)
{
    // A blank folder falls back to the program's export folder; either one is then expanded.
    return EspandiPercorso(Vuoto(s.Cartella) ? Cartelle.Export : s.Cartella);
}

QString NomeOrdineDefault(const QDateTime& adesso)
{
    const QTime t = adesso.time();
    // The time becomes a number from 0 to 9000: 12:00 is 0.5 of the day and gives 4500, 18:00
    // gives 6750. One unit lasts 9.6 seconds, so two orders named within the same unit get the
    // same name.
    const double giorno = (t.msecsSinceStartOfDay()) / 86400000.0;
    return QStringLiteral("Ordine ") + adesso.date().toString(QStringLiteral("dd-MM-yyyy")) + u' '
        + QString::number(int64_t(std::nearbyint(giorno * 9000)));
}

QString NomeOrdineSicuro(const QString& nome, const QDateTime& adesso)
{
    // The default name also steps in when the given one holds nothing but characters that
    // SoloAmmessi removes.
    const QString pulito = SoloAmmessi(nome).trimmed();
    return pulito.isEmpty() ? NomeOrdineDefault(adesso) : pulito;
}

// ---- Grouping ----

bool PianiIdentici(const rListePiano& liste, int64_t posizioneA, int64_t posizioneB)
{
    const rNodoPiano* ua = utilizzato(liste, posizioneA);
    const rNodoPiano* ub = utilizzato(liste, posizioneB);
    // The cheap tests come first, before any pieces are collected. The height of the panel counts
    // only in panel mode.
    if (!ua || !ub || ua->LargNetta != ub->LargNetta || (ModoPannelli && ua->AltzNetta != ub->AltzNetta))
        return false;
    const auto a = pezziDelPiano(liste, ua->Piano);
    const auto b = pezziDelPiano(liste, ub->Piano);
    // With equal counts, matching in one direction is enough: if every piece of `a` takes a
    // different piece of `b`, none of `b` is left over.
    if (a.size() != b.size())
        return false;
    // Marks the pieces of `b` already paired, so repeated sizes are counted correctly. With 500,
    // 500, 300 against 500, 300, 300 the second 500 finds no free partner and the plans differ.
    // The order of the pieces plays no part.
    std::vector<bool> preso(b.size(), false);
    for (const rNodoPiano* x : a) {
        size_t j = 0;
        while (j < b.size() && (preso[j] || !pezziUguali(liste, *x, *b[j])))
            ++j;
        if (j == b.size())
            return false;
        preso[j] = true;
    }
    return true;
}

std::vector<rGruppoPiani> CercaPdTDuplicati(const rListePiano& liste)
{
    const int64_t n = liste.ListaUtilizzati.Conta();
    // Indexed by plan position, with entry 0 unused. A value above 0 is the size of the group led
    // by that plan; 0 marks a plan already absorbed by an earlier one. With four plans where 1 and
    // 3 are identical, the entries become 2, 1, 0, 1 and three groups result.
    std::vector<int64_t> gruppo(size_t(n) + 1, 1);
    for (int64_t k = 1; k < n; ++k) {
        if (gruppo[size_t(k)] <= 0)
            continue;
        // Only later plans are compared, since an earlier one that matched would already have
        // absorbed plan k.
        for (int64_t i = k + 1; i <= n; ++i)
            if (gruppo[size_t(i)] > 0 && PianiIdentici(liste, k, i)) {
                ++gruppo[size_t(k)];
                gruppo[size_t(i)] = 0;
            }
    }
    std::vector<rGruppoPiani> gruppi;
    for (int64_t k = 1; k <= n; ++k) {
        if (gruppo[size_t(k)] <= 0)
            continue;
        const rNodoPiano* u = utilizzato(liste, k);
        rGruppoPiani g;
        g.Duplicati = gruppo[size_t(k)];
        // The first plan of the group stands for all of them: its position, length, pieces and
        // panel description are the ones kept.
        g.Profilo = k;
        g.LungTav = u->LargNetta;
        // Lengths are kept one per piece, repeats included; ProgrammiCursal counts them later.
        for (const rNodoPiano* p : pezziDelPiano(liste, u->Piano))
            g.Pezzi.push_back(p->LargNetta);
        if (const rProdIniz* d = CercaProdIniz(liste.ListaDescrPannelli, u->idRiga < 0 ? -u->idRiga : u->idRiga)) {
            g.CodTav = d->sMat;
            g.DescrizTav = d->sRif3;
        }
        // "[60 x 40]" in the material or the description gives the section.
        const QString testo = Maiuscolo(TogliSpazi(g.CodTav + QStringLiteral("->") + g.DescrizTav));
        int da = 0;
        g.LargTav = tra2(testo, u'[', u'X', da);
        // The first call leaves `da` on the "X". Stepping back one lets the second search find
        // that same "X" as its opening character: "[60X40]" gives 60 and then 40. Without a "["
        // `da` is -1 and the thickness stays empty.
        if (da >= 0)
            g.SpesTav = tra2(testo, u'X', u']', --da);
        gruppi.push_back(g);
    }
    return gruppi;
}

std::vector<rProgrammaCursal> ProgrammiCursal(const std::vector<rGruppoPiani>& gruppi, bool primaGrandi)
{
    std::vector<rProgrammaCursal> programmi;
    for (const rGruppoPiani& g : gruppi) {
        // Skipped before numbering, so the program numbers run on without gaps.
        if (g.Pezzi.empty())
            continue;
        rProgrammaCursal p;
        p.Gruppo = g;
        // The map sorts the lengths from small to large and merges the repeats: 500, 300, 500
        // becomes 300 once and 500 twice.
        std::map<int64_t, int64_t> conta;
        for (int64_t l : g.Pezzi)
            ++conta[l];
        for (const auto& [l, volte] : conta) {
            p.Lunghezze.push_back(l);
            p.Ripetizioni.push_back(volte);
        }
        if (primaGrandi) {
            // Both lists are turned round together, because entry i of one belongs to entry i of
            // the other.
            std::reverse(p.Lunghezze.begin(), p.Lunghezze.end());
            std::reverse(p.Ripetizioni.begin(), p.Ripetizioni.end());
        }
        // The first program, on a 6000 bar with those pieces and large ones first, is named
        // "P1-6000 2x500 1x300". The number in front tells apart programs with the same cuts.
        QString nome = QStringLiteral("P%1-%2").arg(programmi.size() + 1).arg(g.LungTav);
        // The length is tested before a pair is added, so the last pair may run past 84
        // characters; the cut to 96 below sets the final limit.
        for (size_t i = 0; i < p.Lunghezze.size() && nome.size() < 84; ++i)
            nome += QStringLiteral(" %1x%2").arg(p.Ripetizioni[i]).arg(p.Lunghezze[i]);
        p.Nome = SoloAmmessi(nome).trimmed().left(96);
        programmi.push_back(p);
    }
    return programmi;
}

// ---- Grids ----

namespace {

QString multiValore(const std::vector<int64_t>& v)
{
    // Each value is closed by a bar, the last one included: 500 and 300 give "500|300|".
    QString t;
    for (int64_t x : v)
        t += QString::number(x) + u'|';
    return t;
}

QString testoPezzi(const std::vector<int64_t>& pezzi)
{
    QString t;
    for (int64_t l : pezzi)
        t += u' ' + QString::number(l) + QStringLiteral(" |");
    return t;
}

void intestazioni(StringGrid& g, const QStringList& titoli, int righe)
{
    // `righe` counts the data rows; one more is added for the heading. Only row 0 is cleared here,
    // so the callers must fill every cell of the rows below.
    g.setColCount(int(titoli.size()));
    g.setRowCount(righe + 1);
    g.clearRow(0);
    for (int c = 0; c < titoli.size(); ++c)
        g.setCell(c, 0, titoli[c]);
}

void celleTavola(StringGrid& g, int riga, int colonna, const rGruppoPiani& gr)
{
    // Fills six columns in a row from `colonna`, in the order of the last six headings of both
    // grids. A change here must be made in both heading lists.
    const QStringList v{QString::number(gr.Profilo), gr.CodTav, gr.DescrizTav, QString::number(gr.LungTav),
                        gr.LargTav, gr.SpesTav};
    for (int i = 0; i < v.size(); ++i)
        g.setCell(colonna + i, riga, v[i]);
}

} // namespace

void RiempiGrigliaRiepilogo(StringGrid& g, const std::vector<rGruppoPiani>& gruppi)
{
    intestazioni(g,
                 {tra("N."), tra("Duplicati"), tra("Pezzi"), tra("Profilo"), tra("Cod-Tav"), tra("Descriz-Tav"),
                  tra("Lung-Tav"), tra("Larg-Tav"), tra("Spes-Tav")},
                 int(gruppi.size()));
    for (size_t i = 0; i < gruppi.size(); ++i) {
        const int r = int(i) + 1;
        g.setCell(0, r, QString::number(r));
        g.setCell(1, r, QString::number(gruppi[i].Duplicati));
        g.setCell(2, r, testoPezzi(gruppi[i].Pezzi));
        // Columns 3 to 8, right after the three written above.
        celleTavola(g, r, 3, gruppi[i]);
    }
}

void RiempiGrigliaProgrammi(StringGrid& g, const std::vector<rProgrammaCursal>& programmi)
{
    intestazioni(g,
                 {tra("N."), tra("Programmi"), tra("Duplicati"), tra("Pezzi"), tra("Pz-Lungh"), tra("Pz-Ripet"),
                  tra("Pz-TotQta"), tra("Profilo"), tra("Cod-Tav"), tra("Descriz-Tav"), tra("Lung-Tav"),
                  tra("Larg-Tav"), tra("Spes-Tav")},
                 int(programmi.size()));
    for (size_t i = 0; i < programmi.size(); ++i) {
        const rProgrammaCursal& p = programmi[i];
        const int r = int(i) + 1;
        std::vector<int64_t> totali;
        // One total per different length, in the same order as Lunghezze, so the three lists in
        // columns 4 to 6 can be read side by side.
        for (size_t k = 0; k < p.Lunghezze.size(); ++k)
            totali.push_back(p.TotaleQta(k));
        g.setCell(0, r, QString::number(r));
        g.setCell(1, r, p.Nome);
        g.setCell(2, r, QString::number(p.Gruppo.Duplicati));
        g.setCell(3, r, testoPezzi(p.Gruppo.Pezzi));
        g.setCell(4, r, multiValore(p.Lunghezze));
        g.setCell(5, r, multiValore(p.Ripetizioni));
        g.setCell(6, r, multiValore(totali));
        celleTavola(g, r, 7, p.Gruppo);
    }
}

// ---- Files ----

int64_t CicliTotali(int64_t duplicati, int64_t profiliCiclo)
{
    // Adding 0.499 before rounding turns a part cycle into a whole one: with 7 profiles per cycle,
    // 7 duplicates give 1.499 and 1 cycle, 8 give about 1.642 and 2 cycles. A divisor below 1 is
    // raised to 1.
    const double cicli = double(duplicati) / double(std::max<int64_t>(1, profiliCiclo)) + 0.499;
    return int64_t(std::nearbyint(cicli));
}

QStringList RigheUdfOrdine(const QStringList& nomi)
{
    // The list is filled up to ProgrammiPerOrdine with empty quoted names, so unused places are
    // written as "\"\"" and not as bare blanks. Names beyond that count are not written.
    QStringList quoted;
    for (int i = 0; i < ProgrammiPerOrdine; ++i)
        quoted << virgolette(i < nomi.size() ? nomi[i] : QString());
    QStringList righe;
    scrivi(righe, FileOrdine, {{QStringLiteral("nome"), quoted}});
    return righe;
}

QStringList RigheUdfPasso(int64_t lunghezza, int64_t ripetizioni, int64_t totale, const rImpostazioniCursal& s)
{
    // Both limits are exclusive and the upper one is tested first. With Espulsore2 at 0 and
    // Espulsore3 at 2000, a length of 2000 gives 2 and 2001 gives 3.
    const int espulsore = lunghezza > s.Espulsore3 ? 3 : lunghezza > s.Espulsore2 ? 2 : 1;
    QStringList righe;
    scrivi(righe, Passo,
           {{QStringLiteral("lunghezza"), {tre(lunghezza)}},
            {QStringLiteral("ripetizioni"), {QString::number(ripetizioni)}},
            {QStringLiteral("espulsore"), {QString::number(espulsore)}},
            {QStringLiteral("totale"), {tre(totale)}}});
    return righe;
}

QStringList RigheUdfProgramma(const rProgrammaCursal& p, const rImpostazioniCursal& s)
{
    QStringList righe;
    // A panel without a section in its description gets "0.000" for width and thickness, since
    // `tre` turns empty text into zero.
    scrivi(righe, TestaProgramma,
           {{QStringLiteral("cicli"), {QString::number(CicliTotali(p.Gruppo.Duplicati, s.ProfiliCiclo))}},
            {QStringLiteral("profili"), {QString::number(s.ProfiliCiclo)}},
            {QStringLiteral("larghezza"), {tre(p.Gruppo.LargTav)}},
            {QStringLiteral("spessore"), {tre(p.Gruppo.SpesTav)}},
            {QStringLiteral("margine"), {tre(Parametri.MargineSxPannelli)}},
            {QStringLiteral("resto"), {tre(Parametri.RestoMinLarghezza)}},
            {QStringLiteral("codice"), {virgolette(p.Gruppo.CodTav)}},
            {QStringLiteral("descrizione"), {virgolette(p.Gruppo.DescrizTav)}}});
    // The steps follow the order of Lunghezze, so the choice of large pieces first made in
    // ProgrammiCursal decides the order in the file.
    for (size_t i = 0; i < p.Lunghezze.size(); ++i)
        righe << RigheUdfPasso(p.Lunghezze[i], p.Ripetizioni[i], p.TotaleQta(i), s);
    // The closing lines hold no slot, so an empty map is enough.
    scrivi(righe, FineProgramma, {});
    return righe;
}

QString SuffissoBloccoCursal(size_t blocco, size_t blocchi)
{
    if (blocchi <= 1)
        return {};
    // Letters counted as the columns of a spreadsheet: A to Z, then AA.
    QString lettere;
    // There is no zero digit, hence the minus one at each turn. Block 0 gives "A" and block 25
    // "Z"; block 26 starts with n = 27, which gives "A", then n = 1, which gives another "A":
    // "AA".
    for (size_t n = blocco + 1; n > 0; n = (n - 1) / 26)
        lettere.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
    return u'_' + lettere;
}

rEsitoCursal EsportaProgrammiCursal(const std::vector<rProgrammaCursal>& programmi, const QString& cartella,
                                    const QString& nomeOrdine, const rImpostazioniCursal& s)
{
    rEsitoCursal esito;
    // Division rounded up: one program more than ProgrammiPerOrdine makes two blocks. At least one
    // block is kept, so an empty list still yields an order file, with all its names empty.
    const size_t blocchi = std::max<size_t>(1, (programmi.size() + ProgrammiPerOrdine - 1) / ProgrammiPerOrdine);
    for (size_t b = 0; b < blocchi; ++b) {
        const QString nome = nomeOrdine + SuffissoBloccoCursal(b, blocchi);
        // The programs go into a folder named like the order, and the order file lies beside that
        // folder, not inside it.
        const QString sotto = UnisciCartella(cartella, nome);
        // A folder already there is used as it is.
        if (!CreaCartella(sotto))
            continue;
        QStringList nomi;
        // The last block may be only partly filled, so its end is held to the number of programs.
        const size_t fine = std::min(programmi.size(), (b + 1) * ProgrammiPerOrdine);
        for (size_t i = b * ProgrammiPerOrdine; i < fine; ++i)
            nomi << programmi[i].Nome;
        const QString ordine = UnisciCartella(cartella, nome + QStringLiteral(".UDF"));
        // A failed write is noted and the work goes on, so one bad file does not hold back the
        // others.
        if (!writeTextFile(ordine, RigheUdfOrdine(nomi)))
            esito.NonScritti << ordine;
        for (size_t i = b * ProgrammiPerOrdine; i < fine; ++i) {
            // Without a name there is no file to write, but its empty place in the order file
            // remains, so the names after it do not move up.
            if (programmi[i].Nome.isEmpty())
                continue;
            const QString file = UnisciCartella(sotto, programmi[i].Nome + QStringLiteral(".UDF"));
            if (writeTextFile(file, RigheUdfProgramma(programmi[i], s)))
                esito.Programmi << file;
            else
                esito.NonScritti << file;
        }
    }
    return esito;
}

void SegnalaFileNonScritti(const QStringList& file)
{
    // An empty list shows nothing, so a caller can pass NonScritti on without testing it first.
    if (!file.isEmpty())
        MostraErroreTesto(QStringLiteral("Non è stato possibile scrivere i file: "), file.join(QStringLiteral(", ")));
}

} // namespace bralvo
