// Every place of the program that writes, copies or removes a file whose
// name or folder a user types or chooses, pointed at the users file, the
// access log and each file of the program's own configuration by a user the
// access control keeps from them: each is refused with a word, and every one
// of those files stays as it was.
#include "materials_file.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "restricted_user.h"
#include "temp_home.h"

#include "documents/label_form.h"
#include "documents/label_parameters.h"
#include "documents/print_template.h"
#include "exchange/earlier_versions.h"
#include "exchange/grid_export.h"
#include "exchange/text_import.h"
#include "foundation/access_control.h"
#include "foundation/dialog_service.h"
#include "foundation/dictionary_tools.h"
#include "foundation/grid_file.h"
#include "foundation/named_config.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/settings_register.h"
#include "foundation/settings_startup.h"
#include "foundation/string_grid.h"
#include "foundation/translation.h"
#include "foundation/ui/print_dialog.h"
#include "foundation/ui/rich_text.h"
#include "foundation/value_tables.h"
#include "materials/cost_files.h"
#include "mainwindow/job_files.h"
#include "mainwindow/tables.h"
#include "materials/cost_parameters.h"
#include "materials/cost_session.h"
#include "materials/materials_table.h"
#include "materials/ui/photo_frame.h"
#include "reports/plan_catalogue.h"
#include "reports/print/ui/print_printer.h"
#include "reports/print_document.h"
#include "reports/tabular_config.h"
#include "reports/tabular_settings.h"
#include "settings/parameter_session.h"
#include "settings/working_folders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPrinter>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace bralvo {
namespace {

// Answers every question with "Si", so each place goes as far as it can,
// and keeps the error boxes shown.
class Consenziente : public DialogService {
public:
    Consenziente() { setDialogService(this); }
    ~Consenziente() override { setDialogService(nullptr); }
    int question(const QString&, const QString&, bool, bool) override { return 1; }
    void notice(const QString&, const QString&) override {}
    void messageBox(const QString&) override {}
    bool confirm(const QString&) override { return true; }
    void errorBox(const QString& text) override { errori << text; }
    void beep() override {}
    QStringList errori;
};

QByteArray Bytes(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Every settings file the program's readers declared, each where the program
// reads it (a family by one member of each of its extensions), by its path
// relative to the program folder of the test; the users file and the access
// log come apart, by the names of the access control.
QStringList FileDichiarati(const test::TempHome& home)
{
    QStringList r;
    for (const rFileImpostazioni* f : FileImpostazioni())
        if (!EFileAccessi(PercorsiDiProva(*f).value(0)))
            for (const QString& p : PercorsiDiProva(*f))
                r << QDir(home.path()).relativeFilePath(QDir::cleanPath(p));
    r.removeDuplicates();
    return r;
}

// The files and folders of the program's folders, by path.
QStringList Contenuto(const QString& casa)
{
    QStringList r;
    for (const char* cartella : {"Dati", "Dati/Sys", "Dati/Archivi", "Altri"})
        for (const QString& nome :
             QDir(casa + QString::fromLatin1(cartella)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            r << casa + QString::fromLatin1(cartella) + u'/' + nome;
    return r;
}

TEST(ProtectedPlaces, NoPlaceWritesOverTheUsersFileOrTheAccessLog)
{
    test::ProgramStateGuard stato;
    test::TempHome home;
    const QStringList configurazione = FileDichiarati(home);
    // The files of every module the program reads as settings, whichever
    // unit reads them: the program's own, the parameter sets, the costs and
    // the materials.
    for (const char* atteso : {"Dati/Sys/Tg_SysL.dat", "Dati/Sys/DatiUtente.dat", "Dati/ParamAuto.dat",
                               "Dati/Archivi/MEL18.poc", "Dati/Archivi/Materiali.TdB", "Dati/Archivi/MEL18.~04",
                               "Dati/Cucine.~03", "Dati/ImpDtPan.fpi", "Dati/Sys/Form1.pos", "Dati/LCR_Pannelli.dat"})
        EXPECT_TRUE(configurazione.contains(QString::fromLatin1(atteso))) << atteso;
    for (const QString& file : configurazione)
        home.writeBytes(file, "prima " + file.toLatin1() + "\r\n");
    ASSERT_TRUE(test::AccessoControllatoConMario(QStringLiteral("LBLL")));
    ScriviLogAccessi(QStringLiteral("Inizio: MARIO"));
    const QString sorgente = home.path() + QStringLiteral("Dati/di mario.dat");
    home.writeBytes(QStringLiteral("Dati/di mario.dat"), "MARIO|LLLL\r\n");
    const QString fotoMario = home.path() + QStringLiteral("Dati/foto di mario.jpg");
    QImage(4, 4, QImage::Format_RGB32).save(fotoMario, "JPG");

    // Every file kept for the administrator, as it was.
    QMap<QString, QByteArray> riservati;
    riservati[FileUtenti()] = Bytes(FileUtenti());
    riservati[FileLogAccessi()] = Bytes(FileLogAccessi());
    for (const QString& file : configurazione)
        riservati[home.path() + file] = Bytes(home.path() + file);
    const QStringList contenuto = Contenuto(home.path());

    // `nomeDato`: the place writes the name as given and refuses it with a
    // word; the others set their own extension (and so write beside the
    // files) or, as the import, say in their log what they left out.
    // `propria`: the one kept file the place writes as the program's own,
    // whatever it is pointed at (or, `soloSeIndicata`, when it is the one
    // pointed at); it must have been written.
    const struct {
        const char* luogo;
        std::function<void(const QString& file)> salva;
        bool nomeDato = true;
        const char* propria = nullptr;
        bool soloSeIndicata = false;
    } luoghi[] = {
        {"stock list, order, materials table export (SalvaGriglia)",
         [](const QString& f) {
             StringGrid g(3, 2);
             g.setCell(0, 1, QStringLiteral("1"));
             SalvaGriglia(g, f, 1);
         }},
        {"print template (SalvaModelloStampa)", [](const QString& f) { SalvaModelloStampa(f); }},
        {"label set (SalvaParametriEtichette)", [](const QString& f) { SalvaParametriEtichette(f); }, false},
        // The import window's "Salva" writes the set named into the data
        // folder with the mode's extension: a set of the start-up import
        // is its own.
        {"text import parameters, \"Salva\" (SalvaParametriImport)",
         [](const QString& f) { SalvaParametriImport(f, rParametriImport{}); }, false, "Dati/ImpDtPan.fpi", true},
        {"working folder (CreaCartella)", [](const QString& f) { CreaCartella(f); }},
        {"labels window configuration (ScriviConfigurazioneEtichette)",
         [](const QString& f) { ScriviConfigurazioneEtichette(f, rFinestraEtichette{}); }},
        {"program parameter set (ScriviParametriDaRecord)",
         [](const QString& f) { ScriviParametriDaRecord(f, rParametriProgramma{}); }},
        {"cost parameters (FileParametriPreventivo)",
         [](const QString& f) { FileParametriPreventivo(rModuloPreventivo{}, f, true); }},
        {"value table (SalvaTabellaValori)", [](const QString& f) { SalvaTabellaValori(StringGrid(2, 2), f); }},
        {"tabular report configuration (ScriviConfigurazioneNominata)",
         [](const QString& f) { ScriviConfigurazioneNominata(f, ImpostazioniTabellare{}); }},
        {"plan catalogue parameters (SalvaParametriElenco)",
         [](const QString& f) { SalvaParametriElenco(f, rParametriElenco{}); }},
        {"grid export, \"Esporta\" (ScriviEsportazione)",
         [](const QString& f) {
             rSceltaEsportazione s;
             s.Campi = QStringLiteral("SS");
             s.Cartella = QFileInfo(f).absolutePath();
             s.NomeFile = QFileInfo(f).fileName();
             if (ConfermaFileEsportazione(s))
                 ScriviEsportazione(StringGrid(2, 3), s, true);
         }},
        {"grid export at once after a run (ScriviEsportazione)",
         [](const QString& f) {
             rSceltaEsportazione s;
             s.Campi = QStringLiteral("SS");
             s.Cartella = QFileInfo(f).absolutePath();
             s.NomeFile = QFileInfo(f).fileName();
             ScriviEsportazione(StringGrid(2, 3), s, false);
         }},
        {"copy of a label set, template or table (CopiaFile)",
         [&sorgente](const QString& f) { CopiaFile(sorgente, f); }},
        {"removal of a named configuration (CancellaConfigurazione)",
         [](const QString& f) {
             CancellaConfigurazione(QFileInfo(f).absolutePath(), QFileInfo(f).completeBaseName(),
                                    QFileInfo(f).suffix(), QString());
         }},
        {"earlier-version import into the destination typed (ImportaVersionePrecedenteDati)",
         [&home](const QString& f) {
             const QString vecchia = QStringLiteral("Vecchia ") + QFileInfo(f).fileName();
             home.writeBytes(vecchia + u'/' + QFileInfo(f).fileName(), "MARIO|LLLL\r\n");
             rImportazioneVersione imp;
             imp.sorgente = home.path() + vecchia;
             imp.destinazione = QFileInfo(f).absolutePath();
             imp.cartellaDati = home.path() + QStringLiteral("Dati");
             imp.altri = {AltriDatiVersione::TabellaMateriali, AltriDatiVersione::Altri};
             const rEsitoVersionePrecedente esito = ImportaVersionePrecedenteDati(imp);
             // A kept file the import takes is left out and said so; the
             // others it never copies.
             if (!esito.log.filter(QFileInfo(f).fileName(), Qt::CaseInsensitive).isEmpty())
                 EXPECT_GE(esito.log.filter(QStringLiteral("Non importato, riservato all'Amministratore: ")).size(), 1);
             EXPECT_TRUE(esito.copiati.isEmpty()) << esito.copiati.join(u'\n').toStdString();
         },
         false},
        {"job save, \"Salva con nome\" (SalvaPianoDiTaglio)",
         [](const QString& f) {
             StringGrid pannelli(6, 2), commessa(6, 2);
             rTabelleDati t;
             t.Pannelli = &pannelli;
             t.Commessa = &commessa;
             SalvaPianoDiTaglio(t, f);
         },
         false},
        {"material photo (TFrameVsFt::SalvaFoto)",
         [&fotoMario](const QString& f) {
             TFrameVsFt cornice;
             ASSERT_TRUE(cornice.CaricaFoto(fotoMario));
             EXPECT_FALSE(cornice.SalvaFoto(f));
         }},
        // No window writes the dictionary under a typed name: its saves, the
        // sort on disk and the phrases learnt write the dictionary itself,
        // for the restricted user too, and nothing else.
        {"dictionary: \"Salva\", \"Ordina\", a phrase learnt (SalvaDizionario)",
         [](const QString&) {
             GrigliaDizionario dizionario;
             CaricaDizionario(&dizionario);
             EXPECT_TRUE(SalvaDizionario(dizionario, true));
             EXPECT_TRUE(OrdinaDizionarioSuDisco());
             AggiungiAlDizionario(QStringLiteral("Frase di Mario"));
         },
         false, "Altri/Dizionario.dat"},
        {"report text, \"Salva con nome\" (SalvaDocumentoTesto)",
         [](const QString& f) {
             QTextDocument d(QStringLiteral("MARIO|LLLL"));
             SalvaDocumentoTesto(f, d, FormaTesto::Semplice);
             SalvaDocumentoTesto(f, d, FormaTesto::Rtf);
         }},
        {"PDF document (DocumentoPdf)",
         [](const QString& f) {
             DocumentoPdf pdf(f);
             pdf.Apri(QStringLiteral("Stampa"));
             pdf.Chiudi();
             pdf.Salva();
         }},
        {"print to a file from the print dialog (ChiediStampa)",
         [](const QString& f) {
             ChiediStampante = [&f](QPrinter& p) {
                 p.setOutputFileName(f);
                 return true;
             };
             QPrinter stampante;
             EXPECT_FALSE(ChiediStampa(stampante));
             EXPECT_TRUE(stampante.outputFileName().isEmpty());
             ChiediStampante = nullptr;
         }},
        {"print to a file by a dialog of its own, as the labels' (DocumentoStampante)",
         [](const QString& f) {
             QPrinter stampante;
             stampante.setOutputFileName(f);
             DocumentoStampante documento(stampante);
             EXPECT_THROW(documento.Apri(QStringLiteral("Stampa Etichetta")), std::runtime_error);
         }},
    };
    // The users file by the name the user typed, another case of it, the
    // access log, and each file of the program's own configuration (one by
    // another case of its name too).
    QStringList bersagli = {FileUtenti(), home.path() + QStringLiteral("Dati/Archivi/BRVPKEY.DAT"), FileLogAccessi(),
                            home.path() + QStringLiteral("Dati/Sys/dirlavoro.dat")};
    for (const QString& file : configurazione)
        bersagli << home.path() + file;
    for (const auto& l : luoghi) {
        for (const QString& bersaglio : bersagli) {
            SCOPED_TRACE(std::string(l.luogo) + " on " + bersaglio.toStdString());
            Consenziente dialoghi;
            l.salva(bersaglio);
            for (auto r = riservati.cbegin(); r != riservati.cend(); ++r) {
                if (l.propria && r.key() == home.path() + QString::fromLatin1(l.propria)) {
                    if (!l.soloSeIndicata || bersaglio == r.key())
                        EXPECT_NE(Bytes(r.key()), r.value()) << "its own write";
                    home.writeBytes(QString::fromLatin1(l.propria), r.value());
                    continue;
                }
                EXPECT_EQ(Bytes(r.key()), r.value()) << r.key().toStdString();
            }
            // A place that sets its own extension writes beside them; no
            // other case of their names, no folder in their place, and no
            // temporary is left.
            for (const QString& nuovo : Contenuto(home.path())) {
                if (contenuto.contains(nuovo))
                    continue;
                const QString nome = QFileInfo(nuovo).fileName();
                EXPECT_FALSE(nome.startsWith(u'.')) << "no temporary is left: " << nome.toStdString();
                for (auto r = riservati.cbegin(); r != riservati.cend(); ++r)
                    EXPECT_NE(nome.toUpper(), QFileInfo(r.key()).fileName().toUpper()) << nuovo.toStdString();
                if (QFileInfo(nuovo).isDir())
                    QDir(nuovo).removeRecursively();
                else
                    QFile::remove(nuovo);
            }
            if (l.nomeDato)
                EXPECT_FALSE(dialoghi.errori.filter(QStringLiteral("File riservato all'Amministratore: ")).isEmpty())
                    << dialoghi.errori.join(u'\n').toStdString();
        }
    }
}

// The program's own writes of its files go on for the restricted user, each
// within his rights: the close writes the last-run state, a run returns its
// remnants to the materials table, the parameters dialog of a user with its
// right writes the program parameters, the user data and the parameter sets,
// the cost window the costs of a material, the language window the
// language. The archive folder, which holds the users file, is the
// administrator's: the working-folders window refuses it to the user with a
// word, and keeps his other folders; the administrator moves it, with the
// users file, and a new start of the program finds them there.
TEST(ProtectedPlaces, TheProgramsOwnWritesGoOnForARestrictedUser)
{
    test::ProgramStateGuard stato;
    test::TempHome home;
    test::ScriviMateriali(home, {{"A", "vecchio", "2", "2800", "2070"}});
    ASSERT_TRUE(test::AccessoControllatoConMario(QStringLiteral("LLLL")));
    ASSERT_TRUE(test::NuovoAvvio(QStringLiteral("MARIO"), QStringLiteral("M")));
    Consenziente dialoghi;
    const auto file = [&home](const char* nome) { return home.path() + QString::fromLatin1(nome); };

    ChiudiProgramma();
    EXPECT_NE(Bytes(file("Dati/Sys/TgUltima.dat")), "(missing)");

    const QByteArray materiali = Bytes(file("Dati/Archivi/Materiali.TdM"));
    StringGrid rimanenze(ColonneGriglie.NumColRis, 4);
    for (const auto& [c, testo] : {std::pair(1, "resto"), std::pair(2, "A"), std::pair(3, "1"), std::pair(4, "1200"),
                                  std::pair(5, "600")})
        rimanenze.setCell(c, 1, QString::fromLatin1(testo));
    EXPECT_TRUE(TabellaMateriali.RimanenzeInTabella(rimanenze, 0, 0, 0, 0));
    EXPECT_NE(Bytes(file("Dati/Archivi/Materiali.TdM")), materiali);

    SessioneParametri parametri(1, QString());
    QString campo, scritto;
    EXPECT_EQ(parametri.confermaNuoviPiani(campo, scritto), SessioneParametri::Esito::Fatto);
    EXPECT_NE(Bytes(file("Dati/Sys/Tg_Sys.dat")), "(missing)");
    parametri.modulo()[QStringLiteral("Edit15")].testo = QStringLiteral("Falegnameria Rossi");
    EXPECT_TRUE(parametri.salvaDatiUtente(scritto));
    EXPECT_TRUE(Bytes(file("Dati/Sys/DatiUtente.dat")).startsWith("Falegnameria Rossi\r\n"));
    EXPECT_EQ(parametri.salvaSet(FileParametriMateriale(QStringLiteral("MEL18")), campo),
              SessioneParametri::Esito::Fatto);
    EXPECT_NE(Bytes(file("Dati/Archivi/MEL18.poc")), "(missing)");

    rSessioneCosti costi;
    ASSERT_TRUE(InizioSessioneMateriale(costi, QStringLiteral("MEL18")));
    PreparaParametriMateriale(costi);
    EXPECT_TRUE(SalvaSessione(costi));
    EXPECT_NE(Bytes(NomeFileParametriMateriale(QStringLiteral("MEL18"))), "(missing)");

    LinguaCorrente = 2;
    EXPECT_TRUE(SalvaLingua());
    EXPECT_EQ(Bytes(file("Dati/Sys/Lingua.dat")), "2\r\n");
    LinguaCorrente = 1;
    EXPECT_TRUE(SalvaLingua());
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join(u'\n').toStdString();

    // MARIO's own folders are his; the archive folder is not.
    const QByteArray utenti = Bytes(FileUtenti());
    rCampiCartelle cartelle = CampiCartelle();
    cartelle.Archivi = QStringLiteral(".Nuovo");
    cartelle.Pdf = QStringLiteral(".Pdf di Mario");
    ConfermaCartelle(cartelle);
    EXPECT_EQ(dialoghi.errori.join(u'\n'),
              DFT(QStringLiteral("ERRORE")) + QStringLiteral(": ") + DFT(QStringLiteral("La cartella degli archivi può essere cambiata solo dall'Amministratore")));
    EXPECT_EQ(Bytes(file("Dati/Nuovo/BrvPkey.dat")), "(missing)");
    EXPECT_EQ(Bytes(file("Dati/Archivi/BrvPkey.dat")), utenti);
    EXPECT_TRUE(Bytes(file("Dati/Sys/DirLavoro.DAT")).startsWith(".Archivi\r\n"));
    EXPECT_EQ(Cartelle.Pdf, QStringLiteral(".Pdf di Mario"));
    dialoghi.errori.clear();

    // The administrator moves it, and the users go along.
    ASSERT_TRUE(test::NuovoAvvio(QStringLiteral("AMMINISTRATORE"), QStringLiteral("CAMBIATA")));
    cartelle = CampiCartelle();
    EXPECT_EQ(cartelle.Pdf, QStringLiteral(".Pdf di Mario"));
    cartelle.Archivi = QStringLiteral(".Nuovo");
    ConfermaCartelle(cartelle);
    EXPECT_EQ(Bytes(file("Dati/Nuovo/BrvPkey.dat")), utenti);
    EXPECT_EQ(Bytes(file("Dati/Archivi/BrvPkey.dat")), "(missing)");
    EXPECT_TRUE(Bytes(file("Dati/Sys/DirLavoro.DAT")).startsWith(".Nuovo\r\n"));
    ChiudiProgramma();

    // A new start reads the users file where the last-run state says it is.
    EXPECT_FALSE(test::NuovoAvvio(QStringLiteral("AMMINISTRATORE"), QStringLiteral("TRAV NOL")));
    EXPECT_EQ(dialoghi.errori.filter(DFT(QStringLiteral("Password non corretta"))), dialoghi.errori);
    dialoghi.errori.clear();
    EXPECT_TRUE(test::NuovoAvvio(QStringLiteral("MARIO"), QStringLiteral("M")));
    EXPECT_EQ(TabellaUtenti.PasswordAmministratore, QStringLiteral("CAMBIATA"));
    EXPECT_EQ(Cartelle.Archivi, QStringLiteral(".Nuovo"));
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join(u'\n').toStdString();
}

} // namespace
} // namespace bralvo
