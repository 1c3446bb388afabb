// The component → picture table of the main window's tool buttons.
#include "mainwindow/command_pictures.h"

#include <QHash>

namespace bralvo {

namespace {

// The table is filled by the lambda on the first call and kept until the program ends; later calls
// only hand back the same reference. Being a function-local static, it does not depend on the
// order in which other global objects are built, and C++ guarantees a single initialisation even
// if two threads arrive together.
const QHash<QString, QString>& Tabella()
{
    static const QHash<QString, QString> t = [] {
        // A command reached from several bars shows the same picture on each.
        static const char* const righe[][2] = {
            // main tool bar
            {"ToolButton20_Otz", "ottimizza"}, {"ToolButton57", "scelta"}, {"ToolButton58", "rapida"},
            {"ToolButton_Stop", "stop"}, {"ToolButton_Test3", "prova"}, {"ToolButton45", "nuovo"},
            {"ToolButton48", "cartella"}, {"ToolButton47", "salva"}, {"ToolButton79", "stampa_tutti"},
            {"ToolButton80", "pdf_tutti"}, {"ToolButton92", "etichette"}, {"ToolButton91b", "riepilogo"},
            {"ToolButton44", "controllo"}, {"ToolButton78", "costi"}, {"ToolButton22", "materiali"},
            {"ToolButton28", "parametri"}, {"ToolButton35", "esci"},
            // stock table
            {"ToolButton2", "menu"}, {"ToolButton6", "cartella"}, {"ToolButton7", "salva"},
            {"ToolButton9", "cancella_riga"}, {"ToolButton_pm", "materiali"}, {"ToolButton72", "continua"},
            {"ToolButton59", "attiva"}, {"ToolButton83", "cerca"},
            // order table
            {"ToolButton4", "menu"}, {"ToolButton_oi", "importa"}, {"ToolButton13", "cancella_riga"},
            {"ToolButton_om", "materiali"}, {"ToolButton73", "continua"}, {"ToolButton60", "attiva"},
            {"ToolButton95", "scelta"}, {"ToolButton11", "colori"}, {"ToolButton70", "codice_barre"},
            {"ToolButton82_BrTg", "bordatura"}, {"ToolButton10", "commessa"},
            // plan tool bar and plan table
            {"ToolButton99", "menu"}, {"ToolButton_Iniz", "primo"}, {"ToolButton_PrecDiv", "precedente_diverso"},
            {"ToolButton_Prec", "precedente_piano"}, {"ToolButton_Succ", "successivo_piano"},
            {"ToolButton_SuccDiv", "successivo_diverso"}, {"ToolButton_Fine", "ultimo"},
            {"ToolButton26", "stampa"}, {"ToolButton27", "stampa_tutti"}, {"ToolButton91", "riepilogo"},
            {"ToolButton38", "pdf"}, {"ToolButton39", "pdf_tutti"}, {"ToolButton25", "salva"},
            {"ToolButton88", "dxf"}, {"ToolButton89", "dxf_tutti"}, {"ToolButton33", "stampa"},
            {"ToolButton52", "etichette"}, {"ToolButton63", "etichette"}, {"ToolButton53", "etichette_tabella"},
            {"ToolButton54", "zoom_meno"}, {"ToolButton55", "zoom_piu"}, {"ToolButton20_zoom", "zoom"},
            {"ToolButton8_CarMeno", "carattere_meno"}, {"ToolButton8_CarPiu", "carattere_piu"},
            {"ToolButton8_CarZoom", "carattere"}, {"ToolButton71", "anteprima"}, {"ToolButton77", "catalogo"},
            {"ToolButton_RidIngr", "riduci"},
            // totals table
            {"ToolButton29", "menu"}, {"ToolButton32", "salva"}, {"ToolButton37", "stampa"},
            {"ToolButton94", "pdf_tutti"}, {"ToolButton16", "riepilogo"}, {"ToolButton82", "riepilogo"},
            {"ToolButton43", "importa"}, {"ToolButton87", "salva"}, {"ToolButton50", "etichette"},
            {"ToolButton51", "etichette_tabella"}, {"ToolButton15", "costi"}, {"ToolButton75", "cerca"},
            {"ToolButton76", "continua"}, {"ToolButton85", "crescente"}, {"ToolButton86", "decrescente"},
            {"ToolButton67", "esporta"}, {"ToolButton68", "esporta_tutti"}, {"ToolButton96", "aggiorna_materiali"},
            {"ToolButton97", "troncatrice"}, {"ToolButton98", "macchina"},
            // the tabs of the main window
            {"TabSheet1_Dat", "tabella"}, {"TabSheet2_Tagl", "ottimizza"}, {"TabSheet3_Tot", "riepilogo"},
            {"TabSheet4_Help", "aiuto"},
            // menu items with a picture
            {"Lingua1", "lingua"}, {"Bordatura1", "bordatura"}, {"Bordatura2", "bordatura"},
            // the two sorts of each input table, told apart at a glance
            {"Ordina_pan2", "crescente"}, {"Ordina_pan1", "crescente"}, {"Ordina_ord2", "crescente"},
            {"Ordina_ord1", "crescente"}, {"Ordinadecr_pan2", "decrescente"}, {"Ordinadecr_pan1", "decrescente"},
            {"Ordinadecr_ord2", "decrescente"}, {"Ordinadecr_ord1", "decrescente"},
        };
        // Several components may name the same picture, but a component name has to occur once:
        // QHash::insert replaces the value of a key it already holds, so with a repeated name the
        // later row would win silently. The conversion is Latin-1, so a name or picture with
        // characters beyond that set would not come through intact.
        QHash<QString, QString> h;
        for (const auto& r : righe)
            h.insert(QString::fromLatin1(r[0]), QString::fromLatin1(r[1]));
        return h;
    }();
    return t;
}

} // namespace

// The lookup needs the exact component name, case and suffix included: "ToolButton82" gives
// "riepilogo" while "ToolButton82_BrTg" gives "bordatura". For a name not in the table, value()
// returns a null QString, which also tests as empty, and adds nothing to the hash, so callers can
// ask about any component without checking first.
QString FiguraComponente(const QString& nome) { return Tabella().value(nome); }

// Unlike the component pictures, this result is never empty, because the default case catches what
// the others do not.
QString FiguraLingua(int lingua)
{
    // Italian, number 1, has no case of its own: it reaches the default together with 0, negative
    // numbers and anything above 6, and all of them get "lingua_it". Only 6 gets the plain
    // "lingua". A new language therefore needs its own case here, or it shows the Italian picture.
    switch (lingua) {
    case 2: return QStringLiteral("lingua_en");
    case 3: return QStringLiteral("lingua_es");
    case 4: return QStringLiteral("lingua_fr");
    case 5: return QStringLiteral("lingua_de");
    case 6: return QStringLiteral("lingua");
    default: return QStringLiteral("lingua_it");
    }
}

} // namespace bralvo
