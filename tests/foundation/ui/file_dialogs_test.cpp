// The shared dialogs: the chosen file and its extension, what each dialog is
// asked with (title, starting folder, proposed name, filter), cancels, the
// program's own chooser, the overwrite question, PDF names, colours and
// documents, answered through scripted dialogs. Then the real Qt dialogs and
// the stored geometry on real windows under the offscreen platform.
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/qt_translations.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/ui/file_dialogs.h"
#include "foundation/ui/qt_dialog_service.h"
#include "foundation/ui/window_placement.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractProxyModel>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QLocale>
#include <QThread>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// ---- The rules, through scripted dialogs ----

class FileChoice : public ::testing::Test {
protected:
    // The chosen name, the created document and the program's own chooser are globals that outlive
    // a test, so they are cleared on both sides of it. SetUp runs after the members below are
    // built and TearDown before they are destroyed.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        FileScelto.clear();
        DocumentoCreato.clear();
        // An empty function means there is no chooser of the program's own, and ScegliFile then
        // falls back on the platform dialog.
        FinestraConfigurazioniFile = {};
    }

    // A file in the data folder, created.
    QString dataFile(const QString& name) const
    {
        // The name is appended directly, so Cartelle.Dati must end in a slash. Failure is reported
        // with EXPECT because ASSERT cannot be used in a function that returns a value.
        const QString path = Cartelle.Dati + name;
        EXPECT_TRUE(writeTextFile(path, {QStringLiteral("x")}));
        return path;
    }

    // Members are built in this order and destroyed in reverse, so the guard over the program's
    // state is the first to start and the last to go, around both the temporary home and the
    // scripted answers.
    test::ProgramStateGuard state;
    test::TempHome home;
    test::ScriptedDialogs dialoghi;
};

TEST_F(FileChoice, ChosenNameTakesTheExtensionOfTheDialog)
{
    // With this switch on, ScegliFile goes to the platform dialog, which is where the scripted
    // answers are given.
    DirLavoro.DialoghiSistema = true;
    const QString d = Cartelle.Dati;
    struct Case {
        bool save;
        QString chosen;
        QString want;
    };
    // Saving replaces whatever extension was typed: "lista.txt" becomes "lista.ord", and
    // "lista.ORD" is brought to lower case. Opening keeps a typed extension, since that file is
    // the one wanted, and adds ".ord" only when there is none. The dot in the folder "v1.2" must
    // not count as the start of an extension, or "v1.2/lista" would be cut to "v1.ord".
    const Case cases[] = {
        {true, d + "lista", d + "lista.ord"},
        {true, d + "lista.txt", d + "lista.ord"},
        {true, d + "lista.ORD", d + "lista.ord"},
        {true, d + "v1.2/lista", d + "v1.2/lista.ord"},
        {false, d + "lista.txt", d + "lista.txt"},
        {false, d + "lista", d + "lista.ord"},
        {false, d + "v1.2/lista", d + "v1.2/lista.ord"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        if (c.save)
            dialoghi.expectSaveFile(c.chosen);
        else
            dialoghi.expectOpenFile(c.chosen);
        EXPECT_TRUE(ScegliFile("Titolo", "", "", "", "ord", "", "", c.save));
        EXPECT_EQ(FileScelto, c.want);
    }
}

TEST_F(FileChoice, CancelLeavesNoChosenFile)
{
    DirLavoro.DialoghiSistema = true;
    for (const bool save : {true, false}) {
        // An old name is put in first, so the empty result below can only come from the cancelled
        // call.
        FileScelto = "vecchio.ord";
        // The scripted dialogs give a cancel as an empty path, for saving and opening alike.
        if (save)
            dialoghi.expectSaveFile("");
        else
            dialoghi.expectOpenFile("");
        EXPECT_FALSE(ScegliFile("Titolo", "", "lista.ord", "", "ord", "", "", save)) << save;
        EXPECT_TRUE(FileScelto.isEmpty()) << save;
    }
}

TEST_F(FileChoice, DialogIsAskedWithFolderNameAndFilter)
{
    DirLavoro.DialoghiSistema = true;
    const QString dati = Cartelle.Dati;
    struct Case {
        QString fileName;
        QString folder;
        QString filter;
        QString shown; // "title|folder|name|filter"
    };
    // A folder inside the file name wins over the folder argument, as "/altrove/piani" does over
    // ".Archivi". A leading dot places the folder under the data folder, and an empty or blank
    // folder means the data folder itself. Backslashes are accepted as separators. Without a
    // filter, one is made from the extension: "pdt" gives "File (*.pdt)".
    const Case cases[] = {
        {"Piano.pdt", "", "", "Salva|" + dati + "|Piano.pdt|File (*.pdt)"},
        {"", ".Archivi", "Commesse |*.pdt", "Salva|" + dati + "Archivi||Commesse (*.pdt)"},
        {"", "   ", "", "Salva|" + dati + "||File (*.pdt)"},
        {"/altrove/piani/Piano.pdt", ".Archivi", "", "Salva|/altrove/piani|Piano.pdt|File (*.pdt)"},
        {"Archivi\\Piano.pdt", "", "", "Salva|" + dati + "Archivi|Piano.pdt|File (*.pdt)"},
    };
    for (const Case& c : cases) {
        // The dialog is cancelled because only what it was asked with matters here; the result of
        // ScegliFile is ignored.
        dialoghi.expectSaveFile("");
        ScegliFile("Salva", "", c.fileName, c.folder, "pdt", c.filter, "", true);
        // Each dialog shown leaves a record of its kind followed by title, folder, name and
        // filter, separated by bars.
        EXPECT_EQ(dialoghi.shown().last(), "save: " + c.shown);
    }
}

TEST_F(FileChoice, FiltersTakeTheFormOfQtDialogs)
{
    // The program's filter alternates description and patterns between bars, with semicolons
    // between patterns. Qt wants the patterns in brackets, separated by blanks, and ";;" between
    // entries, so "Piani|*.pdt;*.pdp|Tutti|*.*" becomes two entries. Blanks after a description
    // shrink to one, a description without a pattern matches everything, and an empty filter stays
    // empty.
    const std::pair<QString, QString> cases[] = {
        {"Commesse |*.ord", "Commesse (*.ord)"},
        {"File  |*.ord", "File (*.ord)"},
        {"Piani|*.pdt;*.pdp|Tutti|*.*", "Piani (*.pdt *.pdp);;Tutti (*.*)"},
        {"Solo descrizione", "Solo descrizione (*)"},
        {"|*.tab", "(*.tab)"},
        {"", ""},
    };
    for (const auto& [program, qt] : cases)
        EXPECT_EQ(FiltroDialogo(program), qt) << program.toStdString();
}

TEST_F(FileChoice, OwnChooserServesWhenThePlatformDialogsAreOff)
{
    QStringList received;
    // The chooser takes its arguments in another order than ScegliFile: the save flag comes fourth
    // and the folder last. Recording all eight shows that none is swapped on the way.
    FinestraConfigurazioniFile = [&](const QString& titolo, const QString& a, const QString& nome, bool salva,
                                     const QString& b, const QString& filtro, const QString& est,
                                     const QString& cartella) {
        received = {titolo, a, nome, salva ? "S" : "N", b, filtro, est, cartella};
        // The chooser hands its file back through FileScelto, not through its return value, which
        // only says whether something was chosen.
        FileScelto = "scelto.ord";
        return true;
    };
    DirLavoro.DialoghiSistema = false;
    FileScelto = "vecchio";
    EXPECT_TRUE(ScegliFile("Apri", "Carica", "lista", ".Archivi", "ord", "Commesse |*.ord", "pdo|", false));
    // The arguments arrive as the caller wrote them: the folder keeps its leading dot, the filter
    // keeps its bars and "lista" gets no extension. Resolving these is left to the chooser, unlike
    // the platform dialog, which is given them already converted.
    EXPECT_EQ(received, QStringList({"Apri", "Carica", "lista", "N", "pdo|", "Commesse |*.ord", "ord", ".Archivi"}));
    EXPECT_EQ(FileScelto, "scelto.ord");

    // With the platform dialogs on, or while no chooser of its own exists,
    // the platform dialog is shown.
    received.clear();
    // The chooser is still installed here, so it is the switch alone that sends the call to the
    // platform dialog.
    DirLavoro.DialoghiSistema = true;
    dialoghi.expectOpenFile(Cartelle.Dati + "a.ord");
    EXPECT_TRUE(ScegliFile("Apri", "", "", "", "ord", "", "", false));
    // Now the other way round: the switch asks for the program's own chooser, but there is none to
    // call.
    FinestraConfigurazioniFile = {};
    DirLavoro.DialoghiSistema = false;
    dialoghi.expectOpenFile(Cartelle.Dati + "b.ord");
    EXPECT_TRUE(ScegliFile("Apri", "", "", "", "ord", "", "", false));
    EXPECT_EQ(FileScelto, Cartelle.Dati + "b.ord");
    // The list was emptied before both calls, so it would hold arguments if either of them had
    // reached the chooser.
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(FileChoice, OverwriteQuestionNamesTheFileThatWillBeWritten)
{
    DirLavoro.DialoghiSistema = true;
    // Only "lista.ord" exists on disk; the other names used below are new.
    const QString existing = dataFile("lista.ord");
    // Picked "lista.txt", which does not exist: the file written is
    // "lista.ord", which does.
    dialoghi.expectSaveFile(Cartelle.Dati + "lista.txt").expectQuestion("Confermi riscrittura " + existing, 2);
    // Answer 2 refuses the overwrite. The call then ends like a cancel, with false and no chosen
    // file, so a caller cannot go on to write over the file by reading FileScelto.
    EXPECT_FALSE(ScegliFileDaSalvare("Salva", "", "", "", "ord", "", ""));
    EXPECT_TRUE(FileScelto.isEmpty());

    // Answer 1 confirms. The name was picked without an extension, yet the question names the full
    // path with ".ord", which shows that the extension is settled before the check for an existing
    // file.
    dialoghi.expectSaveFile(Cartelle.Dati + "lista").expectQuestion("Confermi riscrittura " + existing, 1);
    EXPECT_TRUE(ScegliFileDaSalvare("Salva", "", "", "", "ord", "", ""));
    EXPECT_EQ(FileScelto, existing);

    // A new name is not asked about; a cancel asks nothing.
    dialoghi.expectSaveFile(Cartelle.Dati + "nuova.txt");
    // "nuova.txt" becomes "nuova.ord", which does not exist, so no question is scripted.
    EXPECT_TRUE(ScegliFileDaSalvare("Salva", "", "", "", "ord", "", ""));
    EXPECT_EQ(FileScelto, Cartelle.Dati + "nuova.ord");
    dialoghi.expectSaveFile("");
    EXPECT_FALSE(ScegliFileDaSalvare("Salva", "", "", "", "ord", "", ""));
    // The plain dialog never asks.
    dialoghi.expectSaveFile(existing);
    // ScegliFile accepts an existing name silently; the overwrite question belongs to
    // ScegliFileDaSalvare alone.
    EXPECT_TRUE(ScegliFile("Salva", "", "", "", "ord", "", "", true));
}

TEST_F(FileChoice, PdfNameStartsInThePdfFolderWithACleanName)
{
    // The program's own notation again: a leading dot for the data folder and a backslash between
    // folders.
    Cartelle.Pdf = ".Archivi\\Pdf";
    const QString pdf = Cartelle.Dati + "Archivi/Pdf";
    const QString filter = "|File pdf (*.pdf)";
    // A leftover value, which the first call has to replace.
    QString path = "vecchio.pdf";
    dialoghi.expectSaveFile("/doc/Piano.txt");
    // The colon, slash, star and dot are dropped from the proposed name and the blank is kept, so
    // "Piano: 1/2*.pdt" is proposed as "Piano 12pdt". The answer "/doc/Piano.txt" then has its
    // extension replaced by ".pdf".
    EXPECT_TRUE(NomePdf("Piano: 1/2*.pdt", path));
    EXPECT_EQ(path, "/doc/Piano.pdf");
    EXPECT_EQ(dialoghi.shown().last(), "save: Nome da dare al documento in Pdf|" + pdf + "|Piano 12pdt" + filter);

    dialoghi.expectSaveFile("/doc/Piano");
    EXPECT_TRUE(NomePdf("Piano", path));
    EXPECT_EQ(path, "/doc/Piano.pdf");

    // Without a PDF folder the dialog starts in the data folder.
    Cartelle.Pdf = "";
    dialoghi.expectSaveFile("");
    EXPECT_FALSE(NomePdf("Piano", path));
    // A cancel empties the caller's path, which still held "/doc/Piano.pdf" from the call before.
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(dialoghi.shown().last(), "save: Nome da dare al documento in Pdf|" + Cartelle.Dati + "|Piano" + filter);
}

TEST_F(FileChoice, TitlesFiltersAndQuestionsAreTranslated)
{
    // Each dictionary line holds the Italian phrase and then its translation, each closed by a
    // bar. The Italian text is the key, so it must match the phrase used in the code.
    const QStringList lines = {
        "Salva Commessa|Save order|", "File|Files|", "Nome da dare al documento in Pdf|PDF document name|",
        "File pdf|PDF files|", "creato|created|", "Lo visualizzo|Shall I show it|",
    };
    // The dictionary is stored in Windows-1252 with CRLF line ends, so the text is encoded before
    // it is written as bytes.
    home.writeBytes("Altri/Dizionario.dat", encodeWindows1252(lines.join("\r\n") + "\r\n"));
    // Language 2 is English; LeggiLingua takes the number from this file, which must therefore be
    // written first.
    home.writeBytes("Dati/Sys/Lingua.dat", "2\r\n");
    LeggiLingua();
    // Marks the dictionary for reading again, so that the phrases written above are the ones in
    // use.
    DizionarioDaRicaricare = true;
    DirLavoro.DialoghiSistema = true;
    // With this on, the created document would be opened without the question that is checked at
    // the end.
    DirLavoro.VisualizzaPdf = false;

    dialoghi.expectSaveFile("");
    // The filter is left empty on purpose: the word "File" that ScegliFile puts in by itself has
    // to be translated as well.
    ScegliFile("Salva Commessa", "", "", "", "ord", "", "", true);
    EXPECT_EQ(dialoghi.shown().last(), "save: Save order|" + Cartelle.Dati + "||Files (*.ord)");

    QString path;
    dialoghi.expectSaveFile("");
    NomePdf("x", path);
    EXPECT_EQ(dialoghi.shown().last(), "save: PDF document name|" + Cartelle.Dati + "Archivi/Pdf|x|PDF files (*.pdf)");

    DocumentoCreato = dataFile("Piano.pdf");
    // Every word of the question is the language's, "File" too ("Datei" in
    // German); this dictionary gives it as "Files".
    dialoghi.expectQuestion("Files " + DocumentoCreato + " created. Shall I show it", 2);
    // The scripted answer is 2, so no document is opened afterwards.
    ChiediVisualizza("");
}

TEST_F(FileChoice, ColourDialogAnswers)
{
    struct Case {
        const char* name;
        int start;
        int asked;
        int answer;
        int want;
        bool error;
    };
    // An answer from 0 to 0xFFFFFF is a colour, and black is one too, so 0 must not be taken for a
    // cancel. An answer of -1 is a cancel and gives back the starting value, even a negative one
    // such as -5, for which the dialog itself began at 0. Anything else, such as -2 or 0x1000000,
    // is a failure: the error is shown and the starting value kept.
    const Case cases[] = {
        {"chosen", 0x123456, 0x123456, 0xABCDEF, 0xABCDEF, false},
        {"black chosen", 0x123456, 0x123456, 0, 0, false},
        {"cancelled", 0x123456, 0x123456, -1, 0x123456, false},
        {"negative start begins at black, cancelled gives it back", -5, 0, -1, -5, false},
        {"failed", 255, 255, -2, 255, true},
        {"failed with a value past white", 255, 255, 0x1000000, 255, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialoghi.expectColor(c.answer);
        if (c.error)
            dialoghi.expectError("Colore selezionato errato");
        EXPECT_EQ(ScegliColore(c.start), c.want);
        const QStringList& shown = dialoghi.shown();
        // An error message is recorded after the colour dialog, so the record of the dialog is
        // then the last but one.
        EXPECT_EQ(shown[shown.size() - (c.error ? 2 : 1)], "colour: |" + QString::number(c.asked));
    }
}

TEST_F(FileChoice, DocumentsOpenThroughTheDesktop)
{
    // An absolute path is handed over as it is.
    dialoghi.expectOpenDocument("/doc/Piano.pdf");
    ApriDocumento("/doc/Piano.pdf");
    // A relative name is taken in the program folder, not in the process's
    // current directory.
    dialoghi.expectOpenDocument(Cartelle.Programma + "Help/Manuale.pdf");
    ApriDocumento("Help/Manuale.pdf");
    ApriDocumento("  "); // nothing to open, nothing shown
}

TEST_F(FileChoice, CreatedDocumentIsOfferedOnlyWhenItExists)
{
    DirLavoro.VisualizzaPdf = false;
    // The fixture has just cleared DocumentoCreato, so there is no name to offer.
    ChiediVisualizza(""); // none created
    // A name is set now, but no such file was written; the file's presence on disk is checked too.
    DocumentoCreato = Cartelle.Dati + "manca.pdf";
    ChiediVisualizza("");
    EXPECT_TRUE(dialoghi.shown().isEmpty());

    DocumentoCreato = dataFile("Piano.pdf");
    // Answer 1 leads on to opening the document, so the two expectations are chained in the order
    // in which they must occur.
    dialoghi.expectQuestion("File " + DocumentoCreato + " creato. Lo visualizzo", 1)
        .expectOpenDocument(DocumentoCreato);
    ChiediVisualizza("");

    // Only the start of the question is given here. Answer 2 leaves the document closed, and no
    // opening is scripted.
    dialoghi.expectQuestion("File " + DocumentoCreato, 2);
    ChiediVisualizza("");

    // A text passed by the caller replaces the standard question altogether.
    dialoghi.expectQuestion("Apro il documento?", 1).expectOpenDocument(DocumentoCreato);
    ChiediVisualizza("Apro il documento?");

    // With "Visualizzare i documenti in Pdf dopo la loro creazione" on it is
    // opened without asking.
    DirLavoro.VisualizzaPdf = true;
    dialoghi.expectOpenDocument(DocumentoCreato);
    ChiediVisualizza("Apro il documento?");
    EXPECT_EQ(dialoghi.shown().last(), "document: |" + DocumentoCreato);
}

// ---- The Qt dialogs ----

class QtDialogs : public ::testing::Test {
protected:
    // The detail view of a shown file window, once it lists `file`: the date
    // column's title, and the file's date and size as the view shows them.
    static void controllaColonne(QFileDialog& d, const QString& file, const QString& titolo, const QString& data,
                                 const QString& dimensione)
    {
        // Dates and sizes are shown only in the detail view, whose widget is the tree looked up
        // next.
        d.setViewMode(QFileDialog::Detail);
        auto* vista = d.findChild<QTreeView*>("treeView");
        auto* modello = d.findChild<QFileSystemModel*>();
        ASSERT_TRUE(vista && modello && vista->model());
        QModelIndex riga = modello->index(file);
        // QFileSystemModel reads folders in a background thread and delivers the results as
        // events, so events are run until the file is there. A valid index is not enough, as the
        // details can arrive later; 5000 is the size of the file the calling test writes. The wait
        // ends after 400 rounds of 5 ms, about two seconds.
        for (int i = 0; i < 400 && !(riga.isValid() && modello->size(riga) == 5000); ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
            riga = modello->index(file);
        }
        ASSERT_TRUE(riga.isValid());
        const QAbstractItemModel* mostrato = vista->model();
        // The view may show a proxy model over the file system model, and an index belongs to one
        // model only, so it is translated before the view's model is asked.
        const QModelIndex visto = d.proxyModel() ? d.proxyModel()->mapFromSource(riga) : riga;
        // In QFileSystemModel column 1 is the size and column 3 the date. Reading them through the
        // view's model gives the text as the user sees it, with any rewriting by the proxy
        // included.
        EXPECT_EQ(mostrato->headerData(3, Qt::Horizontal).toString(), titolo);
        EXPECT_EQ(mostrato->data(visto.siblingAtColumn(3)).toString(), data);
        EXPECT_EQ(mostrato->data(visto.siblingAtColumn(1)).toString(), dimensione);
    }

    test::TempHome home;
    QtDialogService service;
};

TEST_F(QtDialogs, FileDialogsStartWhereTheyAreToldAndNeverAskToOverwrite)
{
    const QString folder = Cartelle.Dati;
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save);
        // The dialog is only prepared, not run, so its settings can be read without anyone to
        // close it.
        const auto d = prepareFileDialog(nullptr, save, "Salva Commessa", folder, "lista.ord",
                                         "Commesse (*.ord);;Tutti (*.*)");
        EXPECT_EQ(d->windowTitle(), "Salva Commessa");
        EXPECT_EQ(d->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(d->fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Qt's own overwrite question is switched off for saving, because ScegliFileDaSalvare asks
        // one after the extension is settled. Left on, it would ask about the name as typed, and a
        // second time.
        EXPECT_EQ(d->testOption(QFileDialog::DontConfirmOverwrite), save);
        // absolutePath() leaves out the closing slash, which the program's folders have.
        EXPECT_EQ(ConBarraFinale(d->directory().absolutePath()), folder);
        EXPECT_EQ(d->nameFilters(), QStringList({"Commesse (*.ord)", "Tutti (*.*)"}));
        EXPECT_EQ(d->selectedFiles().value(0), folder + "lista.ord");
    }
}

TEST_F(QtDialogs, FileDialogGivesTheChosenPathOrNothing)
{
    const QString existing = Cartelle.Dati + "lista.ord";
    ASSERT_TRUE(writeTextFile(existing, {"x"}));

    // Choosing an existing file to save over asks nothing here.
    whenOpen<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(existing);
        static_cast<QDialog&>(d).accept(); // QFileDialog's own accept() is protected
    });
    EXPECT_EQ(service.chooseSaveFile("Salva", Cartelle.Dati, "", "File (*.ord)"), existing);

    // The action has to be arranged before the service is called, because the call returns only
    // once the dialog has been closed.
    whenOpen<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        d.selectFile(existing);
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(service.chooseOpenFile("Apri", Cartelle.Dati, "", "File (*.ord)"), existing);

    whenOpen<QFileDialog>([](QFileDialog& d) { d.reject(); });
    // A file name was proposed, yet a rejected dialog must give an empty path and not that name.
    EXPECT_EQ(service.chooseOpenFile("Apri", Cartelle.Dati, "lista.ord", "File (*.ord)"), QString());
}

// Qt's own captions, the type of a folder in its file window, and the month
// names of dates and calendars follow the language read at start and every
// change of it; the custom language, whose empty phrases show Italian, has
// Qt's windows in Italian too.
TEST_F(QtDialogs, TheFileWindowSpeaksTheLanguageInForce)
{
    // The test changes the language in force, which is part of the program's state, so the guard
    // puts it back.
    test::ProgramStateGuard stato;
    struct Caso {
        int lingua;
        const char* cercaIn;
        const char* nomeFile;
        const char* cartella;
        const char* gennaio;
    };
    // Language 6 is the custom one and shows Italian. Italian comes again at the end to show that
    // the texts of the languages in between do not stay behind.
    const Caso casi[] = {
        {1, "Cerca in:", "Nome del file:", "Cartella", "gennaio"},
        {2, "Look in:", "File name:", "Folder", "January"},
        {3, "Ver en:", "Nombre de fichero:", "Carpeta", "enero"},
        {4, "Voir dans :", "Nom de fichier :", "Dossier", "janvier"},
        {5, "Suchen in:", "Dateiname:", "Verzeichnis", "Januar"},
        {6, "Cerca in:", "Nome del file:", "Cartella", "gennaio"},
        {1, "Cerca in:", "Nome del file:", "Cartella", "gennaio"},
    };
    // The model gives the type "Folder" in the language in force, so a folder has to exist to be
    // asked about.
    ASSERT_TRUE(QDir().mkpath(Cartelle.Dati + "Sottocartella"));
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.lingua);
        ASSERT_TRUE(writeTextFile(Cartelle.Sys + "Lingua.dat", {QString::number(k.lingua)}));
        LeggiLingua();
        ASSERT_EQ(LinguaCorrente, k.lingua);
        // A default-constructed QLocale is the application's default locale, so this shows that
        // LeggiLingua changed it along with the language.
        EXPECT_EQ(QLocale().monthName(1), k.gennaio);
        const auto d = prepareFileDialog(nullptr, false, "Apri", Cartelle.Dati, "", "File (*.ord)");
        // A native dialog would have none of the child widgets looked up below.
        d->setOption(QFileDialog::DontUseNativeDialog);
        d->show();
        auto* cercaIn = d->findChild<QLabel*>("lookInLabel");
        auto* nomeFile = d->findChild<QLabel*>("fileNameLabel");
        ASSERT_TRUE(cercaIn && nomeFile);
        EXPECT_EQ(cercaIn->text(), k.cercaIn);
        // The ampersand marks the keyboard shortcut in the label's text and its place differs
        // between languages, so it is taken out before comparing.
        EXPECT_EQ(nomeFile->text().remove(u'&'), k.nomeFile);
        auto* modello = d->findChild<QFileSystemModel*>();
        ASSERT_TRUE(modello);
        QModelIndex cartella = modello->index(Cartelle.Dati + "Sottocartella");
        // The folder is read in the background, as in controllaColonne; this waits for at most 200
        // rounds of 5 ms, about one second.
        for (int i = 0; i < 200 && !cartella.isValid(); ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
            cartella = modello->index(Cartelle.Dati + "Sottocartella");
        }
        EXPECT_EQ(modello->type(cartella), k.cartella);
        // The detail view's columns are as wide as their titles.
        auto* vista = d->findChild<QTreeView*>("treeView");
        ASSERT_TRUE(vista);
        d->setViewMode(QFileDialog::Detail);
        QCoreApplication::processEvents();
        // Column 0, the name, is left out; only the columns after it are held to the width of
        // their titles.
        for (int colonna = 1; colonna < vista->header()->count(); ++colonna) {
            EXPECT_GE(vista->header()->sectionSize(colonna), vista->header()->sectionSizeHint(colonna)) << colonna;
        }
        d->close();
    }
    // Qt's translations are installed for the whole application, so English is put back for the
    // tests that follow.
    InstallaTraduzioniQt(2);
}

// The size and date columns of Qt's file window are written in the
// program's language too, not in the system's ("2 Jan 2026 03:04:00",
// "4.88 KiB"), in the file window and in the folder window alike.
TEST_F(QtDialogs, TheFileWindowsSizesAndDatesFollowTheLanguage)
{
    test::ProgramStateGuard stato;
    const QString file = Cartelle.Dati + "lista.ord";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 5000 bytes are 5000 / 1024 = 4.88 KiB. The two decimals make the decimal sign of each
        // language visible.
        ASSERT_EQ(f.write(QByteArray(5000, 'x')), 5000);
        ASSERT_TRUE(f.flush()); // a write after the time would set it again
        // The day and the month differ, so their order shows: 2 January is "1/2/26" in English and
        // "2/1/26" in Spanish. The early hour shows whether it is padded with a zero and whether
        // AM is used.
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4)), QFileDevice::FileModificationTime));
    }
    struct Caso {
        int lingua;
        const char* titolo;
        const char* data;
        const char* dimensione;
    };
    const Caso casi[] = {
        {1, "Data di modifica", "02/01/26 03:04", "4,88 KiB"},
        {2, "Date Modified", "1/2/26 3:04 AM", "4.88 KiB"},
        {3, "Última modificación", "2/1/26 3:04", "4,88 KiB"},
        {4, "Dernière modification", "02/01/2026 03:04", "4,88 Kio"},
        {5, "Änderungsdatum", "02.01.26 03:04", "4,88 KiB"},
    };
    for (const Caso& k : casi) {
        for (const bool cartella : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.lingua << (cartella ? " folder window" : " file window"));
            ASSERT_TRUE(writeTextFile(Cartelle.Sys + "Lingua.dat", {QString::number(k.lingua)}));
            LeggiLingua();
            std::unique_ptr<QFileDialog> d;
            if (cartella) {
                // The folder window lists files beside the folders only when
                // told to.
                whenOpen<QFileDialog>([&](QFileDialog& w) {
                    // Without this the file would not be listed, and the wait in controllaColonne
                    // would run out.
                    w.setOption(QFileDialog::ShowDirsOnly, false);
                    controllaColonne(w, file, k.titolo, k.data, k.dimensione);
                    // chooseFolder returns only when its window closes. A failed ASSERT in
                    // controllaColonne leaves just that function, so this line is still reached.
                    w.reject();
                });
                service.chooseFolder("Cartella", Cartelle.Dati);
            } else {
                d = prepareFileDialog(nullptr, false, "Apri", Cartelle.Dati, "", "File (*.ord)");
                d->show();
                controllaColonne(*d, file, k.titolo, k.data, k.dimensione);
                // The places on the left read whole ("Computer", not "Com..."),
                // even where Qt's stored state of its window, or a drag, would
                // make them narrow.
                d->resize(800, 500);
                auto* luoghi = d->findChild<QListView*>("sidebar");
                auto* divisore = d->findChild<QSplitter*>("splitter");
                ASSERT_TRUE(luoghi && divisore);
                // Asks for a left pane of 40 pixels out of 800, far too narrow for the names, as a
                // drag of the divider would.
                divisore->setSizes({40, 760});
                QCoreApplication::processEvents();
                // The visible width must hold the widest entry, whatever the splitter was asked
                // for.
                EXPECT_GE(luoghi->viewport()->width(), luoghi->sizeHintForColumn(0));
                // Pictures are saved only when this variable names a folder, and then for Italian
                // and German alone; an ordinary run writes none.
                const QString foto = qEnvironmentVariable("BRALVO_SCREENSHOTS");
                if (!foto.isEmpty() && (k.lingua == 1 || k.lingua == 5))
                    d->grab().save(foto + QStringLiteral("/file_window_%1.png").arg(k.lingua));
                d->close();
            }
        }
    }
    InstallaTraduzioniQt(2);
}

TEST_F(QtDialogs, ColoursKeepTheProgramsByteOrder)
{
    // The program keeps red in the lowest byte and blue in the highest, the reverse of QRgb:
    // 0x123456 is red 0x56, green 0x34 and blue 0x12. Both directions are checked against fixed
    // values, since a round trip alone would also pass if both had the bytes swapped.
    EXPECT_EQ(toQColor(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(fromQColor(QColor(0x56, 0x34, 0x12)), 0x123456);
    for (const int c : {0, 0xFFFFFF, 11599871, 14083070})
        EXPECT_EQ(fromQColor(toQColor(c)), c);

    whenOpen<QColorDialog>([](QColorDialog& d) {
        EXPECT_EQ(d.currentColor(), QColor(0x56, 0x34, 0x12));
        d.setCurrentColor(QColor(1, 2, 3));
        d.accept();
    });
    // Red 1, green 2 and blue 3 come back as 0x030201, again with red lowest.
    EXPECT_EQ(service.chooseColor(0x123456), 0x030201);
    whenOpen<QColorDialog>([](QColorDialog& d) { d.reject(); });
    // A rejected dialog gives -1, the value that ScegliColore takes as a cancel.
    EXPECT_EQ(service.chooseColor(0x123456), -1);
}

// Stands in for the desktop and collects the addresses it is asked to open. QDesktopServices calls
// the handler by the method's name, so the class needs Q_OBJECT and the method Q_INVOKABLE. Being
// declared in a .cpp file, it also needs the .moc include at the end.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    Q_INVOKABLE void open(const QUrl& url) { urls << url; }
};

TEST_F(QtDialogs, DocumentIsHandedToTheDesktop)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    EXPECT_TRUE(service.openDocument("/doc/Piano finale.pdf"));
    // The handler is registered for the whole application and points to a local object, so it is
    // removed before that object goes.
    QDesktopServices::unsetUrlHandler("file");
    // The name contains a blank; fromLocalFile builds the expected address with the same rules for
    // such characters.
    EXPECT_EQ(catcher.urls, QList<QUrl>({QUrl::fromLocalFile("/doc/Piano finale.pdf")}));
}

// ---- Stored geometry on real windows ----

class Placement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from the first set of positions, no forced main screen and no scaling,
        // and switches on only what it is about.
        SecondoSetPosizioni = false;
        SchermoPrincipaleForzato = false;
        DirLavoro.ScalaFinestre = false;
    }
    // The tests register a main window that lives on their own stack, so the registration is
    // dropped before the next test starts.
    void TearDown() override { ImpostaFinestraPrincipale(nullptr); }

    // Builds a position file: width, height, top and left, one to a line with CRLF. Top comes
    // before left, as in rPosForm, the opposite of QPoint's order.
    static QByteArray pos(int w, int h, int t, int l)
    {
        return QByteArray::number(w) + "\r\n" + QByteArray::number(h) + "\r\n" + QByteArray::number(t) + "\r\n"
             + QByteArray::number(l) + "\r\n";
    }

    test::ProgramStateGuard state;
    test::TempHome home;
};

TEST_F(Placement, ScreensAreReadFromThePrimaryScreenAndTheMainWindow)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    MetricheSchermo m = LeggiMetricheSchermo();
    EXPECT_EQ(m.schermo, screen->geometry().size());
    EXPECT_EQ(m.desktop.size(), screen->virtualGeometry().size());
    // Without a main window, its rectangle is the whole primary screen, placed at the origin.
    EXPECT_EQ(m.principale, QRect(QPoint(), m.schermo)) << "no main window: the screen stands for it";

    QMainWindow main;
    main.resize(600, 500);
    main.move(100, 50);
    ImpostaFinestraPrincipale(&main);
    EXPECT_EQ(FinestraPrincipale(), &main);
    m = LeggiMetricheSchermo();
    // The main window's place is measured from the corner of the primary screen, not from that of
    // the whole desktop.
    EXPECT_EQ(m.principale, QRect(QPoint(100, 50) - screen->geometry().topLeft(), QSize(600, 500)));
    EXPECT_TRUE(PosizioniApplicabili());
}

TEST_F(Placement, WindowShowsAtItsStoredPlaceAndRewritesOnlyAChange)
{
    Ultimo.AperturaFinestre = AperturaLibera;
    // A blank before the width: the file reads the same, but rewriting it
    // would drop the blank, so the bytes show whether it was rewritten.
    const QByteArray stored = " " + pos(400, 300, 50, 60);
    home.writeBytes("Dati/Sys/FormProva.pos", stored);
    QWidget window;
    // Ties the window to the file FormProva.pos in the Sys folder. It comes before show(), since
    // the stored place is applied when the window is shown and saved when it is hidden.
    RicordaPosForm(&window, "FormProva");

    window.show();
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_EQ(GeometriaFinestra(&window), (rPosForm{400, 300, 50, 60}));
    window.hide();
    EXPECT_EQ(home.readBytes("Dati/Sys/FormProva.pos"), stored) << "closed unchanged: not rewritten";

    window.show();
    // One pixel to the right is enough to count as a change: left goes from 60 to 61, and the
    // rewritten file no longer has the leading blank.
    window.move(window.pos() + QPoint(1, 0));
    window.hide();
    EXPECT_EQ(home.readBytes("Dati/Sys/FormProva.pos"), pos(400, 300, 50, 61));
}

// The window manager's frame lies around the window's own area: a window
// opened again and again stands where its file says, its area there, and
// its file is never rewritten. (The offscreen platform draws a frame of a
// few pixels, so a frame position taken for the area shows here as it does
// under a real window manager, where it moved the window up by its title bar
// at every opening.)
TEST_F(Placement, AWindowOpenedAgainAndAgainStandsWhereItStood)
{
    Ultimo.AperturaFinestre = AperturaLibera;
    // The order is top 136, left 200, which becomes QPoint(200, 136) in the check below.
    const QByteArray stored = pos(400, 300, 136, 200);
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    for (const bool dialog : {false, true}) {
        home.writeBytes("Dati/Sys/FormRiaperta.pos", stored);
        for (int opening = 1; opening <= 3; ++opening) {
            SCOPED_TRACE(testing::Message() << (dialog ? "dialog" : "window") << ", opening " << opening);
            // A new object for each opening, so the place can only come from the file and not from
            // what the window remembers. Dialogs and plain windows are both tried.
            std::unique_ptr<QWidget> window = dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
            RicordaPosForm(window.get(), "FormRiaperta");
            window->show();
            // geometry() is the area without the frame, while pos() would include it. An error
            // equal to the frame's width would add up over the three openings.
            EXPECT_EQ(window->geometry(), QRect(origin + QPoint(200, 136), QSize(400, 300)));
            EXPECT_EQ(GeometriaFinestra(window.get()), (rPosForm{400, 300, 136, 200}));
            window->close();
            EXPECT_EQ(home.readBytes("Dati/Sys/FormRiaperta.pos"), stored);
        }
    }
}

TEST_F(Placement, WindowWithoutAFileOpensAtTheDefaultPlace)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (screen != QSize(800, 800))
        GTEST_SKIP() << "the figures below are for the offscreen platform's 800 x 800 screen";
    Ultimo.AperturaFinestre = AperturaSchermoPrincipale;
    // The file exists but its lines are not numbers; it has to be treated like a missing one.
    home.writeBytes("Dati/Sys/Rotto.pos", "largo\r\nalto\r\n");
    for (const char* name : {"Manca", "Rotto"}) {
        QWidget window;
        RicordaPosForm(&window, name);
        // The remaining space is halved on each side: (800 - 696) / 2 = 52 for the top and (800 -
        // 792) / 2 = 4 for the left.
        window.show();
        // 0.99 x 800 = 792, 0.87 x 800 = 696, centred.
        EXPECT_EQ(GeometriaFinestra(&window), (rPosForm{792, 696, 52, 4})) << name;
    }
}

TEST_F(Placement, DialogOpensInsideTheMainWindow)
{
    Ultimo.AperturaFinestre = AperturaFinestraPrincipale;
    QMainWindow main;
    main.resize(700, 500);
    main.move(40, 30);
    // The main window is shown first, because the dialog's place is worked out from it.
    main.show();
    ImpostaFinestraPrincipale(&main);

    QDialog dialog(&main);
    RicordaPosForm(&dialog, "Dialogo");
    dialog.show();
    const rPosForm m = GeometriaFinestra(&main);
    // The dialog is 30 pixels smaller each way and 8 in from the corner: a main window of 700 x
    // 500 gives a dialog of 670 x 470. The figures are read from the main window, so they hold
    // wherever it really stands.
    EXPECT_EQ(GeometriaFinestra(&dialog), (rPosForm{m.Larghezza - 30, m.Altezza - 30, m.Alto + 8, m.Sinistra + 8}));
    dialog.hide();
    EXPECT_FALSE(QFile::exists(NomeFilePos(false, "Dialogo"))) << "shown where it was put: nothing to store";
}

TEST_F(Placement, ScaledWindowOpensLargerAndIsStoredUnscaled)
{
    DirLavoro.ScalaFinestre = true;
    DirLavoro.PercentualeScala = 125;
    Ultimo.AperturaFinestre = AperturaLibera;
    // The leading blank again tells a file left alone from one rewritten with the same figures.
    const QByteArray stored = " " + pos(400, 320, 20, 30);
    home.writeBytes("Dati/Sys/FormScala.pos", stored);
    QWidget window;
    RicordaPosForm(&window, "FormScala");

    window.show();
    // 125 percent of 400 x 320 is 500 x 400.
    EXPECT_EQ(window.size(), QSize(500, 400));
    window.hide();
    EXPECT_EQ(home.readBytes("Dati/Sys/FormScala.pos"), stored) << "closed unchanged: not rewritten";

    window.show();
    window.move(window.pos() + QPoint(5, 7));
    window.hide();
    // Only the size is scaled. 500 x 400 goes back to 400 x 320, while the move is stored in full:
    // top 20 + 7 = 27, left 30 + 5 = 35.
    EXPECT_EQ(home.readBytes("Dati/Sys/FormScala.pos"), pos(400, 320, 27, 35));

    // Shown again it is not scaled a second time, and closed where it was
    // stored it is not rewritten.
    const QByteArray again = " " + pos(400, 320, 27, 35);
    home.writeBytes("Dati/Sys/FormScala.pos", again);
    window.show();
    EXPECT_EQ(window.size(), QSize(500, 400));
    window.hide();
    EXPECT_EQ(home.readBytes("Dati/Sys/FormScala.pos"), again);
}

TEST_F(Placement, SecondSetIsUsedOnRealWindowsToo)
{
    SecondoSetPosizioni = true;
    Ultimo.AperturaFinestre = AperturaLibera;
    home.writeBytes("Dati/Sys/FormDue.pos", pos(400, 300, 50, 60));
    // The second set has its own file, with "-2s" after the name. Its figures all differ from the
    // first, so it is clear which of the two was read.
    home.writeBytes("Dati/Sys/FormDue-2s.pos", pos(500, 350, 70, 80));
    QWidget window;
    RicordaPosForm(&window, "FormDue");
    window.show();
    EXPECT_EQ(GeometriaFinestra(&window), (rPosForm{500, 350, 70, 80}));
    window.move(window.pos() + QPoint(1, 1));
    window.hide();
    EXPECT_EQ(home.readBytes("Dati/Sys/FormDue-2s.pos"), pos(500, 350, 71, 81));
    // Saving must go to the set in use, so the first file keeps its figures.
    EXPECT_EQ(home.readBytes("Dati/Sys/FormDue.pos"), pos(400, 300, 50, 60));
}

} // namespace

#include "file_dialogs_test.moc"
