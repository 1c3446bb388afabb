// Printer and PDF documents for tests: one whose pages are recording
// targets, and one that forwards to another and fails from a given render on.
#pragma once

#include "tests/reports/recording_target.h"

#include "reports/print_document.h"

#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace bralvo::test {

// A printer or PDF document whose pages are recording targets: A4 at ten
// device units a millimetre, landscape or portrait as set.
class DocumentoRegistrato final : public DocumentoStampa {
public:
    // Makes no page; the first comes with Apri. The orientation given here is not entered in
    // orientamenti.
    explicit DocumentoRegistrato(TipoDestinazione tipo, bool orizzontale = false)
        : m_tipo(tipo), m_orizzontale(orizzontale) {}

    TipoDestinazione Tipo() const override { return m_tipo; }
    // Null before Apri and after Chiudi or Interrompi, though the recorded pages remain in pagine
    // for the test to read.
    DestinazioneDisegno* Pagina() override { return aperto && !pagine.empty() ? pagine.back().get() : nullptr; }
    bool Orizzontale() const override { return m_orizzontale; }
    // Takes effect from the next page added; pages already made keep their size. Every call is
    // noted, even one that repeats the current orientation.
    void ImpostaOrizzontale(bool orizzontale) override
    {
        m_orizzontale = orizzontale;
        orientamenti.push_back(orizzontale);
    }
    // Opening adds the first page itself, so a caller draws at once and calls NuovaPagina only
    // from the second page on. Earlier pages are not cleared: opening again appends to them.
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
        // Checked before the page is added: with guastoAllaPagina at 3 and two pages held, 2 + 1
        // matches and the call throws, leaving two pages and the document still open. Apri does
        // not make this check, so the first page is not refused.
        if (int(pagine.size()) + 1 == guastoAllaPagina)
            throw std::runtime_error("page refused");
        Aggiungi();
    }
    // Chiudi and Interrompi both end the drawing and keep the pages; the separate counters let a
    // test tell a finished document from one broken off.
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
        // A page number past the end throws std::out_of_range, so a missing page does not pass for
        // one without texts.
        for (const Chiamata& c : pagine.at(pagina)->di(QStringLiteral("Testo")))
            r << c.testo;
        return r;
    }
    // Joins the pages in order without marking where one ends; use testi when the page matters.
    QStringList tuttiITesti() const
    {
        QStringList r;
        for (size_t i = 0; i < pagine.size(); ++i)
            r << testi(i);
        return r;
    }

    // Held by pointer so that a target returned by Pagina keeps its address when the vector grows.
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
        // 210 x 297 mm at ten units a millimetre gives 2100 x 2970, swapped for landscape.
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
    // Keeps only a reference, so the wrapped document must outlive this one. A `piano` of 1 fails
    // from the first render; 0 fails every drawing call, even before a render is counted.
    DocumentoGuasto(DocumentoStampa& documento, int piano) : m_documento(documento), m_pagina(*this), m_piano(piano) {}

    TipoDestinazione Tipo() const override { return m_documento.Tipo(); }
    // The same wrapper stands for every page, so the count of renders runs on across pages. It is
    // null whenever the wrapped document has no page.
    DestinazioneDisegno* Pagina() override { return m_documento.Pagina() ? &m_pagina : nullptr; }
    bool Orizzontale() const override { return m_documento.Orizzontale(); }
    void ImpostaOrizzontale(bool o) override { m_documento.ImpostaOrizzontale(o); }
    void Apri(const QString& t) override { m_documento.Apri(t); }
    void NuovaPagina() override { m_documento.NuovaPagina(); }
    void Chiudi() override { m_documento.Chiudi(); }
    void Interrompi() override
    {
        // Counted here as well as passed on, so a test can check the break-off on the wrapper
        // whatever the wrapped document is.
        ++interruzioni;
        m_documento.Interrompi();
    }

    int interruzioni = 0;

private:
    class Pagina_ final : public DestinazioneDisegno {
    public:
        explicit Pagina_(DocumentoGuasto& g) : g(g) {}
        // Looked up at each call, so the wrapper follows the document to its newest page. It may
        // be used only while the document has one.
        DestinazioneDisegno& p() const { return *g.m_documento.Pagina(); }
        // Runs before the call is forwarded, so a refused drawing leaves nothing on the real page.
        // With m_piano 2, the first render passes (1 >= 2 is false) and the second throws (2 >=
        // 2); the count never goes down, so later renders throw too.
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
            // Only a change to the clear brush counts: clear, clear is one render, while clear,
            // filled, clear is two.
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
        // Measuring, like setting pen, brush or font, is passed on unchecked, so a failing render
        // gets as far as its first drawing call.
        int64_t LarghezzaTesto(const QString& t) override { return p().LarghezzaTesto(t); }
        int64_t AltezzaTesto(const QString& t) override { return p().AltezzaTesto(t); }
        void Immagine(const QImage& i, int64_t x, int64_t y, int64_t w, int64_t h) override
        {
            Controlla();
            p().Immagine(i, x, y, w, h);
        }

    private:
        DocumentoGuasto& g;
        // False at the start so that the very first clear brush counts as a render.
        bool m_vuoto = false;
    };

    DocumentoStampa& m_documento;
    // Built before m_piano and m_stock have their values, which is fine because its constructor
    // only binds the reference.
    Pagina_ m_pagina;
    int m_piano;
    int m_stock = 0;
};

} // namespace bralvo::test
