// Tabular and template prints of a quotation.
#include "materials/ui/quotation_print.h"

#include "documents/document_data.h"
#include "documents/starter_documents.h"
#include "documents/starter_files.h"
#include "documents/template_renderer.h"
#include "documents/ui/document_preview_window.h"
#include "documents/ui/template_editor_window.h"
#include "foundation/file_choice.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "materials/cost_session.h"
#include "materials/quotation_grids.h"
#include "reports/print/ui/print_printer.h"

namespace bralvo {

// Turns the state of the quotation form into prints by two routes. The tabular route sends a grid
// of the form, with a title and column sets, straight to the grid printer; the quotation grid also
// gets end notes summing up the charged options. The template route copies the form into the
// shared DatiDocumento, then has the renderer fill the named template. StampaPreventivo is the
// core of that route, and the preview and PDF functions wrap it, setting shared state such as
// LineeSpesseAnteprima or DocumentoCreato before the call because the renderer takes no such
// arguments.
QString NoteFinaliPreventivo(const rModuloPreventivo& m)
{
    if (!m.StampaParametri)
        return {};
    // Options hidden in the form keep their stored values, so several terms below need both their
    // own flag and their visibility before they are printed.
    const rVisibilitaPreventivo vis = VisibilitaPreventivo(m);
    QStringList righe{QString(), u'-' + DFT(QStringLiteral("Parametri")) + u'-'};
    if (m.Materiale) {
        // The order of the tests decides when several flags are set. With the waste group hidden
        // the whole item wins at once; with it visible, "nessuno" and "tutto" come first, then the
        // whole item, and the percentage is what remains.
        QString sfrido;
        // The whole stock item hides the waste group: its choice, kept for
        // later, is not what is charged.
        if (m.InteroPannello && !vis.GruppoSfrido)
            sfrido = ArticoloIntero();
        else if (m.SfridoNessuno)
            sfrido = DFT(QStringLiteral("nessuno"));
        else if (m.SfridoTutto)
            sfrido = DFT(QStringLiteral("tutto"));
        else if (m.InteroPannello)
            sfrido = ArticoloIntero();
        else
            sfrido = DFT(QStringLiteral("pari al")) + u' ' + m.PercentualeSfrido + u'%';
        righe << DFT(QStringLiteral("Costo del Materiale")) + QStringLiteral(" (") + DFT(QStringLiteral("sfrido"))
                     + QStringLiteral(": ") + sfrido + u')';
    }
    if (m.Taglio) {
        QString taglio = DFT(QStringLiteral("Costo del Taglio"));
        if (m.TaglioMetro && vis.TaglioMetro) {
            taglio += u' ' + DFT(QStringLiteral("parte a")) + SuffissoUnita() + u' ' + m.TaglioMetroValore;
            if (AreaTaglioEffettiva(m))
                taglio += u' ' + DFT(QStringLiteral("+ area del taglio"));
        }
        if (m.TaglioFisso && vis.TaglioFisso)
            taglio += u' ' + DFT(QStringLiteral("parte fissa")) + u' ' + m.TaglioFissoValore;
        righe << taglio;
    }
    if (m.Bordatura && vis.Bordatura)
        righe << DFT(QStringLiteral("Costo della Bordatura")) + QStringLiteral(": ") + DFT(QStringLiteral("costo al"))
                     + u' ' + ParolaLunghezza() + u' ' + m.BordaturaValore;
    if (m.Ricarico)
        righe << DFT(QStringLiteral("Ricarico")) + u' ' + m.Ricarico1 + QStringLiteral("% ") + m.Ricarico2 + u'%';
    if (m.Minimo)
        righe << DFT(QStringLiteral("Minimo fatturabile")) + u' ' + m.MinimoValore;
    if (m.Iva)
        righe << DFT(QStringLiteral("Aliquota IVA")) + u' ' + m.IvaValore + u'%';
    QString note;
    // Every line is closed by "|", including the empty first one. With only the markup charged at
    // 10 and 5, the untranslated result is "|-Parametri-|Ricarico 10% 5%|".
    for (const QString& r : righe)
        note += r + u'|';
    return note;
}

void StampaTabellarePreventivo(const rModuloPreventivo& m, const QString& titolo, const QString& filePiano)
{
    const rColonnePreventivo& c = ColPrev;
    QString commessa = TitoloCommessa();
    if (commessa.trimmed().isEmpty()) {
        // A job not yet saved has no file: its name stands for it, and with
        // neither there is no job to name.
        QString nome = NomeFileMostrato(filePiano);
        if (Vuoto(nome))
            nome = TitoloOFile();
        if (!Vuoto(nome))
            commessa = DFT(QStringLiteral("Commessa")) + QStringLiteral(": ") + nome;
    }
    // Columns 3 and 4 are fixed, while the others come from ColPrev, where a negative index is
    // skipped so that it never enters the set.
    InsiemeColonne destra{3, 4};
    for (int col : {c.Dim2, c.PrezzoU, c.Importo, c.LxHU, c.LxHT, c.QtaU, c.QtaT, c.PrezzoPFu, c.PrezzoPF,
                    c.PrezzoMPu, c.PrezzoMP, c.Fattore, c.PUMP, c.PUL, c.ImpMP, c.ImpL})
        if (col >= 0)
            destra << col;
    StampaGrigliaModo(m.GrigliaPezzi, commessa.isEmpty() ? titolo : titolo + u' ' + commessa, NoteFinaliPreventivo(m), {1}, destra,
                      {2, c.Iva, c.Sc, c.UM, c.UM2, c.Dimensione}, true, c.Rif, 2, Ultimo.ColonneSlot2Barre,
                      Ultimo.ColonneSlot2Pannelli);
}

void StampaTabellareMateriali(const rModuloPreventivo& m)
{
    const QString titolo = u' ' + ParoleArticolo.PluraleTradotto
        + ArticoloPlurale(DFT(QStringLiteral(" Utilizzati ")), QStringLiteral(" Utilizzate "));
    StampaGrigliaModo(m.GrigliaMateriali, titolo, QString(), {0, 1, 7}, {3, 4, 6, 8}, {2, 5, 7}, false, 2, 10,
                      Ultimo.ColonneSlot10Barre, Ultimo.ColonneSlot10Pannelli);
}

namespace {

QString NomeModello(const rModuloPreventivo& m)
{
    // The print, the starter check and the template editor all take the name from here, so a blank
    // or padded name leads each of them to the same template.
    return m.Modulo.trimmed().isEmpty() ? NomeModelloIniziale() : m.Modulo.trimmed();
}

} // namespace

bool StampaPreventivo(const rModuloPreventivo& m, bool anteprima, bool pdf)
{
    // The dialog is asked only for paper output. A cancel returns before DatiDocumento is touched,
    // so the values of the previous document stay in place.
    if (!anteprima && !pdf) {
        QPrinter& stampante = StampanteProgramma();
        if (!ChiediStampa(stampante))
            return false;
        // The renderer prints on the program's printer as the dialog left it.
        static DocumentoStampante documento(stampante);
        // The renderer receives a pointer, so the object is static and outlives this call. It is
        // built at the first confirmed print and reused by later ones.
        ImpostaStampanteDocumento(&documento);
    }
    // DatiDocumento is shared by the whole program and must be filled completely before
    // StampaDocumento runs; a field forgotten here would print the value of an earlier document.
    // Totals are copied from the form, not calculated again.
    rDatiDocumento& d = DatiDocumento;
    d.NomeCliente = m.Nome;
    d.IndirizzoCliente = m.Indirizzo;
    d.CittaCliente = m.Citta;
    d.Annotazione1 = m.Note1;
    d.Annotazione2 = m.Note2;
    d.Annotazione3 = m.Note3;
    d.RiferimentoDocumento = m.Riferimento;
    d.PezziTotali = m.NumeroPezzi;
    d.TotaleImponibile = m.Imponibile;
    d.TotaleImposta = m.Imposta;
    d.TotalePreventivo = m.Totale;
    d.AliquotaIva = m.IvaValore;
    d.ScontoPercento = m.ScontoPercento;
    d.ImportoSconto = m.ScontoImporto;
    d.NettoDaPagare = m.Netto;
    d.CostoBordatura = m.BordaturaValore;
    d.CostoTaglioUnitario = m.TaglioMetroValore;
    d.CostoTaglioFisso = m.TaglioFissoValore;
    d.PesoDocumento = m.Peso;
    d.VolumeDocumento = m.Volume;
    d.SuperficieDocumento = m.Superficie;
    d.DataDocumento = double(m.Data);
    d.UnitaDocumento = m.UnitaComune;
    CopiaDettaglioDocumento(m.GrigliaPezzi);
    // A program folder that never had the starter template (a new one, or
    // a moved archive folder) gets it before the print goes through it.
    if (NomeModello(m).compare(NomeModelloIniziale(), Qt::CaseInsensitive) == 0)
        ScriviModelloIniziale();
    return StampaDocumento(NomeModello(m) + u'.' + EstModelloStampa(), anteprima, pdf, true);
}

void AnteprimaPreventivo(const rModuloPreventivo& m)
{
    // The template list thickens the lines of its small previews; this one
    // is full size.
    LineeSpesseAnteprima = false;
    // On failure the function leaves before the preview opens, so no window appears for a document
    // that was not rendered.
    if (!StampaPreventivo(m, true, false))
        return;
    UltimaImmagineDocumento = QStringLiteral("Preventivo AntSt");
    AnteprimaDocumento(true, TitoloAnteprimaDocumento(), ScalaXDocumento, ScalaYDocumento, 0, 0,
                       double(OffsetDocumento));
    // The choice is read after the preview call, since the user makes it there. The current point
    // of the preview is handed on to the editor along with the template name.
    if (ModificaModuloScelta)
        ModificaModelloStampa(NomeModello(m), EstModelloStampa(), double(PuntoXDocumento), double(PuntoYDocumento));
}

bool StampaPreventivoPdf(const rModuloPreventivo& m)
{
    QString file;
    // Without a file name nothing has been changed yet, so there is nothing to undo.
    if (!NomePdf(NomePdfPreventivo(NomeFileCommessa(), m.Nome), file))
        return false;
    // StampaPreventivo has no parameter for the target file and works with DocumentoCreato, which
    // must be set before the call. If rendering fails the old value returns, so the variable never
    // keeps naming a PDF that was not completed.
    const QString prima = DocumentoCreato;
    DocumentoCreato = file;
    if (!StampaPreventivo(m, false, true)) {
        DocumentoCreato = prima;
        return false;
    }
    ChiediVisualizza(QString());
    return true;
}

} // namespace bralvo
