// The controls of the program-parameter pages and the rules over their form.
#include "settings/parameter_pages.h"

#include "settings/general_pages.h"

#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/rounding_codes.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QRegularExpression>

#include <algorithm>

namespace bralvo {

namespace {

using T = TipoControllo;

// Builders of the declaration, one per kind of row.
struct Dichiarazione {
    // Rows in declaration order, which is also the order the transfers walk. The builders return a
    // reference into this vector, so it is good only until the next row is added: extra settings
    // are chained in the same statement.
    std::vector<rControlloParametro> righe;
    // Stamped by add on every new row, so it must be set before the first row of a page and stays
    // in force until it is set again.
    int pagina = 0;
    const char* gruppo = "";

    // The common path of the builders below. A riga of 0 means that no parameter line is bound;
    // the two transfers skip such rows, apart from Edit17, which takes its value from elsewhere.
    rControlloParametro& add(const char* nome, T tipo, int riga, const char* didascalia, int help)
    {
        righe.push_back(NuovoControllo(pagina, nome, tipo, riga, didascalia, help, gruppo));
        return righe.back();
    }
    // Opens a frame: the rows added after it carry its name as their group until fine() is called.
    // Frames do not nest, because the frame's own row gets an empty group even if another one is
    // still open.
    rControlloParametro& box(const char* nome, const char* didascalia, int help = -1)
    {
        auto& c = add(nome, T::Gruppo, 0, didascalia, help);
        c.gruppo = "";
        c.inCornice = true;
        // Set after the frame's row has been added, so that the frame is not a member of itself.
        gruppo = nome;
        return c;
    }
    // Needed after the last row of a frame; without it the next plain rows, even those of another
    // page, would be tagged as belonging to this frame.
    void fine() { gruppo = ""; }
    rControlloParametro& casella(const char* nome, int riga, const char* didascalia, int help)
    {
        return add(nome, T::Casella, riga, didascalia, help);
    }
    // A radio group draws its own frame, so inCornice is set and DidascaliaControllo pads its
    // caption with blanks. The order of the items is the meaning of the stored position: inserting
    // one shifts the values after it.
    rControlloParametro& opzioni(const char* nome, int riga, const char* didascalia, std::initializer_list<const char*> voci,
                                 int help)
    {
        auto& c = add(nome, T::Opzioni, riga, didascalia, help);
        for (const char* v : voci)
            c.voci << QString::fromUtf8(v);
        c.inCornice = true;
        return c;
    }
    // Takes a finished QStringList instead of literals, so the caller can build the items in a
    // loop, as the plans-per-sheet list does.
    rControlloParametro& lista(const char* nome, int riga, const char* didascalia, QStringList voci, int help)
    {
        auto& c = add(nome, T::Lista, riga, didascalia, help);
        c.voci = std::move(voci);
        return c;
    }
    rControlloParametro& misura(const char* nome, int riga, const char* didascalia, int help)
    {
        return add(nome, T::Misura, riga, didascalia, help);
    }
    rControlloParametro& numero(const char* nome, int riga, const char* didascalia, int help, int codice)
    {
        auto& c = add(nome, T::Numero, riga, didascalia, help);
        c.codice = codice;
        return c;
    }
    rControlloParametro& intero(const char* nome, int riga, const char* didascalia, int help, int minimo, int massimo)
    {
        auto& c = add(nome, T::Intero, riga, didascalia, help);
        c.minimo = minimo;
        c.massimo = massimo;
        return c;
    }
};

// Returns the row it was given, so it can wrap a builder and still be followed by another setting,
// as in piu1000(...).attivo = true. The flag is set here and not read by the rules below.
rControlloParametro& piu1000(rControlloParametro& c)
{
    c.piu1000 = true;
    return c;
}
// Marks a row that belongs to panels and not to linear mode. CalcolaVisibilita hides it in linear
// mode, and LeggiModuloParametri then leaves a length marked this way unread.
rControlloParametro& pannelli(rControlloParametro& c)
{
    c.soloPannelli = true;
    return c;
}

// Captions are stored as raw Italian templates with their placeholders, because this runs a single
// time: words, units and translations are filled in by DidascaliaControllo at each request and so
// follow later changes of language or unit.
std::vector<rControlloParametro> costruisci()
{
    Dichiarazione d;

    d.pagina = 70;
    d.box("GroupBox6", "Parametri", 11);
    // Two buttons share one parameter line. The row loops do nothing for the Bottone type; the
    // pair is filled from and stored to ParametriSemplici outside them.
    d.add("RadioButton1_ParOpt", T::Bottone, 107, "Utilizza parametri Avanzati", 94);
    d.add("RadioButton2_ParOpt", T::Bottone, 107, "Utilizza parametri Semplici", 93);
    d.opzioni("RadioGroup1_Cop", 108, "Copertura", {"Minima", "Media", "Massima"}, 95);
    piu1000(d.numero("Edit10", 15, "Copertura ottimale {DS} in %", 31, 26));
    d.numero("Edit11", 16, "Tempo max di calcolo in minuti", 32, 20);
    d.casella("CheckBox4", 19, "Fissare il massimo numero di prove", 43);
    d.numero("Edit12", 18, "Numero massimo di prove", 38, 3);
    d.fine();
    d.box("GroupBox9", "Ottimizzazione di default");
    // These five buttons stand for a single number. Their link to TipoOttimizzazione is made by
    // kTipiDefault, kValoriTipo and bottoneTipo, not by the order of the rows or the help numbers.
    d.add("RadioButton0", T::Bottone, 13, "Standard", 0);
    piu1000(d.add("RadioButton1", T::Bottone, 13, "Elaborata", 2));
    d.add("RadioButton2", T::Bottone, 13, "Automatica", 3);
    d.add("RadioButton3", T::Bottone, 13, "Combinata", 1);
    d.add("RadioButton4", T::Bottone, 13, "A scelta", 4);
    d.fine();

    d.pagina = 71;
    d.numero("Edit_Peso", 89, "Peso in % dei Resti utilizzabili", 83, 26);
    d.casella("CheckBox19", 58, "Ridurre il programma ad icona durante l'elaborazione", 70);
    piu1000(d.casella("CheckBox20", 59, "Calcolo {P} occorrenti", 71));
    piu1000(d.casella("CheckBox11", 32, "Dare priorità ai piani di taglio uguali per {S}", 61));
    piu1000(d.casella("CheckBox24", 64, "Standard se sono molti pezzi", 19));
    piu1000(d.casella("CheckBox5", 20, "Ordinamento casuale dei pezzi da produrre", 49));
    piu1000(d.casella("CheckBox6", 31, "Utilizzo casuale {P} disponibili", 60));
    // With attivo set, the box is stored as ticked only if it is visible as well, so a tick left
    // on a hidden box is saved as false.
    piu1000(d.casella("CheckBox2", 60, "Calcolo lunghezza \"Rotoli\" ", 129)).attivo = true;
    piu1000(d.casella("CheckBox12", 142, "Utilizzo di \"Rotoli\"", 130)).attivo = true;

    d.pagina = 50;
    d.casella("CheckBox23", 63, "Differenziare con colori diversi i materiali in modo automatico", 18);
    d.casella("CheckBox7", 21, "Aggiornare in modo automatico la lista dei materiali", 11);
    pannelli(d.casella("CheckBox31", 99, "Indicare Larghezza e Altezza originali nei pezzi ruotati", 87));
    d.box("GroupBox7", "Materiale di default", 45);
    piu1000(d.add("Edit13", T::Testo, 2, "", 45));
    pannelli(d.opzioni("RadioGroup2", 17, "Rotazione pezzi", {"no", "si"}, 45));
    piu1000(d.add("SpeedButton1", T::Pulsante, 0, "", 45)).suggerimento =
        QStringLiteral("Materiale di default");
    d.fine();
    // One box and one parameter line serve both modes; just the caption differs.
    piu1000(d.casella("CheckBox21", 75, "Gestire il calcolo della bordatura dei pezzi", 21)).didascaliaLineare =
        QStringLiteral("Gestire il taglio a 45° sui pezzi");
    d.casella("CheckBox14", 51, "Inserire un codice a barre nei \"Riferimento\"", 16);
    d.casella("CheckBox_Glob_Toll", 144, "Gestire la tolleranza produttiva in %", 301).attivo = true;
    d.intero("SpinEdit_Glob_Toll", 145, "Tolleranza in %", 302, 0, 1000);
    d.intero("SpinEdit_MinPdT", 146, "Minimo numero di Piani di Taglio uguali da non eliminare", 303, 0, 99999);

    d.pagina = 52;
    d.box("GroupBox11", "Esportazione in DXF");
    d.add("Label21", T::Etichetta, 0, "Esportare:", -1);
    piu1000(d.casella("CheckBox_Dpan", 77, "{P}", 22));
    d.casella("CheckBox_Dpez", 78, "Pezzi", 23);
    d.casella("CheckBox_Dtas", 79, "Tagli (asse)", 24);
    d.casella("CheckBox_Dtbo", 80, "Tagli (bordi)", 25);
    d.casella("CheckBox_Drif", 81, "Riferimenti", 26);
    d.casella("CheckBox_Dmis", 82, "Misure", 27);
    d.casella("CheckBox_Dliv", 83, "su differenti Livelli", 28);
    d.casella("CheckBox_Dres", 84, "Resti", 29);
    d.casella("CheckBox_Dtra", 85, "Tratteggio", 30);
    piu1000(d.casella("CheckBox_Dang", 129, "Angolo assi", 121));
    d.intero("SpinEdit_SizeCarDxf", 143, "Aumento / Riduzione caratteri", 133, -99, 99);
    d.fine();

    d.pagina = 51;
    piu1000(d.box("GroupBox17", "Cambiare il nome al \"Pannello\"", 110)).didascaliaLineare =
        QStringLiteral("Cambiare il nome al \"Profilo\"");
    piu1000(d.add("Edit1", T::Testo, 119, "singolare", 110));
    piu1000(d.add("Edit2", T::Testo, 120, "plurale", 110));
    d.opzioni("RadioGroup1", 121, "Genere", {"Maschile", "Femminile"}, 110);
    d.fine();
    pannelli(d.casella("CheckBox_DisVt", 88, "Disegno in Verticale", 91));
    pannelli(d.casella("CheckBox26", 66, "Indicare sulla larghezza del materiale la venatura -> Largh.(V)", 20));
    d.casella("CheckBox1", 1, "Visualizzare l'Help dei campi", 46);

    d.pagina = 60;
    d.box("GroupBox12", "Caratteri di stampa");
    d.intero("SpinEdit3", 29, "Dimensione carattere riferimenti e misure", 58, 1, 99);
    d.intero("SpinEdit2", 22, "Aumento / Riduzione caratteri in stampa", 57, -99, 99);
    d.intero("SpinEdit1", 12, "Numero di caratteri max per i riferimenti", 48, 0, 999);
    d.fine();
    d.lista("ComboBox_St", 25, "Foglio di stampa", {"< Qualsiasi >", "Orizzontale", "Verticale"}, 54);
    pannelli(d.casella("CheckBox28", 87, "Invertire nella stampa le colonne Larghezza con Altezza", 81));
    pannelli(d.casella("CheckBox22", 62, "Riportare le misure sui lati dei pezzi", 73));

    d.pagina = 61;
    d.box("GroupBox10", "Evidenziare{E}", 47);
    d.add("Label_St", T::Etichetta, 0, "nelle Stampe", 47).colonna = 0;
    d.add("Label_Pdf", T::Etichetta, 0, "nei Pdf", 47).colonna = 1;
    // Each entry gives two boxes with the same caption and help, one per column, bound to
    // different parameter lines so that prints and PDFs are set independently.
    const struct {
        const char* stampa;
        const char* pdf;
        int rigaStampa, rigaPdf;
        const char* didascalia;
    } evidenzia[] = {{"CheckBox_ResSt", "CheckBox_ResPdf", 14, 69, "i resti e gli sfridi"},
                     {"CheckBox_PezSt", "CheckBox_PezPdf", 70, 71, "i pezzi"},
                     {"CheckBox_ColSt", "CheckBox_ColPdf", 72, 73, "i colori"}};
    for (const auto& e : evidenzia) {
        d.casella(e.stampa, e.rigaStampa, e.didascalia, 47).colonna = 0;
        d.casella(e.pdf, e.rigaPdf, e.didascalia, 47).colonna = 1;
    }
    d.fine();
    d.box("GroupBox8", "Riportare nelle stampe", 68);
    d.casella("CheckBox15", 53, "Titolo Commessa", 68);
    d.casella("CheckBox16", 54, "Data Commessa", 68);
    d.casella("CheckBox17", 55, "Nome Operatore", 68);
    d.casella("CheckBox18", 56, "Annotazioni", 68);
    d.fine();

    // Pages 62 and 63 share their rows: the print of one stock item and of
    // the whole plan.
    const struct {
        const char* singolo;
        const char* tutti;
        int rigaSingolo, rigaTutti;
        const char* didascalia;
        int help;
    } stampa[] = {{"CheckBox12s", "CheckBox12a", 138, 33, "solo il piano di taglio", 62},
                  {"CheckBox13s", "CheckBox13a", 139, 34, "la linea separatrice", 63},
                  {"CheckBox2_Rifs", "CheckBox2_Rifa", 137, 127, "riferimenti", 76},
                  {"CheckBox2_Cods", "CheckBox2_Coda", 135, 74, "codici", 76},
                  {"CheckBox2_Nots", "CheckBox2_Nota", 136, 126, "note", 76},
                  {"CheckBox2s", "CheckBox2a", 134, 128, "codice a barre", 119}};
    d.pagina = 62;
    d.box("GroupBox13s", "Stampare nella stampa/pdf del singolo {S} ");
    // Both pages walk the same table and differ in the name and parameter line they take from it,
    // so a row added to the table appears on both.
    for (const auto& s : stampa)
        d.casella(s.singolo, s.rigaSingolo, s.didascalia, s.help);
    d.fine();
    d.pagina = 63;
    d.box("GroupBox13a", "Stampare");
    for (const auto& s : stampa)
        d.casella(s.tutti, s.rigaTutti, s.didascalia, s.help);
    d.casella("CheckBox33", 109, "il riepilogo dei pezzi", 96);
    d.casella("CheckBox34", 110, "su una nuova pagina", 135);
    d.casella("CheckBox37", 125, "in formato sintetico", 134);
    d.fine();
    d.box("GroupBox14", "Raggruppare");
    QStringList piani;
    // Ten items, so position 0 means one plan per sheet and position 9 means ten.
    // CalcolaVisibilita tests this position 0 to decide whether the plan-only box makes sense. The
    // padding blanks line up the one-digit items with "10".
    for (int i = 1; i <= 9; ++i)
        piani << QStringLiteral("  %1").arg(i);
    piani << QStringLiteral("10");
    d.lista("ComboBox4", 27, "N. di piani di taglio per foglio", piani, 59);
    d.casella("CheckBox8", 24, "Raggruppare i piani di tagli uguali nella stampa", 55);
    d.casella("CheckBox10", 26, "considerando anche la posizione dei pezzi", 56);
    d.casella("CheckBox10b", 50, "considerando anche il riferimento", 66);
    d.casella("CheckBox9", 122, "raggruppare anche in DXF", 112);
    d.fine();

    d.pagina = 80;
    d.box("GroupBox4", "Taglio{U}");
    d.misura("Edit5", 9, "Spessore", 34);
    piu1000(d.misura("Edit8", 11, "{MAX1}", 35));
    pannelli(d.misura("Edit9", 10, "{MAX2}", 44));
    d.fine();
    pannelli(d.opzioni("RadioGroup8", 61, "Dare priorità al taglio orizzontale o verticale",
                       {"No", "Si al taglio orizzontale", "Si al taglio verticale"}, 72));

    d.pagina = 81;
    d.box("GroupBox1", "Margini {P}{U}");
    d.casella("CheckBox30", 96, "Differenziare i quattro lati", 84).didascaliaLineare =
        QStringLiteral("Differenziare le due estremità");
    piu1000(d.misura("Edit_Larg1", 97, "sx", 41));
    piu1000(d.misura("Edit_Larg2", 3, "dx", 41));
    pannelli(d.misura("Edit_Altz1", 98, "sopra", 42));
    pannelli(d.misura("Edit_Altz2", 4, "sotto", 42));
    piu1000(d.casella("CheckBox27", 86, "Aggiungere il margine durante il Riporto", 77));
    d.fine();
    d.box("GroupBox2", "Margini dei Prodotti{U}");
    piu1000(d.misura("Edit3", 5, "{T1}", 39));
    pannelli(d.misura("Edit4", 6, "{T2}", 40));
    pannelli(d.casella("CheckBox32", 101, "Sottrarre lo spessore della bordatura", 90));
    pannelli(d.misura("Edit_L0su", 102, "sopra", 92));
    piu1000(pannelli(d.misura("Edit_H1dx", 103, "dx", 92)));
    pannelli(d.misura("Edit_l2gi", 104, "sotto", 92));
    piu1000(pannelli(d.misura("Edit_h3sx", 105, "sx", 92)));
    d.fine();

    d.pagina = 82;
    d.box("GroupBox3", "Resti valori minimi{U}");
    piu1000(d.misura("Edit6", 7, "{T1}", 36));
    pannelli(d.misura("Edit7", 8, "{T2}", 37));
    d.fine();
    d.casella("CheckBox25", 65, "Dare priorità ai resti rispetto agli sfridi", 74);
    pannelli(d.casella("CheckBox29", 93, "Considerare anche l’area degli scarti", 84));
    piu1000(pannelli(d.misura("Edit26", 94, "Area", 85)));
    pannelli(d.misura("Edit27", 95, "Dim.Min.", 86));
    d.box("GroupBox3a", "Ultimo resto{U}");
    piu1000(d.misura("Edit6a", 117, "{T1}", 108));
    pannelli(d.misura("Edit7a", 118, "{T2}", 109));
    d.fine();

    d.pagina = 40;
    // The position equals the number of decimals, which is why DecimaliScelti can return it
    // directly. The row loop does not store it: DecimaliMisure is set apart, after the lengths
    // have been read.
    d.opzioni("RadioGroup3", 23, "N. decimali nelle misure", {"0", "1", "2"}, 65);
    // Position 3 is tested by number in the visibility rules and when the conversion factor is
    // checked; a new unit put before it would need those tests changed too.
    d.opzioni("RadioGroup7", 57, "Unità di Misura", {"mm", "cm", "mm/10", "Personalizzata"}, 69);
    d.opzioni("RadioGroup_Pez", 123, "Misure Pezzi", {"con margini", "senza margini", "entrambi"}, 114);
    d.box("GroupBox_UmPers", "Unità di Misura Personalizzata", 122);
    d.add("Edit_UmSup", T::Testo, 130, "UM superficie", 122);
    d.add("Edit_UmLung", T::Testo, 131, "UM lunghezze", 122);
    d.add("Edit_UmPz", T::Testo, 132, "UM Pezzi e {P}", 122);
    d.numero("Edit_UmFatt", 133, "Fattore di conversione", 122, 26);
    d.fine();
    d.opzioni("RadioGroup4", 140, "Spezzettare i pezzi di dimensioni grandi",
              {"No", "Si, con conferma", "Si, in automatico"}, 125);
    piu1000(d.misura("Edit_Svr", 141, "Margine di sovrapposizione fra due pezzi sdoppiati", 126));

    d.pagina = 41;
    d.box("GroupBox16", "Arrotondamenti");
    const struct {
        const char* edit;
        const char* bottone;
        int riga;
        const char* didascalia;
        int help;
    } arrotondamenti[] = {{"Edit_ArrPrz", "Button_ArrPrz", 49, "Prezzi", 64},
                          {"Edit_ArrKg", "Button_ArrKg", 111, "Kg", 97},
                          {"Edit_ArrMc", "Button_ArrMc", 112, "mc", 98},
                          {"Edit_ArrMq", "Button_ArrMq", 113, "mq", 99},
                          {"Edit_ArrMl", "Button_ArrMl", 114, "m ", 100}};
    for (const auto& a : arrotondamenti) {
        d.add(a.edit, T::Arrotondamento, a.riga, a.didascalia, a.help).suggerimento =
            QStringLiteral("Consente la modifica del tipo di arrotondamento");
        d.add(a.bottone, T::Pulsante, 0, "", a.help).suggerimento =
            QStringLiteral("Consente la modifica del tipo di arrotondamento");
    }
    d.fine();
    d.opzioni("RadioGroup_Migl", 124, "Separatore delle migliaia", {"spazio", "punto", "niente"}, 115);

    // The user's company data, one field per line.
    d.pagina = 10;
    const char* const utente[] = {"Edit15", "Edit16", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23"};
    const char* const righeUtente[] = {"1°", "2°", "3°", "4°", "5°", "6°", "7°", "8°"};
    for (int i = 0; i < 8; ++i)
        d.add(utente[i], T::Testo, 0, righeUtente[i], 33);

    // The general pages, two of whose controls this transfer fills and reads.
    for (const rControlloParametro& c : ControlliGenerali())
        d.righe.push_back(c);
    return d.righe;
}

const rControlloParametro& controllo(const QString& nome)
{
    const rControlloParametro* c = ControlloParametro(nome);
    Q_ASSERT(c);
    return *c;
}

const SettingLine<rParametriProgramma>& lineaParametro(int riga) { return TabellaParametri().at(size_t(riga - 1)); }

bool flagDi(const rParametriProgramma& p, int riga) { return detail::fetch<rParametriProgramma, bool>(p, lineaParametro(riga).field); }
int64_t interoDi(const rParametriProgramma& p, int riga)
{
    return detail::fetch<rParametriProgramma, int64_t>(p, lineaParametro(riga).field);
}
double realeDi(const rParametriProgramma& p, int riga)
{
    return detail::fetch<rParametriProgramma, double>(p, lineaParametro(riga).field);
}
QString testoDi(const rParametriProgramma& p, int riga)
{
    return detail::fetch<rParametriProgramma, QString>(p, lineaParametro(riga).field);
}
// The value type is deduced from the argument, so callers convert a list position from int to
// int64_t before passing it.
template <class V>
void imposta(rParametriProgramma& p, int riga, V v)
{
    detail::assign(p, lineaParametro(riga).field, v);
}
// Some two-item lists are bound to a yes/no parameter and others to a number. This tells them
// apart from the table itself, so the declaration need not say it: for a flag, position 1 is true
// and position 0 false.
bool lineaFlag(int riga)
{
    return std::holds_alternative<bool rParametriProgramma::*>(lineaParametro(riga).field);
}

// List positions stored modulo their item count; the other radio groups take
// the stored value as it is.
bool perModulo(int riga)
{
    switch (riga) {
    case 23: case 27: case 140: case 57: case 61: case 123: return true;
    default: return false;
    }
}

// Index i here, kValoriTipo[i] and the result of bottoneTipo all refer to the same button, so the
// three must be changed together.
const char* const kTipiDefault[] = {"RadioButton0", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"};
// Value 1 is missing: a stored 1 selects the second button, and saving that button writes 2.
constexpr int kValoriTipo[] = {0, 2, 3, 4, 5};

// Covers the whole range of numbers, so one button is chosen whatever is stored: 0 and below give
// button 0, 1 and 2 give 1, 3 gives 2, 4 gives 3, and 5 or more gives 4.
int bottoneTipo(int64_t tipo)
{
    if (tipo <= 0)
        return 0;
    if (tipo <= 2)
        return 1;
    if (tipo == 3)
        return 2;
    if (tipo == 4)
        return 3;
    return 4;
}

// The "Edit_Altz" prefix matters: the margin test in CalcolaVisibilita uses it to leave out the
// two vertical margins in linear mode.
const char* const kMarginiPannelli[] = {"Edit_Larg1", "Edit_Larg2", "Edit_Altz1", "Edit_Altz2"};

// This and the next three readers accept a form that lacks the control: it counts as unticked,
// hidden, at position 0 or empty, and nothing is added to the form. The tick is returned even if
// the control is hidden; rules that care must test visibility too.
bool spuntato(const ModuloParametri& m, const char* nome)
{
    const auto it = m.find(QString::fromLatin1(nome));
    return it != m.end() && it->second.spuntato;
}
bool visibile(const ModuloParametri& m, const char* nome)
{
    const auto it = m.find(QString::fromLatin1(nome));
    return it != m.end() && it->second.visibile;
}
int voce(const ModuloParametri& m, const char* nome)
{
    const auto it = m.find(QString::fromLatin1(nome));
    return it == m.end() ? 0 : it->second.voce;
}
QString testo(const ModuloParametri& m, const char* nome)
{
    const auto it = m.find(QString::fromLatin1(nome));
    return it == m.end() ? QString() : it->second.testo;
}
// Unlike the readers above, this adds the control to the form when it is not there yet.
void mostra(ModuloParametri& m, const char* nome, bool si) { m[QString::fromLatin1(nome)].visibile = si; }

} // namespace

// Captions are decoded as UTF-8 because they hold accents and signs such as "1°", while control
// names are compared as Latin-1 and must stay plain. Fields not set here keep their defaults for
// the caller to fill in.
rControlloParametro NuovoControllo(int pagina, const char* nome, TipoControllo tipo, int riga, const char* didascalia,
                                   int help, const char* gruppo)
{
    rControlloParametro c;
    c.pagina = pagina;
    c.nome = nome;
    c.tipo = tipo;
    c.riga = riga;
    c.didascalia = QString::fromUtf8(didascalia);
    c.help = help;
    c.gruppo = gruppo;
    return c;
}

const std::vector<rControlloParametro>& ControlliParametri()
{
    // Built at the first call and then unchanged, so pointers from ControlloParametro stay good
    // for the whole run. The build calls ControlliGenerali, which therefore must not come back
    // here: entering a static's initialisation again from within it is undefined.
    static const std::vector<rControlloParametro> controlli = costruisci();
    return controlli;
}

// A linear search that returns the first match, so names must be unique over all pages, the
// general ones included. An unknown name gives a null pointer, which PaginaControllo turns into
// page 0.
const rControlloParametro* ControlloParametro(const QString& nome)
{
    for (const auto& c : ControlliParametri())
        if (QLatin1String(c.nome) == nome)
            return &c;
    return nullptr;
}

const std::vector<int>& PagineProgramma()
{
    // The sequence is deliberate and not numeric: 52 stands before 51, and the pages of measures
    // close the list. The company-data page 10 and the general pages are declared among the
    // controls but not listed here.
    static const std::vector<int> pagine = {70, 71, 50, 52, 51, 60, 61, 62, 63, 80, 81, 82, 40, 41};
    return pagine;
}

int PaginaControllo(const QString& nome)
{
    const rControlloParametro* c = ControlloParametro(nome);
    return c ? c->pagina : 0;
}

// Takes a snapshot of the mode, bar-code and reference settings. The visibility rules see these
// copies, so after one of the globals changes a new context is needed before the rules are run
// again.
rContestoParametri ContestoCorrente(int gruppo, const QString& materiale)
{
    rContestoParametri c;
    c.barre = ModoBarre;
    c.gruppo = gruppo;
    c.materiale = materiale;
    c.parametriMateriale = DirLavoro.ParametriMateriale;
    c.altezzaCodiceBarre = DirLavoro.CodiceBarreAltezza;
    c.moduloCodiceBarre = DirLavoro.CodiceBarreModulo;
    c.codiceBarreRiferimento = Parametri.CodiceBarreRiferimento;
    return c;
}

// Looks at the box in the form, not at the stored parameter, so captions and visibility follow the
// user's click before anything is saved.
bool MarginiSeparati(const ModuloParametri& m) { return spuntato(m, "CheckBox30"); }

// Builds the caption from a template: fixed pieces are translated one by one and placeholders are
// replaced by words already in the right language. "Margini {P}{U}" becomes the translation of
// "Margini ", the plural item word and the unit in brackets. Because the result depends on the
// form and the units, it must be asked for again when the side-separation box or the unit changes.
QString DidascaliaControllo(const rControlloParametro& c, const ModuloParametri& m, const rContestoParametri& ctx)
{
    const QString nome = QString::fromLatin1(c.nome);
    // The margin fields of the stock carry the side names only while the
    // sides are separated; otherwise the size titles.
    if (!MarginiSeparati(m)) {
        if (nome == QLatin1String("Edit_Larg2"))
            return TitoloDimensione1();
        if (nome == QLatin1String("Edit_Altz2"))
            return TitoloDimensione2();
    }
    const QString modello = ctx.barre && !c.didascaliaLineare.isEmpty() ? c.didascaliaLineare : c.didascalia;
    // This caption is put together by DFTComponi from its parts and returns before the placeholder
    // loop, so the "{DS}" in its declaration is not expanded there.
    if (nome == QLatin1String("Edit10"))
        return DFTComponi(QStringLiteral("Copertura ottimale "), ParoleArticolo.DelSingolareTradotto,
                          QStringLiteral(" in %"));
    static const QRegularExpression segno(QStringLiteral("\\{(S|P|DS|U|T1|T2|MAX1|MAX2|E)\\}"));
    QString risultato;
    qsizetype da = 0;
    // Pieces that are empty or blank are appended without a translation lookup. They occur between
    // adjacent placeholders, as in "{P}{U}", and before one that opens the caption.
    auto fisso = [&](const QString& parte) {
        if (!parte.trimmed().isEmpty())
            risultato += DFT(parte);
        else
            risultato += parte;
    };
    for (auto it = segno.globalMatch(modello); it.hasNext();) {
        const auto trovato = it.next();
        fisso(modello.mid(da, trovato.capturedStart() - da));
        const QString s = trovato.captured(1);
        if (s == QLatin1String("S"))
            risultato += ParoleArticolo.SingolareTradotto;
        else if (s == QLatin1String("P"))
            risultato += ParoleArticolo.PluraleTradotto;
        else if (s == QLatin1String("DS"))
            risultato += ParoleArticolo.DelSingolareTradotto;
        else if (s == QLatin1String("U"))
            risultato += QStringLiteral(" (") + NomeUnitaLunghezza() + u')';
        else if (s == QLatin1String("T1"))
            risultato += TitoloDimensione1();
        else if (s == QLatin1String("T2"))
            risultato += TitoloDimensione2();
        else if (s == QLatin1String("MAX1"))
            risultato += DFT(QStringLiteral("Max ") + NomeDimensione1());
        else if (s == QLatin1String("MAX2"))
            risultato += DFT(QStringLiteral("Max ") + NomeDimensione2());
        else if (s == QLatin1String("E"))
            risultato += QStringLiteral("... ");
        // Moves past the placeholder, so the next fixed piece starts right after it. The text
        // behind the last one is added after the loop, which is also where a caption without
        // placeholders is translated whole.
        da = trovato.capturedEnd();
    }
    fisso(modello.mid(da));
    // A caption set into a frame gets a blank on both sides; an empty one stays empty instead of
    // turning into two blanks.
    if (c.inCornice && (c.tipo == T::Gruppo || c.tipo == T::Opzioni))
        return risultato.isEmpty() ? risultato : u' ' + risultato + u' ';
    return risultato;
}

QString NomeGruppo(int codice, int gruppo)
{
    // The two halves are translated separately, so a parent title such as "Stampa" uses the same
    // entry alone and in a path.
    const auto freccia = [](const char* a, const char* b) {
        return DFT(QString::fromUtf8(a)) + QStringLiteral(" -> ") + DFT(QString::fromUtf8(b));
    };
    switch (codice) {
    case 10: return DFT(QStringLiteral("Dati Utente"));
    case 20: return DFT(QStringLiteral("Generali"));
    case 30: return DFT(QStringLiteral("Personalizza"));
    case 31: return freccia("Personalizza", "Interfaccia");
    // The one title that depends on the group: page 40 is called "Misure" in group 4 and "Vari"
    // elsewhere.
    case 40: return DFT(gruppo == 4 ? QStringLiteral("Misure") : QStringLiteral("Vari"));
    case 41: return freccia("Vari", "Arrotondamenti");
    case 50: return DFT(QStringLiteral("Personalizza"));
    case 51: return freccia("Personalizza", "Interfaccia");
    case 52: return freccia("Personalizza", "DXF");
    case 60: return DFT(QStringLiteral("Stampa"));
    case 61: return freccia("Stampa", "Riportare");
    case 62: return freccia("Stampa", "Singola");
    case 63: return freccia("Stampa", "Completa");
    case 70: return DFT(QStringLiteral("Ottimizzazione"));
    case 71: return freccia("Ottimizzazione", "Parametri");
    case 80: return DFT(QStringLiteral("Taglio"));
    case 81: return freccia("Taglio", "Margini");
    case 82: return freccia("Taglio", "Resti");
    default: return {};
    }
}

// Fills the form in three steps: the rows bound to a parameter line, then the radio buttons that
// share a line, and last the visibility, whose rules read the ticks, positions and texts just set.
void ParametriInControlli(const rParametriProgramma& p, ModuloParametri& m, const rContestoParametri& ctx)
{
    for (const auto& c : ControlliParametri()) {
        // Taken before the skip below, so unbound rows such as frames, labels and buttons also get
        // an entry in the form.
        rStatoControllo& s = m[QString::fromLatin1(c.nome)];
        if (c.riga == 0 && QLatin1String(c.nome) != QLatin1String("Edit17"))
            continue;
        switch (c.tipo) {
        case T::Casella: s.spuntato = flagDi(p, c.riga); break;
        case T::Opzioni:
        case T::Lista:
            if (lineaFlag(c.riga)) {
                s.voce = flagDi(p, c.riga) ? 1 : 0;
            } else {
                const int64_t v = interoDi(p, c.riga);
                const int64_t n = c.voci.size();
                // The double remainder keeps the position inside the list for negative values too.
                // With 3 items, 5 gives 2 and -1 gives ((-1) + 3) % 3 = 2; a plain remainder would
                // leave -1.
                s.voce = int(perModulo(c.riga) ? ((v % n) + n) % n : v);
            }
            break;
        case T::Misura: s.testo = TestoLunghezza(interoDi(p, c.riga)); break;
        case T::Numero:
            if (c.riga == 0) {
                // The progressive number comes from the last-run state and not from p, so loading
                // another set of parameters does not change it.
                double v = Ultimo.ProgressivoCodiceBarre;
                s.testo = ArrotondaFormatta(v, false, 0);
            } else if (c.riga == 133) {
                s.testo = FormattaNumero(26, false, realeDi(p, c.riga));
            } else {
                double v = realeDi(p, c.riga);
                s.testo = ArrotondaFormatta(v, false, c.codice);
            }
            break;
        case T::Testo: s.testo = testoDi(p, c.riga); break;
        // Clamped before narrowing to int: a stored 3000000000 becomes 2147483647 instead of
        // wrapping to a negative number.
        case T::Intero: s.voce = int(std::clamp<int64_t>(interoDi(p, c.riga), INT32_MIN, INT32_MAX)); break;
        case T::Arrotondamento:
            // The code itself is kept in voce, and that is what gets stored again; the text is
            // just its description.
            s.voce = int(interoDi(p, c.riga));
            s.testo = DescriviArrotondamento(s.voce);
            break;
        default: break;
        }
    }
    // Both buttons are set from the same flag, so exactly one of the pair is ticked.
    m[QStringLiteral("RadioButton2_ParOpt")].spuntato = p.ParametriSemplici;
    m[QStringLiteral("RadioButton1_ParOpt")].spuntato = !p.ParametriSemplici;
    const int tipo = bottoneTipo(p.TipoOttimizzazione);
    for (int i = 0; i < 5; ++i)
        m[QString::fromLatin1(kTipiDefault[i])].spuntato = i == tipo;
    CalcolaVisibilita(m, ctx);
}

// Sets the visible flag of the declared controls first, then lets the specific rules overwrite it.
// Values are left alone: a hidden control keeps its tick or text. Some rules ask whether another
// control is visible, so the one they depend on must already have been decided further up.
void CalcolaVisibilita(ModuloParametri& m, const rContestoParametri& ctx)
{
    // A specific rule replaces the panels-only default set by the loop, so rules for panels-only
    // controls must test this again, or the control would come back in linear mode.
    const bool pannelli = !ctx.barre;
    for (const auto& c : ControlliParametri())
        m[QString::fromLatin1(c.nome)].visibile = pannelli || !c.soloPannelli;
    // Hidden in both modes, yet its tick is still loaded and stored, since the box is not marked
    // attivo.
    mostra(m, "CheckBox1", false);
    // Page 30 is not a page of the program parameters: carried hidden.
    mostra(m, "CheckBox_IvaCompr", ctx.gruppo == 2);
    // The reference bar-code setting comes from the context, so ticking CheckBox14 in the form
    // does not show this field until a new context is made.
    mostra(m, "Edit17", ctx.gruppo == 2 && ctx.codiceBarreRiferimento);

    // Optimisation.
    const bool avanzati = spuntato(m, "RadioButton1_ParOpt");
    mostra(m, "CheckBox11", !spuntato(m, "RadioButton0"));
    // The advanced mode is tested again because CheckBox4 keeps its tick while the simple mode
    // hides it.
    mostra(m, "Edit12", spuntato(m, "CheckBox4") && avanzati);
    for (const char* n : {"Edit10", "Edit11", "CheckBox4", "CheckBox5", "CheckBox6"})
        mostra(m, n, avanzati);
    mostra(m, "RadioGroup1_Cop", !avanzati);
    mostra(m, "CheckBox24", pannelli && avanzati);
    // The two calculations exclude each other: ticking one box hides the other.
    // SpuntaCalcoloOccorrenti clears the second box so that both are not left ticked, which would
    // hide them together.
    mostra(m, "CheckBox20", !spuntato(m, "CheckBox2"));
    mostra(m, "CheckBox2", !spuntato(m, "CheckBox20"));

    // Printing.
    const bool raggruppa = spuntato(m, "CheckBox8");
    for (const char* n : {"CheckBox10", "CheckBox10b", "CheckBox9"})
        mostra(m, n, raggruppa);
    // Printing the plan alone is offered with one plan per sheet, which is position 0 of the list.
    mostra(m, "CheckBox12a", voce(m, "ComboBox4") == 0);
    // Bar codes count as available once the configured height is above 1 and the module above
    // 0.01; at or below either bound their boxes are hidden.
    const bool codiceBarre = ctx.altezzaCodiceBarre > 1 && ctx.moduloCodiceBarre > 0.01;
    for (const auto& [solo, linea, barre] : {std::tuple{"CheckBox12a", "CheckBox13a", "CheckBox2a"},
                                             std::tuple{"CheckBox12s", "CheckBox13s", "CheckBox2s"}}) {
        // A hidden plan-only box hides the separator and bar-code boxes as well, not just a ticked
        // one. With two plans per sheet CheckBox12a is hidden, so CheckBox13a and CheckBox2a go
        // too. This needs the visibility of CheckBox12a to be decided before the loop.
        const bool l = visibile(m, solo) && !spuntato(m, solo);
        mostra(m, linea, l);
        mostra(m, barre, l && codiceBarre);
    }
    const bool riepilogo = spuntato(m, "CheckBox33");
    // With the plan-only box visible and unticked there is no choice to offer:
    // LeggiModuloParametri then stores the new page as true by itself.
    mostra(m, "CheckBox34", riepilogo && (!visibile(m, "CheckBox12a") || spuntato(m, "CheckBox12a")));
    mostra(m, "CheckBox37", riepilogo);

    // Units and splitting.
    const int unita = voce(m, "RadioGroup7");
    // Decimals can be chosen for mm and cm, positions 0 and 1. For the other units the group is
    // hidden and DecimaliScelti answers 0.
    mostra(m, "RadioGroup3", unita == 0 || unita == 1);
    for (const char* n : {"GroupBox_UmPers", "Edit_UmSup", "Edit_UmLung", "Edit_UmPz", "Edit_UmFatt"})
        mostra(m, n, unita == 3);
    mostra(m, "Edit_Svr", voce(m, "RadioGroup4") != 0);

    // Remnants, margins and edging.
    const bool area = pannelli && spuntato(m, "CheckBox29");
    mostra(m, "Edit26", area);
    mostra(m, "Edit27", area);
    const bool separati = MarginiSeparati(m);
    // While the sides are not separated just the second field of each pair is shown; storing
    // copies its value to the hidden one.
    mostra(m, "Edit_Larg1", separati);
    mostra(m, "Edit_Altz1", pannelli && separati);
    // First link of a chain: the edging box allows this one, and this one allows the four edge
    // measures. The next rule tests visibility as well as the tick, so an old tick here cannot
    // bring the measures back once edging is off.
    mostra(m, "CheckBox32", pannelli && spuntato(m, "CheckBox21"));
    const bool bordi = visibile(m, "CheckBox32") && spuntato(m, "CheckBox32");
    for (const char* n : {"Edit_L0su", "Edit_H1dx", "Edit_l2gi", "Edit_h3sx"})
        mostra(m, n, bordi);

    // Item words: the gender only while both words are there.
    mostra(m, "RadioGroup1", !testo(m, "Edit1").trimmed().isEmpty() && !testo(m, "Edit2").trimmed().isEmpty());

    // DXF options.
    mostra(m, "CheckBox_Dtra", spuntato(m, "CheckBox_Dres") || spuntato(m, "CheckBox_Dpez"));
    mostra(m, "CheckBox_Dang", !spuntato(m, "CheckBox_Dpan"));
    // Becomes true when one of the margins holds something other than blank or "0". The texts are
    // compared as typed, without reading them as numbers, and the fields of a hidden pair member
    // count too.
    bool margine = false;
    for (const char* n : kMarginiPannelli) {
        if (ctx.barre && QByteArray(n).startsWith("Edit_Altz"))
            continue;
        const QString t = testo(m, n).trimmed();
        margine = margine || (!t.isEmpty() && t != QLatin1String("0"));
    }
    mostra(m, "CheckBox27", margine);

    // Production tolerance.
    const bool tolleranza = visibile(m, "CheckBox_Glob_Toll") && spuntato(m, "CheckBox_Glob_Toll");
    // Both fields follow the tolerance box, the minimum number of equal plans included, although
    // its caption does not mention the tolerance.
    mostra(m, "SpinEdit_Glob_Toll", tolleranza);
    mostra(m, "SpinEdit_MinPdT", tolleranza);

    // Runs last, so the rules of the general pages see the flags set above and have the final word
    // on what they change.
    CalcolaVisibilitaGenerali(m, ctx);
}

// To be called when CheckBox20 is clicked: it resolves the conflict with CheckBox2 in favour of
// the box just ticked, then recomputes the visibility. Unticking changes no other tick but makes
// CheckBox2 visible again.
void SpuntaCalcoloOccorrenti(ModuloParametri& m, const rContestoParametri& ctx)
{
    if (spuntato(m, "CheckBox20"))
        m[QStringLiteral("CheckBox2")].spuntato = false;
    CalcolaVisibilita(m, ctx);
}

// Relies on the visible flag, so CalcolaVisibilita must have run after the last change of unit.
// With position 2 chosen under mm and the unit then set to mm/10, the group is hidden and the
// answer is 0, not 2.
int DecimaliScelti(const ModuloParametri& m)
{
    return visibile(m, "RadioGroup3") ? std::clamp(voce(m, "RadioGroup3"), 0, 2) : 0;
}

// Reads the form over the values already in p. Fields are written as they are met, also when the
// result is false, so a caller that wants to keep the old values must pass a copy. The loop goes
// on after an error, and progressivo is written just when Edit17 is in the form.
bool LeggiModuloParametri(const ModuloParametri& m, const rContestoParametri& ctx, rParametriProgramma& p,
                          double& progressivo, QString& campoErrato)
{
    const bool pannelli = !ctx.barre;
    // The old precision is kept because the next call changes it for the whole program, and it is
    // put back before the end. An early return added in between would leave the chosen precision
    // in force.
    const int precisione = PrecisioneMisure;
    ImpostaPrecisione(DecimaliScelti(m));
    // Read after the precision has been set, so that the limit on the cutting thickness uses the
    // same scale as the lengths being read.
    const int64_t scala = ScalaLunghezze;
    campoErrato.clear();
    // Keeps the first field in declaration order that cannot be read; later errors do not replace
    // it.
    auto errore = [&](const char* nome) {
        if (campoErrato.isEmpty())
            campoErrato = QString::fromLatin1(nome);
    };
    const bool personalizzata = voce(m, "RadioGroup7") == 3;

    for (const auto& c : ControlliParametri()) {
        if (c.riga == 0 && QLatin1String(c.nome) != QLatin1String("Edit17"))
            continue;
        const QString nome = QString::fromLatin1(c.nome);
        const auto it = m.find(nome);
        // A control missing from the form leaves its parameter as it was in p.
        if (it == m.end())
            continue;
        const rStatoControllo& s = it->second;
        switch (c.tipo) {
        // A tick on a hidden box normally survives saving; for boxes marked attivo the hidden
        // state wins and false is stored. With CheckBox20 ticked, CheckBox2 is hidden and so saved
        // as false.
        case T::Casella: imposta(p, c.riga, c.attivo ? (s.spuntato && s.visibile) : s.spuntato); break;
        case T::Opzioni:
        case T::Lista:
            if (lineaFlag(c.riga)) {
                imposta(p, c.riga, s.voce == 1);
            } else if (c.riga != 23) {
                imposta(p, c.riga, int64_t(s.voce));
            }
            break;
        case T::Intero: imposta(p, c.riga, int64_t(s.voce)); break;
        case T::Arrotondamento: imposta(p, c.riga, int64_t(s.voce)); break;
        case T::Testo:
            // The singular and plural words are stored together after the loop, because whether
            // they are kept depends on both.
            if (c.riga != 119 && c.riga != 120)
                imposta(p, c.riga, s.testo);
            break;
        case T::Misura: {
            // In linear mode these lengths are not read, so an unreadable text in a hidden panel
            // field cannot block saving.
            if (c.soloPannelli && !pannelli)
                break;
            bool err = false;
            // The maximum first size is limited after reading; other lengths
            // must be within the range the program computes with.
            int64_t v = LeggiMisura(s.testo, err, c.riga == 11 ? kLimiteInteri : kLimiteMisure);
            if (err)
                errore(c.nome);
            // No negative length: a negative margin would make the usable
            // stock larger than the stock itself.
            v = std::max<int64_t>(v, 0);
            // The thickness of the cut is limited to 300 times the length scale; a larger value is
            // lowered without an error.
            if (c.riga == 9)
                v = std::min<int64_t>(v, 300 * scala);
            if (c.riga == 11)
                v = std::min<int64_t>(v, 2147483647);
            imposta(p, c.riga, v);
            break;
        }
        case T::Numero: {
            bool err = false;
            const double v = TestoReale(s.testo, err, c.codice);
            // A conversion factor of 0 or less would turn every area and
            // metre into 0 or a negative figure.
            if (c.riga == 133 && personalizzata && !err && v <= 0)
                err = true;
            // Unlike other numbers, a conversion factor marked as wrong is not written, so p keeps
            // its previous factor. Zero counts as wrong just when the custom unit is selected;
            // with mm it is stored as typed.
            if (err)
                errore(c.nome);
            if (c.riga == 0)
                progressivo = v;
            else if (!(c.riga == 133 && err))
                imposta(p, c.riga, v);
            break;
        }
        default: break;
        }
    }

    // PrecisioneMisure still holds the precision chosen in the form at this point, so this must
    // stay before the old one is restored.
    p.DecimaliMisure = PrecisioneMisure;
    // The summary starts on a new page either by choice, through the visible and ticked
    // CheckBox34, or by necessity, when CheckBox12a is visible and unticked. With the summary box
    // CheckBox33 off the result is false whatever the others hold.
    p.RiepilogoNuovaPagina = spuntato(m, "CheckBox33")
                             && ((visibile(m, "CheckBox34") && spuntato(m, "CheckBox34"))
                                 || (visibile(m, "CheckBox12a") && !spuntato(m, "CheckBox12a")));
    const QString singolare = testo(m, "Edit1"), plurale = testo(m, "Edit2");
    // One filled word is enough to keep both as typed, together with the gender. If both are blank
    // the three values are reset, so no gender stays behind without a word.
    if (!(singolare + plurale).trimmed().isEmpty()) {
        p.NomeSingolare = singolare;
        p.NomePlurale = plurale;
        p.GenereFemminile = voce(m, "RadioGroup1") == 1;
    } else {
        p.NomeSingolare.clear();
        p.NomePlurale.clear();
        p.GenereFemminile = false;
    }
    // Linear mode has no second dimension, so the values for it are fixed and not taken from the
    // form. This comes after the loop on purpose: values that p already held from panel work are
    // replaced here.
    if (!pannelli) {
        p.MargineSopraPannelli = 0;
        p.MargineSottoPannelli = 0;
        p.MargineAltezzaPezzi = 0;
        p.UltimoRestoAltezza = 0;
        p.RestoMinAltezza = 1;
        p.RestoMinArea = 1;
        p.RestoMinLato = 1;
        p.MaxAltezzaTaglio = 100000000;
        p.BordaturaSopra = p.BordaturaDx = p.BordaturaSotto = p.BordaturaSx = 0;
    }
    // Whole-number fields are copied from the form without a range check in the loop; these two
    // are kept from going below zero.
    p.TolleranzaPercento = std::max<int64_t>(p.TolleranzaPercento, 0);
    p.MinimoPianiUguali = std::max<int64_t>(p.MinimoPianiUguali, 0);
    p.ParametriSemplici = spuntato(m, "RadioButton2_ParOpt");
    // If none of the five buttons is ticked, p keeps the type it had.
    for (int i = 0; i < 5; ++i)
        if (spuntato(m, kTipiDefault[i]))
            p.TipoOttimizzazione = kValoriTipo[i];
    // While the sides are not told apart, the right and bottom margins are the ones the user sees,
    // and they are copied over the left and top ones, replacing old values in the hidden fields.
    // It follows the linear-mode block, so there both vertical margins are 0 already.
    if (!p.DifferenziaLati) {
        p.MargineSxPannelli = p.MargineDxPannelli;
        p.MargineSopraPannelli = p.MargineSottoPannelli;
    }
    // Puts back the precision in force before the call: reading the form does not change it for
    // the rest of the program, even when the result is true.
    ImpostaPrecisione(precisione);
    return campoErrato.isEmpty();
}

// Starts from a copy of the parameters in force, so what the table of lines does not cover keeps
// its present value; the global record is not touched.
rParametriProgramma ValoriParametriPredefiniti()
{
    rParametriProgramma p = Parametri;
    SetTableDefaults(TabellaParametri(), p);
    // Depends on the mode, so it is set after the table's defaults: 2 selects "Elaborata" in
    // linear mode and 4 selects "Combinata" for panels.
    p.TipoOttimizzazione = ModoBarre ? 2 : 4;
    p.DecimaliMisure = 0;
    return p;
}

} // namespace bralvo
