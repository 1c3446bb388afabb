// The label print run (see label_run.h).
#include "documents/label_run.h"

#include "documents/label_data.h"
#include "documents/label_parameters.h"

#include "reports/print_document.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/translation.h"

#include <cmath>
#include <exception>

namespace bralvo {

namespace {

// Both factors are widened to 64 bits before the product is taken. A zero column or row count
// gives 0, which ContaEtichette tests before dividing.
int64_t EtichettePerFoglio()
{
    return int64_t(ParametriEtichette.NumeroColonne) * int64_t(ParametriEtichette.RighePerPagina);
}

// The caption font of the label window: what a text with no font of its own
// would be drawn with.
void FontIniziale(DestinazioneDisegno& d)
{
    rFont f;
    f.Nome = QStringLiteral("Arial");
    f.Punti = 8;
    d.Font(f);
    d.Pennello(0xFFFFFF, StilePennello::Vuoto);
}

} // namespace

// A null documento means preview. The caller has already prepared the first page or bitmap and its
// starting font, so the loop asks the document only for the pages after the first.
void StampaFogliEtichette(DisegnoEtichette& disegno, DocumentoStampa* documento, const rOpzioniEtichette& o)
{
    const bool anteprima = documento == nullptr;
    // Labels already used push the first position along: with 5 used, the first label lands at
    // position 6. A count that fills the sheet sends it to a new page, or ends the preview with no
    // label drawn.
    int64_t sulFoglio = o.PrimoFoglioUsato && o.EtichetteUsate > 0 ? o.EtichetteUsate : 0;
    disegno.Scala();
    // FontIniziale sets the font directly on the target, behind the renderer's cache, so the cache
    // has to be dropped before any text is drawn.
    disegno.DimenticaFont();
    disegno.Cornice();
    // Grouping comes before the rows are walked, and the flag keeps a table already grouped by
    // NumeroEtichette from being grouped again.
    if (o.SaltaDuplicati && o.CopiePerPezzi && !DatiEtichette.Raggruppata)
        RaggruppaMisureUguali();
    bool fineFoglio = false;
    int64_t fogliDallaPausa = 0;
    const StringGrid& g = DatiEtichette.Tabella;
    // Row 0 is not a data row; NumeroEtichette leaves it out of its count too.
    for (int r = 1; r < g.rowCount() && !fineFoglio; ++r) {
        int64_t n = o.CopieEsatte;
        if (o.CopiePerPezzi) {
            bool errore = false;
            n = TestoInt64Err(g.cell(ColonnaPezziEtichette, r).trimmed(), errore);
            // A quantity that cannot be read as a number prints no label for its row.
            if (errore)
                n = 0;
            // A quantity of 7 becomes one label; zero or a negative one still gives none.
            if (o.SaltaDuplicati)
                n = n > 0 ? 1 : 0;
        }
        disegno.setCopieRiga(n);
        // Both loops stop once the preview sheet is full: a huge quantity
        // would otherwise be counted out label by label.
        for (int64_t j = 1; j <= n && !fineFoglio; ++j) {
            if (sulFoglio < EtichettePerFoglio()) {
                ++sulFoglio;
            } else {
                if (anteprima) {
                    fineFoglio = true;
                } else {
                    // The order matters: Pagina() is asked for after the new page exists, and the
                    // renderer is moved to it before anything is drawn. Scala is not repeated, so
                    // the first page's scale holds for the whole run.
                    documento->NuovaPagina();
                    disegno.CambiaDestinazione(*documento->Pagina());
                    disegno.DimenticaFont();
                    FontIniziale(*documento->Pagina());
                    ++fogliDallaPausa;
                    // Only sheets opened by this loop count. With FogliPausa at 10, the first
                    // message appears when the 11th sheet has been opened and is still empty.
                    if (o.Pausa && fogliDallaPausa >= o.FogliPausa) {
                        AvvisoTradotto(QStringLiteral("Pausa inserimento fogli"));
                        fogliDallaPausa = 0;
                    }
                    if (o.AncheInStampa && (o.TaglioEtichette || o.DimensioneUtile))
                        disegno.Cornice();
                }
                sulFoglio = 1;
            }
            if (!fineFoglio) {
                disegno.Posizione(sulFoglio);
                disegno.Etichetta(r, int(j));
            }
        }
    }
}

bool AnteprimaEtichette(DestinazioneDisegno& anteprima, const rOpzioniEtichette& opzioni, int64_t larghezzaSchermo)
{
    const auto [larghezza, altezza] = DimensioneBitmapEtichette(larghezzaSchermo);
    // The size test comes first, so NuovaBitmap is never called with a zero or negative side.
    if (larghezza <= 0 || altezza <= 0 || !anteprima.NuovaBitmap(larghezza, altezza)) {
        MostraErrore3(QStringLiteral("Il disegno è troppo grande per la memoria disponibile"),
                      QStringLiteral(" (%1 x %2) ").arg(larghezza).arg(altezza),
                      QStringLiteral("Controllare le dimensioni della pagina"));
        return false;
    }
    FontIniziale(anteprima);
    DisegnoEtichette disegno(anteprima, opzioni);
    StampaFogliEtichette(disegno, nullptr, opzioni);
    anteprima.Termina();
    return true;
}

bool StampaEtichetteSu(DocumentoStampa& documento, const rOpzioniEtichette& opzioni)
{
    try {
        documento.Apri(QStringLiteral("Stampa Etichetta"));
        DestinazioneDisegno* pagina = documento.Pagina();
        // A missing page takes the same way out as a failed print: the catch below aborts the
        // document and shows the message.
        if (!pagina)
            throw std::runtime_error("no page");
        FontIniziale(*pagina);
        DisegnoEtichette disegno(*pagina, opzioni);
        StampaFogliEtichette(disegno, &documento, opzioni);
        documento.Chiudi();
        return true;
    } catch (const std::exception&) {
        // A partial print must not pass for a good one.
        documento.Interrompi();
        MostraErrore(QStringLiteral("Errore durante la stampa 2"));
        return false;
    }
}

// Not a pure count: it refreshes the piece totals and may group the data table.
int64_t NumeroEtichette(const rOpzioniEtichette& o)
{
    ContaPezziEtichette();
    // With 3 copies and 41 table rows, 40 of them data, this gives 120.
    if (!o.CopiePerPezzi)
        return int64_t(o.CopieEsatte) * (DatiEtichette.Tabella.rowCount() - 1);
    if (o.SaltaDuplicati) {
        if (!DatiEtichette.Raggruppata)
            RaggruppaMisureUguali();
        return DatiEtichette.PezziDistinti;
    }
    return DatiEtichette.PezziTotali;
}

QString ContaEtichette(const rOpzioniEtichette& o)
{
    const int64_t perFoglio = EtichettePerFoglio();
    const int64_t etichette = NumeroEtichette(o);
    // Rounds up to whole sheets: at 24 a sheet, 25 labels give about 1.54 and become 2, while 24
    // give 1.499 and stay 1. Adding 0.5 would put a full sheet exactly on the half.
    const int64_t fogli = perFoglio == 0 ? 0 : ArrotondaPari(double(etichette) / double(perFoglio) + 0.499);
    if (perFoglio > 1)
        return DFT(QStringLiteral("Pagine ")) + QString::number(fogli) + QStringLiteral("    (")
            + DFT(QStringLiteral("Etichette = ")) + QString::number(etichette) + QStringLiteral("  /  ")
            + DFT(QStringLiteral("Etic. x pag.= ")) + QString::number(perFoglio) + QLatin1Char(')');
    return DFT(QStringLiteral("Etichette ")) + QString::number(etichette);
}

bool EtichettaConContenuto(const rParametriEtichette& p)
{
    const auto testo = [](const RecParEtc2& r) { return !r.DisParamOk && r.Lung1 >= 1 && r.y1 >= 1; };
    const auto codice = [&p](const RecParEtc2& r) {
        // A code without a usable module of its own still counts when the general ModuloNominale
        // is set.
        return !r.DisCodBarOk && r.hCodBar > 0 && (r.sCodBar > 0.01 || p.ModuloNominale > 0);
    };
    if (p.StampaCodiceBarre && p.CodiceAltezza > 0 && p.ModuloNominale > 0)
        return true;
    for (const RecImmagineEtichetta& im : p.ImmaginiEtichetta)
        if (im.Inserire)
            return true;
    for (const RecParEtc2& r : p.CampiEtichetta)
        if (testo(r) || codice(r))
            return true;
    // Constants share their index with TestiCostanti. Unlike a field, a constant with a blank text
    // or no length counts for nothing, even if its barcode is enabled.
    for (int k = 0; k < NumeroCampiEtichetta; ++k) {
        const RecParEtc2& r = p.CostantiEtichetta[size_t(k)];
        if (r.Lung1 > 0 && !p.TestiCostanti[size_t(k)].trimmed().isEmpty() && (testo(r) || codice(r)))
            return true;
    }
    return false;
}

bool EtichetteDaStampare(const rOpzioniEtichette& opzioni)
{
    // The count is tested first, so an empty run shows only this message.
    if (NumeroEtichette(opzioni) <= 0) {
        AvvisoTradotto(QStringLiteral("Nessuna etichetta da stampare"));
        return false;
    }
    if (!EtichettaConContenuto(ParametriEtichette)) {
        AvvisoTradotto(QStringLiteral("Nessun campo, costante, immagine o codice a barre da stampare sulle etichette"));
        return false;
    }
    return true;
}

} // namespace bralvo
