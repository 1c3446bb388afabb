// Every place of the program that writes, copies or removes a file whose
// name or folder a user types or chooses, pointed at the users file and at
// the access log by a user the access control keeps from them: each is
// refused with a word, and both files stay as they were.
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
#include "foundation/grid_file.h"
#include "foundation/named_config.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/settings_startup.h"
#include "foundation/string_grid.h"
#include "foundation/ui/print_dialog.h"
#include "foundation/ui/rich_text.h"
#include "foundation/value_tables.h"
#include "materials/cost_files.h"
#include "materials/cost_parameters.h"
#include "reports/plan_catalogue.h"
#include "reports/print/ui/print_printer.h"
#include "reports/print_document.h"
#include "reports/tabular_config.h"
#include "reports/tabular_settings.h"

#include <QDir>
#include <QFile>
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

TEST(ProtectedPlaces, NoPlaceWritesOverTheUsersFileOrTheAccessLog)
{
    test::ProgramStateGuard stato;
    test::TempHome home;
    ASSERT_TRUE(test::AccessoControllatoConMario(QStringLiteral("LBLL")));
    ScriviLogAccessi(QStringLiteral("Inizio: MARIO"));
    const QByteArray utenti = Bytes(FileUtenti()), log = Bytes(FileLogAccessi());
    const QString sorgente = home.path() + QStringLiteral("Dati/di mario.dat");
    home.writeBytes(QStringLiteral("Dati/di mario.dat"), "MARIO|LLLL\r\n");

    // `nomeDato`: the place writes the name as given and refuses it with a
    // word; the others set their own extension (and so write beside the
    // files) or, as the import, say in their log what they left out.
    const struct {
        const char* luogo;
        std::function<void(const QString& file)> salva;
        bool nomeDato = true;
    } luoghi[] = {
        {"stock list, order, materials table export (SalvaGriglia)",
         [](const QString& f) {
             StringGrid g(3, 2);
             g.setCell(0, 1, QStringLiteral("1"));
             SalvaGriglia(g, f, 1);
         }},
        {"print template (SalvaModelloStampa)", [](const QString& f) { SalvaModelloStampa(f); }},
        {"label set (SalvaParametriEtichette)", [](const QString& f) { SalvaParametriEtichette(f); }, false},
        {"text import parameters, \"Salva\" (SalvaParametriImport)",
         [](const QString& f) { SalvaParametriImport(f, rParametriImport{}); }, false},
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
        {"earlier-version import, \"Altri\" (ImportaVersionePrecedenteDati)",
         [&home](const QString& f) {
             const QString vecchia = QStringLiteral("Vecchia ") + QFileInfo(f).fileName();
             home.writeBytes(vecchia + u'/' + QFileInfo(f).fileName(), "MARIO|LLLL\r\n");
             rImportazioneVersione imp;
             imp.sorgente = home.path() + vecchia;
             imp.destinazione = QFileInfo(f).absolutePath();
             imp.cartellaDati = home.path() + QStringLiteral("Dati");
             imp.altri = {AltriDatiVersione::Altri};
             const rEsitoVersionePrecedente esito = ImportaVersionePrecedenteDati(imp);
             EXPECT_EQ(esito.log.filter(QStringLiteral("Non importato, riservato all'Amministratore: ")).size(), 1);
         },
         false},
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
    // The users file by the name the user typed, another case of it, and
    // the access log.
    const QStringList bersagli = {FileUtenti(), home.path() + QStringLiteral("Dati/Archivi/BRVPKEY.DAT"),
                                  FileLogAccessi()};
    for (const auto& l : luoghi) {
        for (const QString& bersaglio : bersagli) {
            SCOPED_TRACE(std::string(l.luogo) + " on " + bersaglio.toStdString());
            Consenziente dialoghi;
            l.salva(bersaglio);
            EXPECT_EQ(Bytes(FileUtenti()), utenti);
            EXPECT_EQ(Bytes(FileLogAccessi()), log);
            // A place that sets its own extension writes beside them.
            for (const QString& nome : QDir(CartellaArchivi()).entryList(QDir::Files | QDir::Hidden)) {
                if (nome == QLatin1String("BrvLog.dat") || nome == QLatin1String("BrvPkey.dat"))
                    continue;
                EXPECT_NE(nome.toUpper(), QStringLiteral("BRVLOG.DAT"));
                EXPECT_NE(nome.toUpper(), QStringLiteral("BRVPKEY.DAT"));
                EXPECT_FALSE(nome.startsWith(u'.')) << "no temporary is left";
                QFile::remove(FileArchivi(nome));
            }
            if (l.nomeDato)
                EXPECT_FALSE(dialoghi.errori.filter(QStringLiteral("File riservato all'Amministratore: ")).isEmpty())
                    << dialoghi.errori.join(u'\n').toStdString();
        }
    }
}

} // namespace
} // namespace bralvo
