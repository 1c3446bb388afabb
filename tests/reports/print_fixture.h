// Fixtures of the print run: a small job of distinct plans, a document whose
// pages are recording targets, and a document that fails on a given plan.
#pragma once

#include "recording_target.h"

#include "plan_pages.h"
#include "plan_primitives.h"
#include "plan_view_inputs.h"
#include "print_run.h"

#include "plan_builder.h"
#include "program_state.h"

#include "program_parameters.h"
#include "settings_files.h"
#include "working_mode.h"

#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace bralvo::test {

// Five plans on sheets of 1000 x 800 (stock row 1, "Pannello 1"), kerf 4.
// Plan k holds two pieces of order row 10 + k, (280 + 20k) x 196, side by
// side at the bottom, freed by a vertical cut; no two plans are equal.
//
//   800 +-------------------------------------+
//       |                                     |
//   200 +-----------+-----------+             |
//       | row 10+k  | row 10+k  |             |
//     0 +-----------+-----------+-------------+
//       0          w+4       2w+8           1000
struct PrintJob {
    explicit PrintJob(int piani = 5)
        : b(4)
    {
        ImpostaModoBarre(false);
        NomiArticolo();
        b.stock(1, 1000, 800, piani);
        for (int k = 1; k <= piani; ++k) {
            const int64_t w = 280 + 20 * k;
            b.order(10 + k, w, 196, 2);
            const int64_t p = b.open(1);
            b.place(p, 10 + k, 0, 0);
            b.place(p, 10 + k, w + 4, 0);
            b.cutVertical(p, w + 4, 0, 196);
            numeri.push_back(p);
        }
        // The print options of a plain output: no grouping, no summary, no
        // barcode, one plan to a sheet, the piece lists shown.
        Parametri.RaggruppaPianiUguali = false;
        Parametri.StampaTuttiRiepilogo = false;
        Parametri.StampaTuttiSoloPiano = false;
        Parametri.StampaTuttiCodiceBarre = false;
        Parametri.NumeroRaggruppa = 0;
        Parametri.FoglioStampa = 1;
        OpzioniDisegnoStampa();
        TestiTotaliStampa.Risultati = [] { return QStringLiteral("Totali: 5 pannelli"); };
        TestiTotaliStampa.Commessa = [] { return QStringLiteral("Commessa: 20 pezzi"); };
    }
    ~PrintJob()
    {
        TestiTotaliStampa = {};
        OpzioniDisegnoVideo();
        PdfInterrotto = InizioDocumento = UltimoPiano = false;
    }

    // The drawings of all plans in order, titles "k/n".
    std::vector<rPianoInStampa> tutti() const
    {
        std::vector<rPianoInStampa> r;
        for (size_t i = 0; i < numeri.size(); ++i)
            r.push_back({numeri[i], QStringLiteral("%1/%2").arg(i + 1).arg(numeri.size()), 1});
        return r;
    }
    // The header line of plan k (1-based) as the pages print it, without its
    // running number.
    static QString intestazione(int k, int n)
    {
        return QStringLiteral("Pannello %1/%2  -  Pannello 1  -  1.000x800  -  MDF").arg(k).arg(n);
    }

    ProgramStateGuard guard;
    PlanBuilder b;
    std::vector<int64_t> numeri;
};

// A printer or PDF document whose pages are recording targets: A4 at ten
// device units a millimetre, landscape or portrait as set.
class DocumentoRegistrato final : public DocumentoStampa {
public:
    explicit DocumentoRegistrato(TipoDestinazione tipo, bool orizzontale = false)
        : m_tipo(tipo), m_orizzontale(orizzontale) {}

    TipoDestinazione Tipo() const override { return m_tipo; }
    DestinazioneDisegno* Pagina() override { return aperto && !pagine.empty() ? pagine.back().get() : nullptr; }
    bool Orizzontale() const override { return m_orizzontale; }
    void ImpostaOrizzontale(bool orizzontale) override
    {
        m_orizzontale = orizzontale;
        orientamenti.push_back(orizzontale);
    }
    void Apri(const QString& t) override
    {
        titolo = t;
        aperto = true;
        Aggiungi();
    }
    void NuovaPagina() override
    {
        if (!aperto)
            throw std::runtime_error("not open");
        if (int(pagine.size()) + 1 == guastoAllaPagina)
            throw std::runtime_error("page refused");
        Aggiungi();
    }
    void Chiudi() override
    {
        aperto = false;
        ++chiusure;
    }
    void Interrompi() override
    {
        aperto = false;
        ++interruzioni;
    }

    // The texts drawn on a page (0-based), in order.
    QStringList testi(size_t pagina) const
    {
        QStringList r;
        for (const Chiamata& c : pagine.at(pagina)->di(QStringLiteral("Testo")))
            r << c.testo;
        return r;
    }
    QStringList tuttiITesti() const
    {
        QStringList r;
        for (size_t i = 0; i < pagine.size(); ++i)
            r << testi(i);
        return r;
    }

    std::vector<std::unique_ptr<DestinazioneRegistrata>> pagine;
    std::vector<bool> orientamenti;
    QString titolo;
    bool aperto = false;
    int chiusure = 0;
    int interruzioni = 0;
    int guastoAllaPagina = 0; // the page whose start fails (1-based), 0 none

private:
    void Aggiungi()
    {
        pagine.push_back(std::make_unique<DestinazioneRegistrata>(m_tipo, m_orizzontale ? 2970 : 2100,
                                                                  m_orizzontale ? 2100 : 2970));
    }

    TipoDestinazione m_tipo;
    bool m_orizzontale;
};

// Forwards to another document; from the `piano`-th plan on (counted by
// the renders begun), every drawing call on the page fails.
class DocumentoGuasto final : public DocumentoStampa {
public:
    DocumentoGuasto(DocumentoStampa& documento, int piano) : m_documento(documento), m_pagina(*this), m_piano(piano) {}

    TipoDestinazione Tipo() const override { return m_documento.Tipo(); }
    DestinazioneDisegno* Pagina() override { return m_documento.Pagina() ? &m_pagina : nullptr; }
    bool Orizzontale() const override { return m_documento.Orizzontale(); }
    void ImpostaOrizzontale(bool o) override { m_documento.ImpostaOrizzontale(o); }
    void Apri(const QString& t) override { m_documento.Apri(t); }
    void NuovaPagina() override { m_documento.NuovaPagina(); }
    void Chiudi() override { m_documento.Chiudi(); }
    void Interrompi() override
    {
        ++interruzioni;
        m_documento.Interrompi();
    }

    int interruzioni = 0;

private:
    class Pagina_ final : public DestinazioneDisegno {
    public:
        explicit Pagina_(DocumentoGuasto& g) : g(g) {}
        DestinazioneDisegno& p() const { return *g.m_documento.Pagina(); }
        void Controlla()
        {
            if (g.m_stock >= g.m_piano)
                throw std::runtime_error("target failed");
        }
        TipoDestinazione Tipo() const override { return p().Tipo(); }
        int64_t Larghezza() const override { return p().Larghezza(); }
        int64_t Altezza() const override { return p().Altezza(); }
        void Penna(int64_t c, int64_t s) override { p().Penna(c, s); }
        void Pennello(int64_t c, StilePennello s) override
        {
            // Every render starts with a clear brush; nothing else of a
            // plan's page sets one.
            if (s == StilePennello::Vuoto && !m_vuoto)
                ++g.m_stock;
            m_vuoto = s == StilePennello::Vuoto;
            p().Pennello(c, s);
        }
        void Font(const rFont& f) override { p().Font(f); }
        void Linea(int64_t a, int64_t b, int64_t c, int64_t d) override
        {
            Controlla();
            p().Linea(a, b, c, d);
        }
        void Rettangolo(int64_t a, int64_t b, int64_t c, int64_t d) override
        {
            Controlla();
            p().Rettangolo(a, b, c, d);
        }
        void Poligono(const std::vector<QPoint>& v) override
        {
            Controlla();
            p().Poligono(v);
        }
        void RettangoloArrotondato(int64_t a, int64_t b, int64_t c, int64_t d, int64_t e) override
        {
            Controlla();
            p().RettangoloArrotondato(a, b, c, d, e);
        }
        void Ellisse(int64_t a, int64_t b, int64_t c, int64_t d) override
        {
            Controlla();
            p().Ellisse(a, b, c, d);
        }
        void Testo(int64_t x, int64_t y, const QString& t, const QRect& r) override
        {
            Controlla();
            p().Testo(x, y, t, r);
        }
        int64_t LarghezzaTesto(const QString& t) override { return p().LarghezzaTesto(t); }
        int64_t AltezzaTesto(const QString& t) override { return p().AltezzaTesto(t); }
        void Immagine(const QImage& i, int64_t x, int64_t y, int64_t w, int64_t h) override
        {
            Controlla();
            p().Immagine(i, x, y, w, h);
        }

    private:
        DocumentoGuasto& g;
        bool m_vuoto = false;
    };

    DocumentoStampa& m_documento;
    Pagina_ m_pagina;
    int m_piano;
    int m_stock = 0;
};

} // namespace bralvo::test
