// Tests of the solutions file: a plan written and read back under every
// separator setting, older layouts, missing settings lines, the keys and texts
// as the file keeps them, and the files that must be refused without touching
// the plan in memory.
#include "cutting/solutions_file.h"

#include "cutting/plan_lists.h"

#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "settings_table_support.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace bralvo {
namespace {

// Ends each list in the file. An empty list is this line alone, so a plan with no records still
// has ten of them: seven plan lists, the name table and the two lists of descriptions.
const QString Fine = QStringLiteral("[FineListaSoluz]");
// Closes each record of a list. The same text also stands alone just before the lists, at index
// 270, after the settings lines and the empty lines.
const QString Marca = QStringLiteral("@#§");
// Index of the first line of the lists in a current file (after "@2#", the
// 149 settings lines, 120 empty lines and the marker).
constexpr int InizioListe = 271;
// Parameters-file lines a plan does not carry: reading a plan leaves them.
const std::set<int> ParametriNonNelPiano = {21, 22, 30, 51, 52, 53, 54, 55, 56, 58, 63, 92};

// Leaves out the twin link and the net sizes, because a read does not bring back the first and
// works out the second from the kerf; the round trip checks both on their own. The key is shown
// with six decimals, so a difference beyond the sixth decimal does not show here.
QString Campi(const rNodoPiano& n)
{
    return QStringLiteral("mat %1 %2x%3 riga %4 @%5,%6 piano %7 q %8 chiave %9 ruolo %10 coppia %11/%12 cod %13")
        .arg(n.idMat).arg(n.Larg).arg(n.Altz).arg(n.idRiga).arg(n.X).arg(n.Y).arg(n.Piano).arg(n.Quantita)
        .arg(n.Chiave, 0, 'f', 6).arg(n.RuoloGemello).arg(n.CoppiaA).arg(n.CoppiaB).arg(n.Codice);
}

// The bars only part the fields for comparison. They are not the layout of the file, where a bar
// inside a text would split it.
QString Campi(const rProdIniz& d)
{
    return QStringList{QString::number(d.idP), QString::number(d.nPez3i), QString::number(d.nPez4t),
                       QString::number(d.nPez5p), QString::number(d.Larg), QString::number(d.Altz), d.sRif3,
                       d.sMat, d.sNote, QString::number(d.rmLarg), QString::number(d.rmAltz),
                       QString::number(d.rmArea), QString::number(d.rmMinD)}
        .join(u'|');
}

// Lines as one text, so that a difference shows line by line.
std::string Testo(const QStringList& righe) { return righe.join(u'\n').toStdString(); }

// Every stored field of the lists, the name table and the descriptions.
QStringList StatoListe()
{
    // Records are taken from head to tail and names in table order, so a read that keeps every
    // record but changes their order still counts as a difference. The lists are numbered from 1.
    QStringList s;
    for (int i = 1; i <= rListePiano::NumeroListe; ++i) {
        s << QStringLiteral("lista %1").arg(i);
        for (const rNodoPiano& n : ListePiano.Lista(i))
            s << Campi(n);
    }
    s << QStringLiteral("nomi");
    for (const rNome& n : ListePiano.TabellaNomi.Nodi())
        s << QString::number(n.id) + u' ' + n.nome;
    for (const ListaProdIniz* l : {&ListePiano.ListaDescrPannelli, &ListePiano.ListaDescrPezzi}) {
        s << QStringLiteral("descrizioni");
        for (const rProdIniz& d : *l)
            s << Campi(d);
    }
    return s;
}

// Gives one entry for each row of the table. The round trip takes entry i as parameters line i +
// 1, so that test needs the table in line order, from 1 and without gaps.
QStringList StatoParametri()
{
    QStringList s;
    for (const auto& riga : TabellaParametri())
        s << QString::number(riga.line) + u'=' + test::showLine(riga, Parametri);
    return s;
}

// Adds at the tail, so the records reach the file in the order of the calls; tests that work out a
// line index from the position of a record rely on this. Taking the record by value lets callers
// write only the fields that matter, the others keeping their defaults.
Nodo Metti(rListaPiano& lista, rNodoPiano n) { return AccodaNodo(lista, n); }

// The two derived quantities are one more than the entered one, for example 5, 6 and 6, so a read
// that put the entered quantity in their place would show. The rm fields keep their defaults
// unless the caller sets them.
rProdIniz Descrizione(int64_t id, const QString& rif, const QString& mat, const QString& nota, int64_t larg,
                      int64_t altz, int64_t quantita)
{
    rProdIniz d;
    d.idP = id;
    d.sRif3 = rif;
    d.sMat = mat;
    d.sNote = nota;
    d.Larg = larg;
    d.Altz = altz;
    d.nPez3i = quantita;
    d.nPez4t = d.nPez5p = quantita + 1;
    return d;
}

// Gives each test a folder of its own and puts the global plan state back afterwards. The private
// members copy the globals while the fixture is being built, before the constructor body and the
// test change anything, and the destructor writes them back. A test that changes a further global
// has to see that it is restored too, or later tests start from it.
class SolutionsFileTest : public ::testing::Test {
protected:
    // Creating the archive folder also creates the folders above it, which the default test path
    // needs. Precision 0 makes a stored length equal to the number in the file; tests about
    // decimals set their own.
    SolutionsFileTest()
    {
        QDir().mkpath(EspandiPercorso(Cartelle.Archivi));
        ImpostaPrecisione(0);
    }
    // This body runs before the members are destroyed, so the lists and the other globals are back
    // in place before the dialogs, the home folder and the guard go.
    ~SolutionsFileTest() override
    {
        ListePiano = m_liste;
        ProveCiclo = m_prove;
        AlgoritmoCorrente = m_algoritmo;
        TempoTrascorso = m_tempo;
        TestoStatistiche = m_stato;
        StatoPreventivo = m_preventivo;
        MinimoPianiUgualiRiepilogo = m_minimo;
        ValoriSoluzioni = m_valori;
        MinimiResti = m_minimi;
    }

    // Gives a full path on purpose: a bare name would be sent to the archive folder instead. The
    // home path must already end with a separator, as none is added.
    QString percorso(const QString& nome = QStringLiteral("prova.pdt")) const
    {
        return home.path() + QStringLiteral("Dati/") + nome;
    }
    // Line n of the file is at index n - 1, which is why the tests write indexes such as 127 - 1.
    QStringList righe() const { return readTextLines(percorso()); }
    // A fatal assertion leaves only this helper, not the test that called it, so after a failed
    // write the test goes on with the file as it was. The helper must return void for the macro to
    // compile.
    void scrivi(const QStringList& r) const { ASSERT_TRUE(writeTextFile(percorso(), r)); }

    // A plan of two materials (and a code longer than the name table keeps)
    // over two cutting plans, with twins, cut lines, an empty list and keys of
    // every kind that the file keeps exactly.
    static void Piano()
    {
        // Names are cleared along with the records, so the three codes entered next are the whole
        // table; the round trip counts exactly three after reading.
        LiberaListePiano(true);
        const int64_t abet = IdDaNome(QStringLiteral("abet"));
        const int64_t mdf = IdDaNome(QStringLiteral("MDF 18"));
        IdDaNome(CodiceLungo());
        rListePiano& l = ListePiano;
        const Nodo primo = Metti(l.ListaDaProdurre, {.idMat = abet, .Larg = 605, .Altz = 405, .idRiga = 1,
                                                     .Quantita = 4, .Chiave = 245025, .RuoloGemello = 1});
        // The same piece turned: sizes swapped, row number negated and role 2 instead of 1. The
        // roles are in the file, while the link made below lives only in memory.
        const Nodo ruotato = Metti(l.ListaDaProdurre, {.idMat = abet, .Larg = 405, .Altz = 605, .idRiga = -1,
                                                       .Quantita = 4, .Chiave = 0.5, .RuoloGemello = 2});
        CollegaGemelli(l.ListaDaProdurre, primo, ruotato);
        // A record with quantity 0 is still written and read back; the round trip would miss it if
        // saving dropped used-up records.
        Metti(l.ListaDaProdurre, {.idMat = mdf, .Larg = 1205, .Altz = 305, .idRiga = 2, .Quantita = 0, .Chiave = -1});
        Metti(l.ListaRimanenti, {.idMat = abet, .Larg = 2805, .Altz = 2075, .idRiga = 7, .Quantita = 3,
                                 .Chiave = 99999999, .CoppiaA = 405, .CoppiaB = 305});
        Metti(l.ListaRimanenti, {.idMat = abet, .Larg = 1200, .Altz = 605, .idRiga = 7, .X = 1605, .Y = 0,
                                 .Piano = 2, .Quantita = 1, .Chiave = 1234.25});
        Metti(l.ListaDisponibili, {.idMat = abet, .Larg = 2805, .Altz = 2075, .idRiga = 7, .Piano = 2,
                                   .Quantita = 5, .Chiave = 12.5, .CoppiaA = 405, .CoppiaB = 305, .Codice = 3});
        Metti(l.ListaDisponibili, {.idMat = mdf, .Larg = 3055, .Altz = 1835, .idRiga = 8, .Quantita = 2});
        // Plan 2 goes in before plan 1 and x 1200 before x 0, so a read that sorted the records by
        // plan or position would not match.
        for (int64_t piano : {2, 1})
            for (int64_t x : {1200, 0})
                Metti(l.ListaProdotti, {.idMat = abet, .Larg = 605, .Altz = 405, .idRiga = 1, .X = x,
                                        .Y = 1500, .Piano = piano, .Quantita = 1});
        for (int64_t piano : {2, 1})
            Metti(l.ListaUtilizzati, {.idMat = abet, .Larg = 2805, .Altz = 2075, .idRiga = 7, .Piano = piano,
                                      .Quantita = 1});
        // The position is negative and the material is left at 0, and both must survive. Each cut
        // is 10 thick, more than the kerf of 5 used in the round trip; a cut no thicker than the
        // kerf would be dropped on reading and the lists would differ.
        Metti(l.ListaTagli, {.Larg = 10, .Altz = 2075, .X = -5, .Piano = 1, .Quantita = 1, .Chiave = -1,
                             .Codice = 2});
        Metti(l.ListaTagli, {.Larg = 2805, .Altz = 10, .Y = 1905, .Piano = 1, .Quantita = 1, .Chiave = -1,
                             .Codice = 1});
        // Row 8 comes before row 7, so the descriptions have to keep their own order and not that
        // of their row numbers. Tests that change the first panel description change this one.
        l.ListaDescrPannelli.push_back(Descrizione(8, QStringLiteral("Pannello MDF"), QStringLiteral("MDF 18"),
                                                   {}, 3055, 1835, 2));
        l.ListaDescrPannelli.push_back(Descrizione(7, QStringLiteral("Abete 28"), QStringLiteral("abet"),
                                                   QStringLiteral("magazzino 2"), 2805, 2075, 5));
        // Only the last description, that of row 7, gets remnant values; the one of row 8 keeps
        // the defaults, so values read into the wrong record would show.
        l.ListaDescrPannelli.back().rmLarg = 1305;
        l.ListaDescrPannelli.back().rmAltz = 205;
        l.ListaDescrPannelli.back().rmArea = 250000;
        l.ListaDescrPannelli.back().rmMinD = 105;
        l.ListaDescrPezzi.push_back(Descrizione(2, QStringLiteral("Fianco #Ll"), QStringLiteral("MDF 18"),
                                                QStringLiteral("urgente"), 1205, 305, 6));
        // The description carries the whole code of 120 characters, although the name table keeps
        // a shorter one; both forms have to come back.
        l.ListaDescrPezzi.push_back(Descrizione(1, QStringLiteral("Anta"), CodiceLungo(), {}, 605, 405, 4));
    }

    // 120 characters in all, sixty of each letter.
    static QString CodiceLungo() { return QStringLiteral("M").repeated(60) + QStringLiteral("X").repeated(60); }

    // A value of its own kind on every parameter, far from its default and
    // above 999 where numbers are concerned, so thousands groups would show.
    static void ParametriDistinti()
    {
        for (const auto& riga : TabellaParametri()) {
            switch (riga.kind) {
            case LineKind::Flag:
            case LineKind::InvertedFlag:
            case LineKind::YesNoFlag:
                // A flag is turned to the opposite of its default, so that a line left unread
                // would show. One whose default is not held as a bool is left as it is.
                if (const bool* b = std::get_if<bool>(&riga.defaultValue))
                    test::putLine(riga, Parametri, !*b);
                break;
            case LineKind::Text: test::putLine(riga, Parametri, QStringLiteral("Testo %1").arg(riga.line)); break;
            case LineKind::Real: test::putLine(riga, Parametri, 1000.25 + riga.line); break;
            default: test::putLine(riga, Parametri, int64_t(1000 + 7 * riga.line)); break;
            }
        }
        Parametri.ArrotondamentoPesi = 0; // a chosen zero survives through its 999 coding
        // Must follow the loop, which would leave a number above 1000 here. The precision has to
        // be set before this function is called, since it is copied from the one in force.
        Parametri.DecimaliMisure = PrecisioneMisure;
        // A small kerf in place of the loop's number above 1000, under which the 10 thick cut
        // lines of the test plan would count as thinner than the kerf and be lost on reading.
        Parametri.Spessore = 5;
    }

    // Declared first and therefore destroyed last, after the destructor body, the dialogs and the
    // temporary home.
    test::ProgramStateGuard guard;
    test::TempHome home;
    test::ScriptedDialogs dialogs;

private:
    // These initialisers run before the constructor body, so they hold the state from before the
    // test. A new copy here also needs its line in the destructor.
    rListePiano m_liste = ListePiano;
    int64_t m_prove = ProveCiclo;
    int64_t m_algoritmo = AlgoritmoCorrente;
    double m_tempo = TempoTrascorso;
    QString m_stato = TestoStatistiche;
    int64_t m_preventivo = StatoPreventivo;
    int64_t m_minimo = MinimoPianiUgualiRiepilogo;
    rValoriSoluzioni m_valori = ValoriSoluzioni;
    rMinimiResti m_minimi = MinimiResti;
};

// ---- Round trip under every separator setting ----

class SolutionsFileSeparators : public SolutionsFileTest,
                                public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Writes a plan under one separator, replaces everything in memory, then reads under another.
// Lists and settings are compared as text snapshots, and values outside those snapshots one by
// one.
TEST_P(SolutionsFileSeparators, PlanAndSettingsReadBackAsWritten)
{
    const auto [scrittura, lettura] = GetParam();
    // Comes before the settings are filled, because they copy the precision in force. The read has
    // to put 1 back into it.
    ImpostaPrecisione(1);
    ParametriDistinti();
    Parametri.HelpCampi = false;
    // The stored setting and the separator in force are set together, and only after the loop that
    // gives every parameter its own number. The stored one travels with the plan and must be in
    // force after the read, whatever the reader used.
    Parametri.SeparatoreMigliaiaParam = scrittura;
    SeparatoreMigliaia = scrittura;
    Piano();
    ProveCiclo = 123456789;
    AlgoritmoCorrente = 2;
    TempoTrascorso = 45123.5;
    TestoStatistiche = QStringLiteral("Tempo 00:01:02   Cop. 96%");
    StatoPreventivo = 2;
    ValoriSoluzioni = {QStringLiteral("ABET > STD *1.234 ^9.876|ELB|"), 1234, true};
    DatiClientePreventivo = QStringLiteral("Rossi|Via Roma 1|");
    Ultimo.VisFoto = false;
    Ultimo.VisColori = false;
    Ultimo.VisPezzi = false;
    Ultimo.VisResti = true;
    Ultimo.VisScritte = false;
    Ultimo.VisTagli = true;
    const int64_t idLungo = CercaIdNome(CodiceLungo());

    const QStringList listeScritte = StatoListe();
    QStringList parametriScritti = StatoParametri();
    parametriScritti[0] = QStringLiteral("1=1"); // line 9 of the file reads as on
    ASSERT_TRUE(SalvataggioSoluzioni(percorso()));

    // Another plan and other settings in memory, read under another separator.
    ParametriPredefiniti();
    Parametri.SeparatoreMigliaiaParam = lettura;
    SeparatoreMigliaia = lettura;
    // Taken once the reader's separator is set, as this snapshot supplies the expected values of
    // the parameters that a plan does not carry.
    const QStringList parametriPrima = StatoParametri();
    LiberaListePiano(true);
    // The plan written above has an empty waste list, so this record must vanish; it would stay if
    // a read added to the lists instead of replacing them.
    Metti(ListePiano.ListaSfridi, {.Larg = 9, .Altz = 9, .Quantita = 1});
    ProveCiclo = AlgoritmoCorrente = 0;
    TempoTrascorso = 0;
    TestoStatistiche.clear();
    StatoPreventivo = 1;
    DatiClientePreventivo.clear();
    ValoriSoluzioni = {};
    Ultimo = rUltimo{};

    ASSERT_TRUE(LetturaSoluzioni(percorso()));

    EXPECT_EQ(Testo(StatoListe()), Testo(listeScritte));
    // Starts from the written settings and puts back the values found in memory for the twelve
    // lines a plan does not carry. Entry i stands for line i + 1.
    QStringList parametriAttesi = parametriScritti;
    for (int i = 0; i < parametriAttesi.size(); ++i)
        if (ParametriNonNelPiano.count(i + 1))
            parametriAttesi[i] = parametriPrima[i];
    EXPECT_EQ(Testo(StatoParametri()), Testo(parametriAttesi));
    EXPECT_EQ(PrecisioneMisure, 1);
    EXPECT_EQ(SeparatoreMigliaia, scrittura);
    EXPECT_EQ(MinimoPianiUgualiRiepilogo, Parametri.MinimoPianiUguali);
    EXPECT_EQ(ProveCiclo, 123456789);
    EXPECT_EQ(AlgoritmoCorrente, 2);
    EXPECT_DOUBLE_EQ(TempoTrascorso, 45123.5);
    EXPECT_EQ(TestoStatistiche, QStringLiteral("Tempo 00:01:02   Cop. 96%"));
    EXPECT_EQ(StatoPreventivo, 2);
    EXPECT_EQ(ValoriSoluzioni.Miglioramenti, QStringLiteral("ABET > STD *1.234 ^9.876|ELB|"));
    EXPECT_EQ(ValoriSoluzioni.Riservato27, 1234);
    EXPECT_TRUE(ValoriSoluzioni.Riservato28);
    EXPECT_EQ(DatiClientePreventivo, QStringLiteral("Rossi|Via Roma 1|"));
    EXPECT_EQ((std::vector<bool>{Ultimo.VisFoto, Ultimo.VisColori, Ultimo.VisPezzi, Ultimo.VisResti,
                                 Ultimo.VisScritte, Ultimo.VisTagli}),
              (std::vector<bool>{false, false, false, true, false, true}));

    // Twin links are not restored; net sizes follow the plan's kerf.
    for (int i = 1; i <= rListePiano::NumeroListe; ++i)
        for (const rNodoPiano& n : ListePiano.Lista(i)) {
            // With the kerf of 5, a piece stored as 605 x 405 has to come back with net sizes 600
            // x 400.
            EXPECT_EQ(n.Gemello, NessunNodo);
            EXPECT_EQ(n.LargNetta, n.Larg - Parametri.Spessore);
            EXPECT_EQ(n.AltzNetta, n.Altz - Parametri.Spessore);
        }
    // A material code longer than the name table keeps still finds its id.
    EXPECT_EQ(IdDaNome(CodiceLungo()), idLungo);
    // Counted after the lookup of the long code: had the lookup missed the shortened name and
    // entered it again, there would be four.
    EXPECT_EQ(ListePiano.TabellaNomi.Conta(), 3);
    // Remnant minimums in use follow the plan's settings.
    EXPECT_EQ(MinimiResti.Larghezza, Parametri.RestoMinLarghezza);
}

// Nine runs, each of the three settings for writing with each of the three for reading, including
// those where both are the same.
INSTANTIATE_TEST_SUITE_P(WrittenAndReadUnder, SolutionsFileSeparators,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(0, 1, 2)));

// ---- A result kept in memory ----

// A result kept in memory reads back exactly as the bytes of its file would:
// lines of plain ASCII, texts with accents the file's encoding keeps, and a
// text with a character it lacks (read from the bytes, which turn it into
// another one).
TEST_F(SolutionsFileTest, KeptResultReadsAsTheBytesOfItsFile)
{
    struct Case {
        const char* name;
        QString note;
        QString material;
    };
    const Case cases[] = {
        {"ASCII", QStringLiteral("urgente"), QStringLiteral("MDF 18")},
        {"accents the encoding keeps", QStringLiteral("però è già €"), QStringLiteral("MDF più")},
        {"a character the encoding lacks", QStringLiteral("lato \u03A9"), QStringLiteral("MDF \u4E00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Piano();
        ParametriDistinti();
        // Only the texts of the descriptions change here; the name table keeps its codes, so the
        // case tests the encoding of free text and nothing else.
        ListePiano.ListaDescrPezzi.front().sNote = c.note;
        ListePiano.ListaDescrPannelli.front().sMat = c.material;
        ValoriSoluzioni.Miglioramenti = c.note + u'|';
        // Must come before the lists are cleared, since it takes what is in memory at this moment.
        const auto kept = TieniSoluzione();
        // What a read finds in place before it starts.
        LiberaListePiano(true);
        const rParametriProgramma parametri = Parametri;
        const int separatore = SeparatoreMigliaia;
        const int precisione = PrecisioneMisure;
        // Puts settings, separator and precision back before each read, since a read changes all
        // three; otherwise the second read would start from what the first one left. The lists
        // need no reset because a read replaces them.
        const auto leggi = [&](const std::function<bool()>& lettura) {
            Parametri = parametri;
            SeparatoreMigliaia = separatore;
            ImpostaPrecisione(precisione);
            EXPECT_TRUE(lettura());
            // The sum is made before the stream operators apply, so the extra values are added to
            // the joined snapshot. They are the ones that neither the lists nor the parameters
            // show.
            return StatoListe() + StatoParametri()
                 << ValoriSoluzioni.Miglioramenti << QString::number(SeparatoreMigliaia)
                 << QString::number(PrecisioneMisure) << QString::number(MinimoPianiUgualiRiepilogo);
        };
        const QStringList dalleBytes =
            leggi([&] { return LetturaSoluzioniInMemoria(ByteSoluzioneTenuta(*kept), QStringLiteral("Tmp")); });
        const QStringList tenuta = leggi([&] { return LetturaSoluzioneTenuta(*kept, QStringLiteral("Tmp")); });
        EXPECT_EQ(Testo(tenuta), Testo(dalleBytes));
    }
}

// ---- Values as the file keeps them ----

TEST_F(SolutionsFileTest, KeysAsTheFileKeepsThem)
{
    // Holds the key in memory, the text expected on its line and the value expected after reading.
    // The last two differ from the first when the file rounds, as with 0.1234567, written
    // 0,123457.
    struct Caso {
        double chiave;
        const char* riga;
        double letta;
    };
    const Caso casi[] = {
        {0, "", 0},
        {-1, "-1", -1},
        {99999999, "99999999", 99999999},
        {1234.25, "1234,25", 1234.25},
        {0.1234567, "0,123457", 0.123457},
        // Compactness keys: the file keeps six decimals, so that of a large
        // panel held with one decimal of precision reads as 0.
        {100000000.0 / (2805.0 * 2075.0 * 2805.0), "0,006125", 0.006125},
        {100000000.0 / (28055.0 * 20755.0 * 28055.0), "", 0},
    };
    // Under this setting the point groups thousands and the comma marks decimals, yet 99999999 is
    // written without groups.
    SeparatoreMigliaia = 1;
    LiberaListePiano(true);
    for (const Caso& c : casi)
        Metti(ListePiano.ListaDaProdurre, {.Larg = 100, .Altz = 100, .Quantita = 1, .Chiave = c.chiave});
    ASSERT_TRUE(SalvataggioSoluzioni(percorso()));
    const QStringList r = righe();
    ASSERT_TRUE(LetturaSoluzioni(percorso()));
    Nodo n = ListePiano.ListaDaProdurre.Testa();
    for (size_t i = 0; i < std::size(casi); ++i, n = ListePiano.ListaDaProdurre.Successivo(n)) {
        SCOPED_TRACE(casi[i].riga);
        // A record takes 30 lines and its key is the fifth, so the key of the second record is at
        // index 271 + 30 + 4 = 305. A key of 0 leaves the line empty.
        EXPECT_EQ(r[InizioListe + 30 * qsizetype(i) + 4], QString::fromUtf8(casi[i].riga));
        // Stops the test before the next line reads a record that does not exist, should the list
        // come back shorter.
        ASSERT_NE(n, NessunNodo);
        EXPECT_DOUBLE_EQ(ListePiano.ListaDaProdurre[n].Chiave, casi[i].letta);
    }
}

TEST_F(SolutionsFileTest, EmptyPlanWritesOneEndLinePerList)
{
    LiberaListePiano(true);
    ASSERT_TRUE(SalvataggioSoluzioni(percorso()));
    const QStringList r = righe();
    // 271 lines before the lists and one end line for each of the ten lists make 281.
    ASSERT_EQ(r.size(), InizioListe + 10);
    EXPECT_EQ(r.front(), QStringLiteral("@2#"));
    EXPECT_EQ(r[InizioListe - 1], Marca);
    for (qsizetype i = InizioListe; i < r.size(); ++i)
        EXPECT_EQ(r[i], Fine);
}

TEST_F(SolutionsFileTest, PrecisionOfTheFileAppliesBeforeAnyLength)
{
    ImpostaPrecisione(1);
    Parametri.Spessore = 50;
    LiberaListePiano(true);
    // With one decimal a stored length counts tenths, so 28055 is written as 2805,5.
    Metti(ListePiano.ListaProdotti, {.Larg = 28055, .Altz = 20705, .X = 12005, .Piano = 1, .Quantita = 1});
    ASSERT_TRUE(SalvataggioSoluzioni(percorso()));
    EXPECT_EQ(righe()[InizioListe + 3], QStringLiteral("2805,5")); // after three empty lists

    // Precision and kerf now differ from the file's. Both must come from the file before the
    // record is completed: 2805,5 has to become 28055 again, and its net width 28055 - 50 = 28005.
    ImpostaPrecisione(0);
    Parametri.Spessore = 3;
    ASSERT_TRUE(LetturaSoluzioni(percorso()));
    EXPECT_EQ(PrecisioneMisure, 1);
    EXPECT_EQ(Parametri.DecimaliMisure, 1);
    EXPECT_EQ(Parametri.Spessore, 50);
    const rNodoPiano& n = ListePiano.ListaProdotti[ListePiano.ListaProdotti.Testa()];
    EXPECT_EQ(n.Larg, 28055);
    EXPECT_EQ(n.Altz, 20705);
    EXPECT_EQ(n.X, 12005);
    EXPECT_EQ(n.LargNetta, 28005);
}

TEST_F(SolutionsFileTest, TextsStayOnOneLine)
{
    Piano();
    // Texts of a description and texts of the settings are treated differently: here each of the
    // two line break characters becomes a space, while in the settings below the break is dropped
    // and the ends are trimmed.
    ListePiano.ListaDescrPezzi.front().sNote = QStringLiteral("prima\r\nseconda");
    // A bar parts the texts that share one line of a description, so one inside a text becomes a
    // space. The checks on id and material below make sure that no later field has shifted.
    ListePiano.ListaDescrPezzi.front().sRif3 = QStringLiteral("Fianco|sinistro");
    Parametri.MaterialePredefinito = QStringLiteral(" ABET\n18 ");
    ValoriSoluzioni.Miglioramenti = QStringLiteral("uno|\ndue|");
    ASSERT_TRUE(SalvataggioSoluzioni(percorso()));
    ASSERT_TRUE(LetturaSoluzioni(percorso()));
    const rProdIniz& d = ListePiano.ListaDescrPezzi.front();
    EXPECT_EQ(d.sNote, QStringLiteral("prima  seconda"));
    EXPECT_EQ(d.sRif3, QStringLiteral("Fianco sinistro"));
    EXPECT_EQ(d.idP, 2);
    EXPECT_EQ(d.sMat, QStringLiteral("MDF 18"));
    EXPECT_EQ(ListePiano.ListaDescrPezzi.size(), 2u);
    EXPECT_EQ(Parametri.MaterialePredefinito, QStringLiteral("ABET18"));
    EXPECT_EQ(ValoriSoluzioni.Miglioramenti, QStringLiteral("uno|due|"));
}

TEST_F(SolutionsFileTest, ThinCutLinesAreDroppedUnlessTheKerfIsZero)
{
    for (int64_t kerf : {5, 0}) {
        SCOPED_TRACE(kerf);
        // The kerf that counts is the one read from the file, so it is set before saving. With 5,
        // the cut 5 wide is dropped and the one 10 wide stays; with 0, both stay.
        Parametri.Spessore = kerf;
        LiberaListePiano(true);
        Metti(ListePiano.ListaTagli, {.Larg = 5, .Altz = 1000, .Quantita = 1, .Chiave = -1});
        Metti(ListePiano.ListaTagli, {.Larg = 10, .Altz = 1000, .Quantita = 1, .Chiave = -1});
        ASSERT_TRUE(SalvataggioSoluzioni(percorso()));
        ASSERT_TRUE(LetturaSoluzioni(percorso()));
        EXPECT_EQ(ListePiano.ListaTagli.Conta(), kerf > 0 ? 1 : 2);
    }
}

// Saving and reading must resolve a name without a folder in the same way, or a plan just saved
// would not be found again.
TEST_F(SolutionsFileTest, BareNameGoesToTheArchiveFolder)
{
    Piano();
    const QStringList scritte = StatoListe();
    ASSERT_TRUE(SalvataggioSoluzioni(QStringLiteral("Piano.pdt")));
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("Dati/Archivi/Piano.pdt")));
    LiberaListePiano(true);
    ASSERT_TRUE(LetturaSoluzioni(QStringLiteral("Piano.pdt")));
    EXPECT_EQ(Testo(StatoListe()), Testo(scritte));
}

// ---- Older files ----

// An older file: no "@2#", the lists from line 1 with blocks shorter than
// today's, then 148 settings lines from the trial counter on (here fewer).
TEST_F(SolutionsFileTest, OlderFileReadsItsSettingsAfterTheLists)
{
    QStringList r;
    // Builds one record: its values, an empty line and the closing marker. With 13 values that
    // makes 15 lines, against 30 in a current file, so the reader must find the end by the marker
    // and not by counting.
    const auto blocco = [&](QStringList valori) { r << valori << QString() << Marca; };
    // In order: width 2800, height 2070, row 1, quantity 3, an empty key that reads as 0, three
    // zeros, and then the material id 1, which the name table below resolves to ABET.
    blocco({"2800", "2070", "1", "3", "", "0", "0", "0", "1", "0", "0", "0", "0"});
    r << Fine;
    for (int i = 0; i < 6; ++i)
        r << Fine;
    blocco({"ABET", "1"});
    // The first of these ends the name table and the second is the empty stock list itself.
    r << Fine << Fine; // no stock descriptions
    blocco({"Anta|bianca|", "1", "3", "2800", "2070", "ABET", "0", "0", "0", "0", "0", "0"});
    r << Fine;
    QStringList impostazioni(120); // settings lines 3 .. 122 of a version that had no more
    impostazioni[7 - 3] = QStringLiteral("4");    // kerf
    impostazioni[23 - 3] = QStringLiteral("1");   // rotation
    impostazioni[53 - 3] = QStringLiteral("999"); // a chosen rounding code 0
    r << impostazioni;
    scrivi(r);

    // Neither this precision nor the rounding set below may survive the read: the empty line gives
    // precision 0, and 999 gives code 0, where an empty line would give 24.
    ImpostaPrecisione(1);
    Parametri.ArrotondamentoPrezzi = 5;
    ASSERT_TRUE(LetturaSoluzioni(percorso()));
    EXPECT_EQ(PrecisioneMisure, 0);
    EXPECT_EQ(Parametri.Spessore, 4);
    EXPECT_TRUE(Parametri.RotazionePezzi);
    EXPECT_EQ(Parametri.ArrotondamentoPrezzi, 0);
    EXPECT_EQ(Parametri.ArrotondamentoMetri, 15); // line 112 empty: its default
    EXPECT_EQ(Parametri.MinimoPianiUguali, 0);    // line 150 missing
    ASSERT_EQ(ListePiano.ListaDaProdurre.Conta(), 1);
    const rNodoPiano& n = ListePiano.ListaDaProdurre[ListePiano.ListaDaProdurre.Testa()];
    EXPECT_EQ(Campi(n), QStringLiteral("mat 1 2800x2070 riga 1 @0,0 piano 0 q 3 chiave 0.000000 ruolo 0 coppia 0/0 cod 0"));
    EXPECT_EQ(n.LargNetta, 2796);
    EXPECT_EQ(NomeDaId(1), QStringLiteral("ABET"));
    EXPECT_TRUE(ListePiano.ListaDescrPannelli.empty());
    ASSERT_EQ(ListePiano.ListaDescrPezzi.size(), 1u);
    const rProdIniz& d = ListePiano.ListaDescrPezzi.front();
    EXPECT_EQ(d.sRif3, QStringLiteral("Anta"));
    EXPECT_EQ(d.sNote, QStringLiteral("bianca"));
    // nPez4t written as 0 reads as the entered quantity, in both copies.
    EXPECT_EQ(d.nPez4t, 3);
    EXPECT_EQ(d.nPez5p, 3);
}

// Settings lines a file lacks (added by later versions) read as empty lines.
TEST_F(SolutionsFileTest, MissingSettingsLinesReadAsEmptyLines)
{
    ParametriDistinti();
    // These values are the opposite of what the empty lines must give, so a setting the read left
    // alone would show.
    StatoPreventivo = 2;
    Ultimo.VisFoto = true;
    Ultimo.VisColori = false;
    ASSERT_TRUE(SalvataggioSoluzioni(percorso()));
    QStringList r = righe();
    // The lines are emptied, not removed, so the lists stay at index 271 and the file still counts
    // as a current one.
    for (int riga = 4; riga <= 150; ++riga) // the file of a version that had lines 2 and 3 only
        r[riga - 1].clear();
    scrivi(r);
    // Set after saving, so the file cannot be its source; the read must leave it on.
    Parametri.AggiornaListaMateriali = true; // line 21 of the parameters is not in a plan

    ASSERT_TRUE(LetturaSoluzioni(percorso()));
    // The value is a function because it has to be taken when the case is checked, from the
    // settings in force at that point. Flags come out as 0 or 1.
    struct Caso {
        const char* riga;
        std::function<QString()> valore;
        QString atteso;
    };
    const auto n = [](auto v) { return QString::number(v); };
    const Caso casi[] = {
        {"7 length", [&] { return n(Parametri.Spessore); }, "0"},
        {"9 flag on whatever it holds", [&] { return n(Parametri.HelpCampi); }, "1"},
        {"10 text", [] { return Parametri.MaterialePredefinito; }, ""},
        {"21 real", [&] { return n(Parametri.CoperturaOttimale); }, "0"},
        {"23 flag", [&] { return n(Parametri.RotazionePezzi); }, "0"},
        {"38 inverted flag", [&] { return n(Parametri.StampaTuttiLineaSeparatrice); }, "1"},
        {"53 rounding code", [&] { return n(Parametri.ArrotondamentoPrezzi); }, "24"},
        {"109 rounding code", [&] { return n(Parametri.ArrotondamentoPesi); }, "10"},
        {"112 rounding code", [&] { return n(Parametri.ArrotondamentoMetri); }, "15"},
        {"108 quotation state", [&] { return n(StatoPreventivo); }, "0"},
        {"113 drawing flag", [&] { return n(Ultimo.VisFoto); }, "0"},
        {"114 inverted drawing flag", [&] { return n(Ultimo.VisColori); }, "1"},
        // An empty area word brings back the default unit words.
        {"133 unit word", [] { return Parametri.UmSuperficie; }, "mq"},
        {"parameters line 21, not in a plan", [&] { return n(Parametri.AggiornaListaMateriali); }, "1"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.valore(), c.atteso) << c.riga;
}

// A file written by an earlier version with a thousands separator in its
// numbers reads the same under every separator setting in force.
TEST_F(SolutionsFileTest, GroupedNumbersOfEarlierVersionsRead)
{
    struct Caso {
        const char* separatore; // the file's line 127
        const char* larghezza;
        const char* chiave;
        const char* prove;      // a real of the settings ("Numero massimo di prove")
        const char* massimo;    // a length of the settings ("Max altezza")
    };
    const Caso casi[] = {
        {"1", "2.805", "99.999.999", "3.000", "2.800"},
        {"0", "2 805", "99 999 999", "3 000", "2 800"},
    };
    for (const Caso& c : casi) {
        for (int inVigore : {0, 1, 2}) {
            SCOPED_TRACE(QStringLiteral("file %1, in force %2").arg(c.separatore).arg(inVigore).toStdString());
            LiberaListePiano(true);
            // Width and key are placeholders that the lines below overwrite; saving first gives a
            // file with every line in its place.
            Metti(ListePiano.ListaDaProdurre, {.Larg = 1, .Altz = 2075, .Quantita = 1, .Chiave = 1});
            ASSERT_TRUE(SalvataggioSoluzioni(percorso()));
            QStringList r = righe();
            r[127 - 1] = QString::fromUtf8(c.separatore);
            r[24 - 1] = QString::fromUtf8(c.prove);
            r[17 - 1] = QString::fromUtf8(c.massimo);
            r[InizioListe] = QString::fromUtf8(c.larghezza);
            r[InizioListe + 4] = QString::fromUtf8(c.chiave);
            scrivi(r);
            // Set after the file is written and before it is read, so only the separator line of
            // the file can tell that 2.805 means 2805.
            SeparatoreMigliaia = inVigore;
            ASSERT_TRUE(LetturaSoluzioni(percorso()));
            const rNodoPiano& n = ListePiano.ListaDaProdurre[ListePiano.ListaDaProdurre.Testa()];
            EXPECT_EQ(n.Larg, 2805);
            EXPECT_DOUBLE_EQ(n.Chiave, 99999999);
            EXPECT_DOUBLE_EQ(Parametri.NumeroMassimoProve, 3000);
            EXPECT_EQ(Parametri.MaxAltezzaTaglio, 2800);
        }
    }
}

// An older file keeps its settings after the lists: its separator line (the
// 125th line of that block) still applies before the lists' numbers are read.
TEST_F(SolutionsFileTest, OlderFileWithGroupedNumbersReadsItsSeparatorFirst)
{
    QStringList r;
    // Thirteen values, an empty line, the marker and the end of the first list. Six empty lists,
    // the name table and two empty lists of descriptions follow, which gives the ten end lines a
    // reader expects before the settings.
    r << QStringList{"2.805", "2.070", "1", "3", "99.999.999", "0", "0", "0", "1", "0", "0", "0", "0"}
      << QString() << Marca << Fine;
    for (int i = 0; i < 6; ++i)
        r << Fine;
    r << QStringList{"ABET", "1", QString(), Marca} << Fine << Fine << Fine;
    QStringList impostazioni(148); // settings lines 3 .. 150
    impostazioni[17 - 3] = QStringLiteral("2.800");  // maximum cutting height
    impostazioni[127 - 3] = QStringLiteral("1");     // "." groups thousands
    r << impostazioni;
    scrivi(r);
    for (int inVigore : {0, 1, 2}) {
        SCOPED_TRACE(inVigore);
        // Has to be set on every pass, as each read leaves the plan's own separator in force.
        SeparatoreMigliaia = inVigore;
        ASSERT_TRUE(LetturaSoluzioni(percorso()));
        // A right value is not enough: a number that could not be read under the separator in
        // force would also bring up a message.
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.shown().join(u'\n').toStdString();
        const rNodoPiano& n = ListePiano.ListaDaProdurre[ListePiano.ListaDaProdurre.Testa()];
        EXPECT_EQ(n.Larg, 2805);
        EXPECT_EQ(n.Altz, 2070);
        EXPECT_EQ(n.Quantita, 3);
        EXPECT_DOUBLE_EQ(n.Chiave, 99999999);
        EXPECT_EQ(Parametri.MaxAltezzaTaglio, 2800);
        EXPECT_EQ(SeparatoreMigliaia, 1) << "the plan's separator is in force after reading";
    }
}

// ---- Bad numbers and refused files ----

TEST_F(SolutionsFileTest, BadNumbersReadAsZeroWithOneMessage)
{
    Piano();
    ASSERT_TRUE(SalvataggioSoluzioni(percorso()));
    QStringList r = righe();
    r[21 - 1] = QStringLiteral("molto");   // a real of the settings
    r[InizioListe] = QStringLiteral("abc"); // the first width
    r[InizioListe + 2] = QStringLiteral("x1"); // the first row id
    scrivi(r);
    // Expected once although three lines are wrong. The file is still accepted, and only the wrong
    // fields become 0: the height between the two bad lines of the record keeps its 405.
    dialogs.expectError(QStringLiteral("Dati numerici errati"));
    ASSERT_TRUE(LetturaSoluzioni(percorso()));
    const rNodoPiano& n = ListePiano.ListaDaProdurre[ListePiano.ListaDaProdurre.Testa()];
    EXPECT_EQ(n.Larg, 0);
    EXPECT_EQ(n.idRiga, 0);
    EXPECT_EQ(n.Altz, 405);
    EXPECT_EQ(Parametri.CoperturaOttimale, 0);
}

TEST_F(SolutionsFileTest, RefusedFilesLeaveThePlanInMemory)
{
    Piano();
    ASSERT_TRUE(SalvataggioSoluzioni(percorso()));
    const QStringList buono = righe();
    // Counts from 1, and the search starts at index 0 because i begins at -1. As mid(0, n) keeps n
    // lines, fineLista(1) + 1 keeps the first list with its end line.
    const auto fineLista = [&](int n) { // index of the n-th list end line
        qsizetype i = -1;
        for (int k = 0; k < n; ++k)
            i = buono.indexOf(Fine, i + 1);
        return i;
    };
    const QString incompleto = QStringLiteral("incompleto");
    const QString altroTipo = QStringLiteral("non contiene un piano di taglio");
    struct Caso {
        const char* nome;
        QStringList righe;
        QString messaggio;
    };
    // The message depends on the first line. An empty file or a word there is not a plan at all; a
    // number there is taken for an older file, which then ends too early. So the last case, cut
    // out of the lists and starting with a width, counts as incomplete.
    const Caso casi[] = {
        {"empty file", {}, altroTipo},
        {"first line a text", QStringList{"Pannelli"} + buono.mid(1), altroTipo},
        {"grid text file", {"21", "3", "2", "Titolo", "", "", "", "ABET", "2800"}, incompleto},
        {"inside the settings block", buono.mid(0, 100), incompleto},
        {"before the lists", buono.mid(0, InizioListe), incompleto},
        {"inside a plan record", buono.mid(0, InizioListe + 10), incompleto},
        {"after the first plan list", buono.mid(0, fineLista(1) + 1), incompleto},
        {"inside the name table", buono.mid(0, fineLista(7) + 5), incompleto},
        {"inside the stock descriptions", buono.mid(0, fineLista(8) + 29), incompleto},
        {"without the last end line", buono.mid(0, buono.size() - 1), incompleto},
        {"older file inside a plan list", buono.mid(InizioListe, 40), incompleto},
    };

    // Another plan and other settings in memory.
    LiberaListePiano(true);
    // What is in memory now differs from the file in its lists, names, precision and separator, so
    // a refused read that had already applied some of it would show in the checks below.
    Metti(ListePiano.ListaSfridi, {.Larg = 9, .Altz = 9, .Quantita = 1});
    IdDaNome(QStringLiteral("LEGNO"));
    Parametri.Spessore = 7;
    ImpostaPrecisione(2);
    SeparatoreMigliaia = 1;
    // Both snapshots serve all the cases, so each refusal is compared with the state before the
    // first one, and a small change left by one case cannot be carried on unnoticed.
    const QStringList liste = StatoListe();
    const QStringList parametri = StatoParametri();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        scrivi(c.righe);
        dialogs.expectError(QStringLiteral("Lettura Soluzioni:"));
        EXPECT_FALSE(LetturaSoluzioni(percorso()));
        EXPECT_TRUE(dialogs.shown().last().contains(c.messaggio)) << dialogs.shown().last().toStdString();
        EXPECT_EQ(Testo(StatoListe()), Testo(liste));
        EXPECT_EQ(Testo(StatoParametri()), Testo(parametri));
        EXPECT_EQ(PrecisioneMisure, 2);
        EXPECT_EQ(SeparatoreMigliaia, 1);
    }
}

TEST_F(SolutionsFileTest, FileThatCannotBeOpenedOrWritten)
{
    Piano();
    const QStringList liste = StatoListe();
    dialogs.expectError(QStringLiteral("Lettura Soluzioni:"));
    EXPECT_FALSE(LetturaSoluzioni(percorso(QStringLiteral("manca.pdt"))));
    EXPECT_EQ(Testo(StatoListe()), Testo(liste));

    dialogs.expectError(QStringLiteral("Salvataggio Soluzioni:"));
    // The folder in this path does not exist: saving has to report the failure and return false,
    // not create the folder.
    EXPECT_FALSE(SalvataggioSoluzioni(percorso(QStringLiteral("nessuna/cartella.pdt"))));
}

} // namespace
} // namespace bralvo
