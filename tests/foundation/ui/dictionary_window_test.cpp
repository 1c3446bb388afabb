// The window "Interprete" opened to personalise: its pages by the
// maintenance mode, the personalisation page saving through the dictionary
// grid's rows after the dictionary page moved them, the memo page, the
// second-dictionary page's switches, and the geometry kept between openings.
#include "widget_helpers.h"

#include "dictionary_lines.h"
#include "foundation/grid_edit.h"
#include "foundation/grid_ops.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/language_window.h"
#include "picture_checks.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <tuple>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// Each test gets its own home folder with a dictionary of three rows, Alfa, Beta and Gamma, and a
// language file holding 1. Many checks rely on this content: the row numbers, the single phrase
// containing "mm", and row 4 being the first free one.
class DictionaryWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first field is the Italian phrase and the sixth the custom one. In the dictionary
        // grid a field sits one column further right, because column 0 holds the row number:
        // Italian is column 1, English column 2, custom column 6. Gamma reads the same in Italian
        // and English, which the find test needs in order to get two hits in one row.
        home.writeBytes("Altri/Dizionario.dat",
                        encodeWindows1252(QStringList({RigaDizionario({"Alfa", "Alpha", "", "", "", ""}),
                                                       RigaDizionario({"Beta", "Beta", "", "", "", ""}),
                                                       RigaDizionario({"Gamma", "Gamma", "", "", "", ""})})
                                              .join("\r\n")
                                          + "\r\n"));
        home.writeBytes("Dati/Sys/Lingua.dat", "1\r\n");
        // These globals outlive a test, so they are set here and again in TearDown. The reload
        // flag goes up after the file is written, so that rows read for an earlier test are not
        // used in its place.
        ModoManutenzione = false;
        LinguaCorrente = -1;
        DizionarioDaRicaricare = true;
    }
    void TearDown() override
    {
        ModoManutenzione = false;
        LinguaCorrente = -1;
        DizionarioDaRicaricare = true;
    }
    QStringList righeDizionario() const { return readTextLines(home.path() + "Altri/Dizionario.dat"); }
    static QStringList schede(TFormInterprete& form)
    {
        // QTabWidget::count() also counts tabs that are merely hidden, so the list matches the
        // expected pages only if the others are not in the widget at all.
        auto* tabs = child<QTabWidget>(form, "PageControl1");
        QStringList r;
        for (int i = 0; i < tabs->count(); ++i)
            r << tabs->tabText(i);
        return r;
    }
    // Types a text into a cell the way the user does: the cell made current,
    // the text entered through the view's model.
    static void scrivi(GridView* vista, int colonna, int riga, const QString& testo)
    {
        // Column comes first and row second, the reverse of the order Qt uses for its model
        // indexes. Row 0 is the header, so the first phrase is on row 1.
        vista->grid().setCurrent(colonna, riga);
        vista->model()->setData(vista->indexForCell(colonna, riga), testo, Qt::EditRole);
    }

    // Declared before the home, so it is destroyed after it.
    ProgramStateGuard guard;
    TempHome home;
};

} // namespace

TEST_F(DictionaryWindow, PagesByTheMaintenanceMode)
{
    struct Case {
        bool personalizza, manutenzione;
        QStringList pagine;
    };
    // Maintenance mode adds pages only when personalising: with the first flag false there is just
    // "Lingua", even in maintenance.
    const Case cases[] = {
        {false, true, {"Lingua"}},
        {true, false, {"Personalizza", "Memo"}},
        {true, true, {"Dizionario", "Personalizza", "Memo", "Varie"}},
    };
    for (const Case& c : cases) {
        // Set before the form is built. The form is never shown here, so its pages must already be
        // settled when the constructor ends.
        ModoManutenzione = c.manutenzione;
        TFormInterprete form(c.personalizza);
        EXPECT_EQ(schede(form), c.pagine) << c.personalizza << c.manutenzione;
        EXPECT_EQ(child<QTabWidget>(form, "PageControl1")->currentIndex(), 0);
    }
}

// In Italian the right column is the custom one; a phrase typed there stays
// with its Italian phrase although the dictionary page deleted a row above
// it before the personalisation page saved.
TEST_F(DictionaryWindow, PersonalisationSavesThroughTheDictionaryRows)
{
    // In maintenance mode the pages are "Dizionario" at 0 and "Personalizza" at 1. The switch to
    // index 1 further down relies on this, since without maintenance index 1 would be "Memo".
    ModoManutenzione = true;
    ScriptedDialogs dialoghi;
    TFormInterprete form(true);
    auto* pers = child<GridView>(form, "StringGrid_Pers");
    EXPECT_EQ(pers->grid().cell(2, 0), "Personalizzata");
    scrivi(pers, 2, 3, "Gamma mia");

    auto* diz = child<GridView>(form, "StringGrid_Diz");
    // The delete button works on the current row, here row 1 with Alfa.
    diz->grid().setCurrent(1, 1);
    click(form, "Button_Cancella");
    // Gamma moves from row 3 to row 2 and is renumbered, taking along the phrase that was typed
    // but not yet saved. This is checked before the page changes, so the deletion itself must
    // update this grid.
    EXPECT_EQ(pers->grid().rowTexts(2), QStringList({"2", "Gamma", "Gamma mia"}));

    child<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    click(form, "Button_SalvaPers");
    EXPECT_EQ(righeDizionario(), QStringList({RigaDizionario({"Beta", "Beta", "", "", "", ""}),
                                              RigaDizionario({"Gamma", "Gamma", "", "", "", "Gamma mia"})}));

    // "Azzera" asks, then "Salva" keeps every Italian phrase.
    dialoghi.expectQuestion("Confermi l’azzeramento", 1);
    click(form, "Button_Azzera");
    // The file is compared only after this second save: the custom field is empty again, while
    // Beta and Gamma keep their other fields.
    click(form, "Button_SalvaPers");
    EXPECT_EQ(righeDizionario(), QStringList({RigaDizionario({"Beta", "Beta", "", "", "", ""}),
                                              RigaDizionario({"Gamma", "Gamma", "", "", "", ""})}));
    EXPECT_TRUE(dialoghi.allAnswered());
}

// Find asks for the phrase, find next reuses it and is enabled only while
// the last search found something; the row label follows.
TEST_F(DictionaryWindow, FindAndFindNextOnTheDictionaryPage)
{
    ModoManutenzione = true;
    TFormInterprete form(true);
    // Stands in for the input window: it fills in the text to look for and returns true, as if the
    // user had confirmed.
    FinestraLeggiStringa = [](rFinestraLeggiStringa& f) {
        f.Testo = "mm";
        return true;
    };
    auto* successivo = child<QToolButton>(form, "ToolButton_TrovaSucc");
    EXPECT_FALSE(successivo->isEnabled());
    click(form, "ToolButton_Trova");
    EXPECT_EQ(form.grigliaDizionario().row(), 3) << "Gamma";
    EXPECT_TRUE(successivo->isEnabled());
    EXPECT_TRUE(child<QLabel>(form, "Label_RigaDiz")->text().startsWith("Riga 3 / "));
    click(form, "ToolButton_TrovaSucc");
    // The search goes along the row before moving on: the first hit is column 1 of row 3, the next
    // is column 2 of the same row.
    EXPECT_EQ(form.grigliaDizionario().col(), 2) << "the English Gamma";
    click(form, "ToolButton_TrovaSucc");
    // The third search finds nothing, because it does not start again from the top. If it did, it
    // would reach column 1 of row 3 once more and the button would stay enabled.
    EXPECT_FALSE(successivo->isEnabled());
    // The replacement is global, so it is taken out again. The checks above are EXPECTs, which
    // carry on after a failure, so this line is reached even then.
    FinestraLeggiStringa = {};
}

// The personalisation page's buttons read in the current language, and in
// their own Italian texts for Italian and the custom language.
TEST_F(DictionaryWindow, PersonalisationCaptionsByLanguage)
{
    home.writeBytes("Altri/Dizionario.dat", "Salva|Save|Guardar||||\r\nAzzera|Clear|||||\r\n");
    // The language number is also the position of its field in the dictionary row: 2 takes "Save"
    // from "Salva|Save|Guardar", while 6 is the custom field, left empty in both rows, and the
    // buttons keep "Salva" and "Azzera".
    for (const auto& [lingua, salva, azzera] : {std::tuple{2, "Save", "Clear"}, {6, "Salva", "Azzera"}}) {
        // The file and the variable get the same number, so that they cannot disagree about the
        // language while the form is built.
        home.writeBytes("Dati/Sys/Lingua.dat", QByteArray::number(lingua) + "\r\n");
        LinguaCorrente = lingua;
        DizionarioDaRicaricare = true;
        TFormInterprete form(true);
        EXPECT_EQ(child<QPushButton>(form, "Button_SalvaPers")->text(), salva) << lingua;
        EXPECT_EQ(child<QPushButton>(form, "Button_Azzera")->text(), azzera) << lingua;
        EXPECT_EQ(form.grigliaPersonalizza().cell(2, 0), lingua == 2 ? "Inglese" : "Personalizzata");
    }
}

// Maintenance mode is off, so there is no "Dizionario" page, yet import and export still work on
// the dictionary grid behind it.
TEST_F(DictionaryWindow, MemoPageImportsARangeAndExportsTheTranslations)
{
    TFormInterprete form(true);
    auto* da = child<QSpinBox>(form, "SpinEdit_Da");
    auto* a = child<QSpinBox>(form, "SpinEdit_A");
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox_Testo1")->title(), " Testo 1 (0) ");
    // Both ends belong to the range: 2 to 3 gives two lines, Beta and Gamma.
    da->setValue(2);
    a->setValue(3);
    click(form, "Button_Importa");
    EXPECT_EQ(child<QPlainTextEdit>(form, "Memo_Testo1")->toPlainText(), "Beta\nGamma");
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox_Testo1")->title(), " Testo 1 (2) ");
    // Line by line the text goes to the rows from "da" onwards: "B mia" to row 2 and "G mia" to
    // row 3. "oltre" would fall on row 4, past the end of the range, and is dropped. The title
    // still counts three lines, since it tells the length of the text and not how much was
    // exported.
    child<QPlainTextEdit>(form, "Memo_Testo2")->setPlainText("B mia\nG mia\noltre");
    click(form, "Button_Esporta");
    EXPECT_EQ(form.grigliaDizionario().cell(6, 2), "B mia");
    EXPECT_EQ(form.grigliaDizionario().cell(6, 3), "G mia");
    EXPECT_EQ(form.grigliaDizionario().cell(6, 4), "") << "not beyond \"a\"";
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox_Testo2")->title(), " Testo 2 (3) ");

    click(form, "ToolButton_Successivo");
    // The range moves by its own length, 2 to 3 becoming 4 to 5, although the dictionary file has
    // only three rows.
    EXPECT_EQ(std::pair(da->value(), a->value()), std::pair(4, 5));
    click(form, "ToolButton_Precedente");
    click(form, "ToolButton_Precedente");
    // Going back twice from 4 to 5 gives 2 to 3 and then 0 to 1. Only the start is raised to 1, so
    // the range shrinks to a single row.
    EXPECT_EQ(std::pair(da->value(), a->value()), std::pair(1, 1)) << "cut at row 1";
}

// "Incolla T2" takes the clipboard's lines; with none there the text stays
// for the export.
TEST_F(DictionaryWindow, PasteIntoText2KeepsTheTextWhenTheClipboardHasNone)
{
    // Kept so that the real clipboard reader can be put back at the end, as the replacements below
    // are global.
    const auto appunti = LeggiAppunti;
    TFormInterprete form(true);
    auto* testo2 = child<QPlainTextEdit>(form, "Memo_Testo2");
    testo2->setPlainText("B mia\nG mia");
    // A lone line break counts as no text too, although the string is not empty.
    for (const char* vuoto : {"", "\r\n"}) {
        LeggiAppunti = [vuoto] { return QString::fromLatin1(vuoto); };
        click(form, "Button_IncollaT2");
        EXPECT_EQ(testo2->toPlainText(), "B mia\nG mia") << vuoto;
    }
    LeggiAppunti = [] { return QStringLiteral("uno\r\ndue\r\ntre"); };
    click(form, "Button_IncollaT2");
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox_Testo2")->title(), " Testo 2 (3) ");
    LeggiAppunti = appunti;
}

TEST_F(DictionaryWindow, SecondDictionaryPage)
{
    ModoManutenzione = true;
    // Delta is new and Alfa is already in the first dictionary, so two rows are read but only one
    // is merged.
    home.writeBytes("Altri/Dizionario2.dat", "Delta|D|\r\nAlfa|A2|\r\n");
    ScriptedDialogs dialoghi;
    TFormInterprete form(true);
    EXPECT_FALSE(child<QPushButton>(form, "Button_Merge12")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(form, "Button_Copy21")->isEnabled());
    child<QCheckBox>(form, "CheckBox_Abilita")->setChecked(true);
    EXPECT_TRUE(child<QPushButton>(form, "Button_Merge12")->isEnabled());

    // Both answers are queued before the clicks that bring up the messages, in the order in which
    // they will appear.
    dialoghi.expectMessage("Lette 2 righe").expectMessage("Merge di 1 righe");
    click(form, "Button_LeggiDiz2");
    EXPECT_EQ(child<QLabel>(form, "Label_Lette")->text(), "2");
    click(form, "Button_Merge21");
    // The merged row lands after the three existing ones, on row 4. mid(1, 2) skips the row number
    // and compares the Italian and English columns.
    EXPECT_EQ(form.grigliaDizionario().rowTexts(4).mid(1, 2), QStringList({"Delta", "D"}));
    EXPECT_EQ(child<QLabel>(form, "Label_Unite")->text(), "1");
    child<QSpinBox>(form, "SpinEdit_Riga")->setValue(4);
    EXPECT_EQ(child<QLineEdit>(form, "Edit_Riga")->text(), "Delta");
    EXPECT_TRUE(dialoghi.allAnswered());
}

// The personalising window opens usable before any size is stored, keeps
// the size it was closed with, and the language page keeps its own size.
TEST_F(DictionaryWindow, GeometryIsStoredWhenPersonalising)
{
    const auto apri = [](bool personalizza, QSize nuova) {
        QSize aperta;
        // Registered before ScegliLingua, which returns only once the window has closed. That is
        // also why the callback may write to the local size by reference.
        whenOpen<TFormInterprete>([&aperta, nuova](TFormInterprete& form) {
            aperta = form.size();
            // A default QSize is invalid and means that the window is left at the size it opened
            // with.
            if (nuova.isValid())
                form.resize(nuova);
            // The window is dismissed, not confirmed, and its size must be kept all the same.
            form.reject();
        });
        ScegliLingua(personalizza);
        return aperta;
    };
    const QSize prima = apri(true, QSize(780, 560));
    EXPECT_GE(prima.width(), TFormInterprete::kWidth);
    EXPECT_GE(prima.height(), TFormInterprete::kHeight);
    EXPECT_LE(prima.width(), 1366);
    EXPECT_LE(prima.height(), 740);
    EXPECT_EQ(apri(true, QSize()), QSize(780, 560));
    EXPECT_EQ(apri(false, QSize()), QSize(TFormInterprete::kWidth, TFormInterprete::kHeight));
}

// Each page in maintenance mode, saved for a look.
TEST_F(DictionaryWindow, PicturesOfThePages)
{
    ModoManutenzione = true;
    TFormInterprete form(true);
    form.resize(TFormInterprete::kWidthPersonalizza, TFormInterprete::kHeightPersonalizza);
    form.show();
    auto* tabs = child<QTabWidget>(form, "PageControl1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Lets the newly selected page finish its layout before it is grabbed.
        QApplication::processEvents();
        const QImage immagine = form.grab().toImage();
        EXPECT_FALSE(immagine.isNull());
        SalvaPerVedere(immagine, QStringLiteral("interprete_%1.png").arg(tabs->tabText(i)));
    }
    EXPECT_TRUE(buttonsWithoutPicture(form).isEmpty()) << buttonsWithoutPicture(form).join(", ").toStdString();
    form.close();
}
