// A drawing target for tests: it draws nothing and records every call in
// device units, so geometry is tested without pixels. Texts measure by a
// fixed rule (each character half its point size wide, a line as high as its
// point size), so a test can work out where a text must go.
#pragma once

#include "reports/drawing_target.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace bralvo::test {

// Stands in for a real drawing surface and keeps a log the test reads afterwards. The pen, brush
// and font setters store the current state and add no record; a drawing call goes through
// registra, which copies that state into a new Chiamata together with the coordinates. So state
// must be set before the call it should apply to, as on a real target. Tests then look at
// chiamate, filter it with di or print it with elenco.
struct Chiamata {
    QString op; // "Bitmap", "Linea", "Rettangolo", "RettangoloArrotondato" (diameter last), "Ellisse",
                // "Poligono", "Testo", "Immagine"
    std::vector<int64_t> v;  // coordinates in call order (polygon: x, y of each point)
    // The drawn text for "Testo", the pixel size of the source picture such as "80x40" for
    // "Immagine", and empty for the other kinds.
    QString testo;
    int64_t penna = 0;
    int64_t spessore = 1;
    int64_t pennello = 0;
    StilePennello stile = StilePennello::Pieno;
    rFont font;
    QRect ritaglio;
};

class DestinazioneRegistrata final : public DestinazioneDisegno {
public:
    explicit DestinazioneRegistrata(TipoDestinazione tipo, int64_t larghezza = 1000, int64_t altezza = 700)
        : m_tipo(tipo), m_larghezza(larghezza), m_altezza(altezza) {}

    TipoDestinazione Tipo() const override { return m_tipo; }
    int64_t Larghezza() const override { return m_larghezza; }
    int64_t Altezza() const override { return m_altezza; }

    // Works for a preview target alone. On refusal the size and the earlier calls stay as they
    // were; on success the log restarts with the "Bitmap" record, while pen, brush and font carry
    // over.
    bool NuovaBitmap(int64_t larghezza, int64_t altezza) override
    {
        if (rifiutaBitmap || m_tipo != TipoDestinazione::Anteprima)
            return false;
        m_larghezza = larghezza;
        m_altezza = altezza;
        chiamate.clear();
        registra("Bitmap", {larghezza, altezza});
        return true;
    }
    void Termina() override { ++terminato; }

    void Penna(int64_t colore, int64_t spessore) override { m_penna = colore; m_spessore = spessore; }
    void Pennello(int64_t colore, StilePennello stile) override { m_pennello = colore; m_stile = stile; }
    // Counts every call, even one that sends the same font again, so a test can see how often the
    // font is set.
    void Font(const rFont& font) override { m_font = font; ++fontInviati; }

    void Linea(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override { registra("Linea", {x1, y1, x2, y2}); }
    void Rettangolo(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override
    {
        registra("Rettangolo", {x1, y1, x2, y2});
    }
    void Poligono(const std::vector<QPoint>& punti) override
    {
        // Points are flattened in pairs: (0,0), (10,5) becomes 0, 0, 10, 5.
        std::vector<int64_t> v;
        for (const QPoint& p : punti) {
            v.push_back(p.x());
            v.push_back(p.y());
        }
        registra("Poligono", v);
    }
    void RettangoloArrotondato(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t diametro) override
    {
        registra("RettangoloArrotondato", {x1, y1, x2, y2, diametro});
    }
    void Ellisse(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override { registra("Ellisse", {x1, y1, x2, y2}); }
    void Testo(int64_t x, int64_t y, const QString& testo, const QRect& ritaglio) override
    {
        registra("Testo", {x, y}, testo).ritaglio = ritaglio;
    }
    // Uses the font set last. Five characters at 9 points give 45 / 2, cut to 22.
    int64_t LarghezzaTesto(const QString& testo) override { return testo.size() * m_font.Punti / 2; }
    int64_t AltezzaTesto(const QString&) override { return m_font.Punti; }
    void Immagine(const QImage& immagine, int64_t x, int64_t y, int64_t larghezza, int64_t altezza) override
    {
        registra("Immagine", {x, y, larghezza, altezza}).testo =
            QStringLiteral("%1x%2").arg(immagine.width()).arg(immagine.height());
    }

    // The calls of one kind, in order.
    std::vector<Chiamata> di(const QString& op) const
    {
        std::vector<Chiamata> r;
        for (const Chiamata& c : chiamate)
            if (c.op == op)
                r.push_back(c);
        return r;
    }
    // Every call as a line, for failure messages.
    QString elenco() const
    {
        QStringList righe;
        for (const Chiamata& c : chiamate) {
            QStringList v;
            for (int64_t n : c.v)
                v << QString::number(n);
            righe << QStringLiteral("%1 %2 \"%3\" pen=%4 brush=%5/%6 font=%7")
                         .arg(c.op, v.join(u' '), c.testo)
                         .arg(c.penna)
                         .arg(c.pennello)
                         .arg(int(c.stile))
                         .arg(c.font.Punti);
        }
        return righe.join(u'\n');
    }
    const rFont& font() const { return m_font; }
    // Empties the log alone; state, size and the two counters go on from where they were.
    void svuota() { chiamate.clear(); }

    std::vector<Chiamata> chiamate;
    // Set by a test to make NuovaBitmap fail on a preview target too.
    bool rifiutaBitmap = false;
    int terminato = 0;
    int fontInviati = 0;

private:
    // The state is copied by value, so a later change of pen or font leaves earlier records as
    // they were. The returned reference lets the caller add a field, and holds just until the next
    // record, which may move the vector's storage.
    Chiamata& registra(const char* op, std::vector<int64_t> v, const QString& testo = {})
    {
        Chiamata c;
        c.op = QString::fromLatin1(op);
        c.v = std::move(v);
        c.testo = testo;
        c.penna = m_penna;
        c.spessore = m_spessore;
        c.pennello = m_pennello;
        c.stile = m_stile;
        c.font = m_font;
        chiamate.push_back(c);
        return chiamate.back();
    }

    TipoDestinazione m_tipo;
    int64_t m_larghezza;
    int64_t m_altezza;
    int64_t m_penna = 0;
    int64_t m_spessore = 1;
    int64_t m_pennello = 0xFFFFFF;
    StilePennello m_stile = StilePennello::Pieno;
    rFont m_font;
};

} // namespace bralvo::test
