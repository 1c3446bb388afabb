// The print run of cutting plans and the PDF commands (see print_run.h).
#include "reports/print/print_run.h"

#include "reports/plan_primitives.h"
#include "reports/plan_renderer.h"

#include "cutting/plan_queries.h"

#include "foundation/dates.h"
#include "foundation/file_choice.h"
#include "foundation/folders.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace bralvo {

namespace {

const QString DuranteLaStampa = QStringLiteral("Durante la stampa 1");

// Stands for the document's current page as the drawing layer's target and
// notes whether a call on the page failed, so that the run knows the error
// box was already shown by the render's guard.
class PaginaSorvegliata final : public DestinazioneDisegno {
public:
    explicit PaginaSorvegliata(DocumentoStampa& documento) : m_documento(documento) {}

    bool guasto = false;

    TipoDestinazione Tipo() const override { return m_documento.Tipo(); }
    int64_t Larghezza() const override
    {
        DestinazioneDisegno* p = m_documento.Pagina();
        return p ? p->Larghezza() : 0;
    }
    int64_t Altezza() const override
    {
        DestinazioneDisegno* p = m_documento.Pagina();
        return p ? p->Altezza() : 0;
    }
    void Penna(int64_t colore, int64_t spessore) override { Su([&](auto& p) { p.Penna(colore, spessore); }); }
    void Pennello(int64_t colore, StilePennello stile) override { Su([&](auto& p) { p.Pennello(colore, stile); }); }
    void Font(const rFont& font) override { Su([&](auto& p) { p.Font(font); }); }
    void Linea(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override
    {
        Su([&](auto& p) { p.Linea(x1, y1, x2, y2); });
    }
    void Rettangolo(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override
    {
        Su([&](auto& p) { p.Rettangolo(x1, y1, x2, y2); });
    }
    void Poligono(const std::vector<QPoint>& punti) override { Su([&](auto& p) { p.Poligono(punti); }); }
    void RettangoloArrotondato(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t diametro) override
    {
        Su([&](auto& p) { p.RettangoloArrotondato(x1, y1, x2, y2, diametro); });
    }
    void Ellisse(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override
    {
        Su([&](auto& p) { p.Ellisse(x1, y1, x2, y2); });
    }
    void Testo(int64_t x, int64_t y, const QString& testo, const QRect& ritaglio) override
    {
        Su([&](auto& p) { p.Testo(x, y, testo, ritaglio); });
    }
    int64_t LarghezzaTesto(const QString& testo) override
    {
        int64_t r = 0;
        Su([&](auto& p) { r = p.LarghezzaTesto(testo); });
        return r;
    }
    int64_t AltezzaTesto(const QString& testo) override
    {
        int64_t r = 0;
        Su([&](auto& p) { r = p.AltezzaTesto(testo); });
        return r;
    }
    void Immagine(const QImage& immagine, int64_t x, int64_t y, int64_t larghezza, int64_t altezza) override
    {
        Su([&](auto& p) { p.Immagine(immagine, x, y, larghezza, altezza); });
    }

private:
    template <typename F>
    void Su(F&& f)
    {
        DestinazioneDisegno* p = m_documento.Pagina();
        if (!p)
            return;
        try {
            f(*p);
        } catch (...) {
            guasto = true;
            throw;
        }
    }

    DocumentoStampa& m_documento;
};

} // namespace

// ---- The run ----

bool StampaPiani(DocumentoStampa& documento, const std::vector<rPianoInStampa>& piani,
                 const OpzioniDisegno& opzioni, int64_t filtroMateriale, int64_t larghezzaArea, int64_t altezzaArea)
{
    // Plans whose stock item is not found are not drawn; the first and the
    // last drawing are those of the plans that are. (The stock record is
    // looked up again right before each drawing: it takes the plan number,
    // and several plans may share it.)
    std::vector<rPianoInStampa> voci;
    for (const rPianoInStampa& p : piani) {
        Nodo disponibile = NessunNodo;
        if (CercaPanDisp(ListePiano, p.Piano, disponibile))
            voci.push_back(p);
    }
    if (voci.empty())
        return false;

    const TipoDestinazione tipo = documento.Tipo();
    const bool pdf = tipo == TipoDestinazione::Pdf;
    PaginaSorvegliata pagina(documento);
    ImpostaDestinazione(tipo, &pagina);
    IniziaPagine(&documento, filtroMateriale);
    // A run is a new document: nothing of an earlier run's sheets counts.
    NumeroPagina = OffsetPagina = MargineSuperiore = ContatorePiani = ContaPianiPagina = 0;
    PdfInterrotto = false;
    bool riuscita = true;
    for (size_t i = 0; i < voci.size() && riuscita; ++i) {
        InizioDocumento = i == 0;
        UltimoPiano = i + 1 == voci.size();
        AnteprimaAttiva = false;
        StampanteAttiva = !pdf;
        if (InizioDocumento) {
            try {
                ApriDocumentoPiani();
            } catch (const std::exception&) {
                MostraErrore(DuranteLaStampa);
                riuscita = false;
                break;
            }
        }
        PreparaPaginaPiano();
        pagina.guasto = false;
        const rPianoInStampa& p = voci[i];
        Nodo disponibile = NessunNodo;
        CercaPanDisp(ListePiano, p.Piano, disponibile);
        StampaPianoTaglio(p.Titolo, disponibile, false, larghezzaArea, altezzaArea, pdf, opzioni, p.Conteggio);
        if (!PaginaPianoCompletata()) {
            // A failure on the page or in the page flow came through the
            // render's guard, which showed the error box; a plan the render
            // refused to draw did not.
            if (!pagina.guasto && !PaginaPianoIniziata())
                MostraErrore(DuranteLaStampa);
            riuscita = false;
        }
    }
    if (!riuscita) {
        documento.Interrompi();
        if (pdf)
            PdfInterrotto = true;
    }
    RipristinaOrientamento();
    FinePagine();
    ImpostaDestinazione(tipo, nullptr);
    InizioDocumento = UltimoPiano = false;
    return riuscita;
}

bool CreaPdfPiani(const QString& file, const std::vector<rPianoInStampa>& piani, const OpzioniDisegno& opzioni,
                  int64_t filtroMateriale, int64_t larghezzaArea, int64_t altezzaArea)
{
    DocumentoPdf documento(file);
    if (!StampaPiani(documento, piani, opzioni, filtroMateriale, larghezzaArea, altezzaArea)) {
        if (!piani.empty())
            MostraErroreTesto(QStringLiteral("Il documento PDF non è stato creato: "), file);
        return false;
    }
    if (!documento.Salva()) {
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file "), file);
        return false;
    }
    return true;
}

// ---- Commands ----

std::vector<rPianoInStampa> PianiDaStampareTutti(const rSorgentePiani& sorgente, bool conFiltro, int64_t& filtro)
{
    filtro = conFiltro && sorgente.MaterialeScelto > 0 ? sorgente.MaterialeScelto : 0;
    if (!sorgente.TuttiIPiani)
        return {};
    return sorgente.TuttiIPiani(RaggruppaPianiUguali, filtro);
}

std::vector<rPianoInStampa> PianoCorrenteDaStampare(const rSorgentePiani& sorgente)
{
    if (sorgente.PianoCorrente <= 0)
        return {};
    return {rPianoInStampa{sorgente.PianoCorrente, sorgente.TitoloCorrente, 0}};
}

QString NomePdfProposto(const rSorgentePiani& sorgente, bool tutti)
{
    QString nome = NomeSenzaEstensione(sorgente.NomeCommessa);
    if (!tutti) {
        QString posizione = sorgente.TitoloCorrente;
        nome += u' ' + posizione.replace(u'/', u'-');
    }
    return nome;
}

QString FilePdfAutomatico(const rSorgentePiani& sorgente)
{
    QString nome = NomePdfProposto(sorgente, true);
    if (!DirLavoro.NomePdfAutomatico.trimmed().isEmpty())
        nome = NomeSenzaEstensione(DirLavoro.NomePdfAutomatico.trimmed());
    if (nome.trimmed().isEmpty())
        nome = QStringLiteral("PT");
    if (DirLavoro.DataOraNomePdf)
        nome += TimbroDataOra(QStringLiteral("_"));
    return UnisciCartella(CartellaODati(Cartelle.Pdf), nome + QStringLiteral(".pdf"));
}

std::function<rSorgentePiani()> SorgentePianiFinestra;
BRALVO_ELENCA_COLLEGAMENTO(SorgentePianiFinestra);

void CreaPdfAutomatico()
{
    if (DirLavoro.PdfAutomatico && SorgentePianiFinestra)
        AvviaCreaPdf(true, false, true, SorgentePianiFinestra());
}

bool AvviaCreaPdf(bool tutti, bool conFiltro, bool automatico, const rSorgentePiani& sorgente)
{
    if (tutti)
        OpzioniDisegnoStampa();
    else
        OpzioniDisegnoVideo();
    NumeroPagina = OffsetPagina = MargineSuperiore = ContatorePiani = ContaPianiPagina = 0;
    const bool riepilogo = RiepilogoPezzi;
    if (!tutti || sorgente.NumeroPiani < 2)
        RiepilogoPezzi = false;

    bool creato = false;
    QString file;
    // The PDF folder is made when it is missing: the name dialog opens in
    // it and the automatic PDF is written there. When it cannot be made the
    // folder's error is the one shown; the dialog may still pick another.
    const QString cartellaPdf = CartellaODati(Cartelle.Pdf);
    const bool cartella = Vuoto(cartellaPdf) || CreaCartella(cartellaPdf);
    if (automatico && tutti && DirLavoro.PdfAutomatico) {
        if (cartella)
            file = FilePdfAutomatico(sorgente);
    } else {
        NomePdf(NomePdfProposto(sorgente, tutti), file);
    }
    if (!file.isEmpty()) {
        int64_t filtro = 0;
        const std::vector<rPianoInStampa> piani =
            tutti ? PianiDaStampareTutti(sorgente, conFiltro, filtro) : PianoCorrenteDaStampare(sorgente);
        creato = CreaPdfPiani(file, piani, sorgente.Opzioni, filtro, sorgente.LarghezzaArea, sorgente.AltezzaArea);
    }

    RiepilogoPezzi = riepilogo;
    NumeroPagina = OffsetPagina = MargineSuperiore = ContatorePiani = ContaPianiPagina = 0;
    if (creato) {
        DocumentoCreato = file;
        if (!automatico)
            ChiediVisualizza(QString());
    }
    OpzioniDisegnoVideo();
    return creato;
}

} // namespace bralvo
