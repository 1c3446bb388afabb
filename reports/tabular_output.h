// The output layer of the tabular report and the layout that walks it:
// millimetres inside the usable area of the current page mapped to device
// units of the document's page, the font cache, the cell writer with its
// inline tags and shrinking, frames, the logo, and the header, table and
// notes blocks. Kept in a header of its own so tests reach the cell writer.
#pragma once

#include "reports/tabular_report.h"
#include "reports/text_report.h"

#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

namespace bralvo::tabellare {

inline int64_t Arrotonda(double v) { return int64_t(std::nearbyint(v)); }

inline bool Misura(int codice) { return codice == TabMisuraAnteprima || codice == TabMisuraStampante || codice == TabMisuraPdf; }
inline bool FamigliaStampa(int codice) { return codice >= TabStampante; } // printer and PDF families

inline const QString Marcatura = QStringLiteral("QWjgp");

// Lines laid out in columns with blanks (the totals under a summary: a name
// padded to its width, figures padded to theirs, a rule under the figures)
// line up only where every character is as wide as a blank. Written in a
// proportional face, each line's columns started where its own letters
// ended and the rule sat under none of them; such lines are written in the
// fixed-pitch face the text report writes them in (FacciaReport), unless
// the face chosen is fixed-pitch itself.

// Where the fields of a line begin after padding and end before it (two
// blanks or more: one is the blank between two words). The last field of a
// padded line ends a column too.
struct ColonneRiga {
    std::set<qsizetype> inizi, fini;
    bool vuota() const { return inizi.empty() && fini.empty(); }
};
inline ColonneRiga ColonneDi(const QString& riga)
{
    ColonneRiga c;
    const auto blank = [&](qsizetype i) { return i < 0 || i >= riga.size() || riga[i] == u' '; };
    qsizetype ultimo = -1;
    for (qsizetype i = 0; i < riga.size(); ++i) {
        if (blank(i))
            continue;
        ultimo = i;
        if (i >= 2 && blank(i - 1) && blank(i - 2))
            c.inizi.insert(i);
        if (i + 2 < riga.size() && blank(i + 1) && blank(i + 2))
            c.fini.insert(i);
    }
    if (!c.inizi.empty() || !c.fini.empty())
        c.fini.insert(ultimo);
    return c;
}

// Which lines of a block are laid out in columns: a padded line whose
// nearest written line above or below has a field beginning or ending at
// the same place. Lines that only hold runs of blanks between their words
// (a list of measures with wide gaps) stand alone and keep the face chosen.
inline std::vector<bool> RigheInColonne(const QStringList& righe)
{
    std::vector<ColonneRiga> colonne;
    for (const QString& r : righe)
        colonne.push_back(ColonneDi(r));
    const auto comune = [](const std::set<qsizetype>& a, const std::set<qsizetype>& b) {
        for (qsizetype p : a)
            if (b.count(p))
                return true;
        return false;
    };
    const auto allineate = [&](size_t a, size_t b) {
        return comune(colonne[a].inizi, colonne[b].inizi) || comune(colonne[a].fini, colonne[b].fini);
    };
    std::vector<bool> esito(righe.size(), false);
    for (size_t i = 0; i < esito.size(); ++i) {
        if (colonne[i].vuota())
            continue;
        const auto scritta = [&](size_t j) { return !righe[qsizetype(j)].trimmed().isEmpty(); };
        for (size_t j = i; j-- > 0;)
            if (scritta(j)) {
                esito[i] = esito[i] || allineate(i, j);
                break;
            }
        for (size_t j = i + 1; j < esito.size(); ++j)
            if (scritta(j)) {
                esito[i] = esito[i] || allineate(i, j);
                break;
            }
    }
    return esito;
}

// The face a line of a block is written in.
inline QString FacciaRiga(bool inColonne, const QString& faccia)
{
    if (!inColonne || QFontDatabase::isFixedPitch(FontSistema(faccia.isEmpty() ? QStringLiteral("Arial") : faccia)))
        return faccia;
    return FacciaReport;
}

// The output layer: millimetres inside the usable area of the current page
// to device units of the document's page, the font cache and the cell writer.
class UscitaTabellare {
public:
    UscitaTabellare(const ReportTabellare& r, DocumentoStampa& doc, int codice) : r(r), s(r.S), doc(doc), codice(codice) {}

    const ReportTabellare& r;
    const ImpostazioniTabellare& s;
    DocumentoStampa& doc;
    int codice;
    bool disegna() const { return !Misura(codice); }

    double pw = 210, ph = 297, usW = 0, usH = 0, scX = 1, scY = 1, y = 0;
    int64_t devW = 0, devH = 0;
    int64_t pagina = 1, totale = 1;
    bool lineeGriglia = false;
    double il = 1.5;
    // Font cache: name, style, size, colour last applied to the target.
    QString cNome;
    int64_t cStile = 0, cPunti = 0, cColore = 0;

    DestinazioneDisegno& t()
    {
        DestinazioneDisegno* p = doc.Pagina();
        if (!p)
            throw std::runtime_error("no page");
        return *p;
    }

    void DimensioniPagina()
    {
        pw = s.Orientamento == 1 ? 297 : 210;
        ph = s.Orientamento == 1 ? 210 : 297;
        if (doc.Tipo() == TipoDestinazione::Anteprima) {
            devW = LarghezzaAnteprima(s.Ingrandimento);
            devH = Arrotonda(devW * ph / pw);
            if (devH == 0)
                devH = devW;
        } else {
            devW = t().Larghezza();
            devH = t().Altezza();
        }
    }

    void IniziaImpaginazione()
    {
        scX = devW / pw;
        scY = devH / ph;
        cNome.clear();
        cStile = cPunti = cColore = 0;
        y = 0;
        usW = pw - s.MargineSx - s.MargineDx - 1;
        usH = ph - s.MargineSu - s.MargineGiu - 10;
        if (disegna())
            t().Penna(s.ColoreLinee, 1);
        lineeGriglia = r.RigaLinea == -3 ? s.StampaGriglia : true;
    }

    int64_t X(double x) const { return Arrotonda((s.MargineSx + x) * scX); }
    int64_t Y(double yy) const { return Arrotonda((s.MargineSu + yy) * scY); }

    void Linea(double x1, double y1, double x2, double y2)
    {
        if (disegna())
            t().Linea(X(x1), Y(y1), X(x2), Y(y2));
    }
    void Rettangolo(double x1, double y1, double x2, double y2)
    {
        if (!disegna())
            return;
        const int64_t piu = doc.Tipo() == TipoDestinazione::Pdf ? 2 : 0;
        t().Rettangolo(X(x1), Y(y1), X(x2) + piu, Y(y2) + piu);
    }
    void RettangoloOmbra(double x1, double y1, double x2, double y2)
    {
        Rettangolo(x1, y1, x2, y2);
        if (!disegna() || doc.Tipo() != TipoDestinazione::Anteprima)
            return;
        const int64_t l = X(x1), tp = Y(y1), rt = X(x2), b = Y(y2);
        t().Penna(0, 1);
        for (int64_t i = 0; i <= 5; ++i) {
            t().Linea(l + 6, b + i, rt + i, b + i);
            t().Linea(rt + i, b + i, rt + i, tp + 6);
        }
    }
    void CornicePagina()
    {
        if (codice != TabAnteprima)
            return;
        t().Penna(0x808080, 1);
        RettangoloOmbra(1 - s.MargineSx, 1 - s.MargineSu, usW + s.MargineDx + 1, usH + s.MargineGiu + 1);
        t().Penna(s.ColoreLinee, 1);
    }
    void DimenticaFont()
    {
        cNome.clear();
        cStile = -1;
        cPunti = 0;
        cColore = -1;
    }

    // Applies to the target the attributes that differ from the cache.
    void Applica(const QString& nome, int64_t stile, int64_t punti, int64_t colore)
    {
        bool cambia = false;
        if (stile >= 0 && stile != cStile) {
            cStile = std::clamp<int64_t>(stile, 0, 15);
            cambia = true;
        }
        if (punti > 0 && punti != cPunti) {
            cPunti = punti;
            cambia = true;
        }
        if (colore >= 0 && colore != cColore) {
            cColore = colore;
            cambia = true;
        }
        if (!nome.isEmpty() && nome != cNome) {
            cNome = nome;
            cambia = true;
        }
        if (cambia)
            InviaFont();
    }
    void InviaFont()
    {
        rFont f;
        f.Nome = cNome.isEmpty() ? QStringLiteral("Arial") : cNome;
        f.Stile = (cStile >= 1 && cStile <= 15) ? cStile : 0;
        const int64_t punti = cPunti <= 0 ? 8 : cPunti;
        f.Punti = FamigliaStampa(codice) ? punti + s.VariazioneCaratteri : punti;
        f.Colore = std::max<int64_t>(cColore, 0);
        f.StileBit = true;
        t().Font(f);
    }
    void FontDi(const FontTabellare& f, int64_t stile = -1, int64_t punti = 0)
    {
        Applica(f.Nome.isEmpty() ? QStringLiteral("Arial") : f.Nome, stile >= 0 ? stile : f.Stile,
                punti > 0 ? punti : (f.Punti <= 0 ? 8 : f.Punti), f.Colore);
    }
    double AltezzaTesto(const QString& testo = {})
    {
        return scY == 0 ? 0 : t().AltezzaTesto(testo.isEmpty() ? Marcatura : testo) / scY;
    }

    // A text wider than its cell shrinks, by default down to half the size
    // it was given; `minimo` above 0 sets that floor instead.
    void ScriviCella(QString testo, int allineamento, QString nome, double x, double yc, double larghezza,
                     int64_t stile, int64_t punti, int64_t colore, int64_t minimo = 0)
    {
        if (Misura(codice) || testo.trimmed().isEmpty() || larghezza < 0.1 || yc < 0.1)
            return;
        const QString nome0 = cNome;
        const int64_t stile0 = cStile, punti0 = cPunti, colore0 = cColore;
        auto togli = [&](const QString& tag) {
            if (!testo.contains(tag))
                return false;
            testo.remove(tag);
            return true;
        };
        if (togli(QStringLiteral("<Bold>")) && stile % 2 == 0)
            stile += 1;
        if (togli(QStringLiteral("<Size3>")))
            punti += 3;
        if (togli(QStringLiteral("<Size6>")))
            punti += 6;
        if (togli(QStringLiteral("<ColRed>")))
            colore = 255;
        else if (togli(QStringLiteral("<ColBlue>")))
            colore = 0xFF0000;
        if (togli(QStringLiteral("<CarArial>")))
            nome = QStringLiteral("Arial");
        Applica(nome, stile, punti, colore);
        DestinazioneDisegno& d = t();
        const int64_t sx = X(x), yC = Y(yc), w = Arrotonda(larghezza * scX), dx = sx + w;
        int64_t tw = d.LarghezzaTesto(testo);
        if (!s.TroncaDati && w < tw && cPunti > 0) {
            if (minimo <= 0)
                minimo = PuntiMinimi(cPunti);
            do {
                cPunti -= 1;
                InviaFont();
                tw = d.LarghezzaTesto(testo);
            } while (tw > w && cPunti > minimo);
        }
        const int64_t th = d.AltezzaTesto(testo);
        const int64_t alto = yC - th / 2, basso = alto + th;
        int64_t px;
        if (tw < w && allineamento == 1)
            px = dx - tw - std::min<int64_t>(3, w - tw);
        else if (tw < w && allineamento == 2)
            px = sx + (w - tw) / 2;
        else
            px = sx + std::clamp<int64_t>(w - tw, 0, 2);
        d.Testo(px, alto, testo, QRect(QPoint(int(sx), int(alto)), QPoint(int(dx - 1), int(basso - 1))));
        // The caller's font is in force again.
        Applica(nome0, stile0, punti0, colore0);
    }

    void DisegnaLogo(double ddx, double ddy)
    {
        if (!s.InserireLogo || !disegna())
            return;
        QString file = s.FileLogo;
        if (!file.contains(u'/') && !file.contains(u'\\'))
            file = FileArchivio(file);
        if (!QFileInfo::exists(file)) {
            MostraErrore(QStringLiteral("File immagine \"") + s.FileLogo + QStringLiteral("\" non trovato"));
            return;
        }
        QImageReader lettore(file);
        const QImage img = lettore.read();
        if (img.isNull() || img.width() <= 0 || img.height() <= 0) {
            MostraErrore(QStringLiteral("Attenzione immagine vuota"));
            return;
        }
        double x1 = s.LogoX1, x2 = s.LogoX2, y1 = s.LogoY1, y2 = s.LogoY2;
        if (x2 < 1 && y2 < 1)
            y2 = y1 + 15;
        if (x2 < 1)
            x2 = double(Arrotonda(img.width() * (y2 - y1) / img.height())) + x1;
        if (y2 < 1)
            y2 = double(Arrotonda(img.height() * (x2 - x1) / img.width())) + y1;
        int l = int(X(x1 + ddx)), rr = int(X(x2 + ddx)), tp = int(Y(y1 + ddy)), b = int(Y(y2 + ddy));
        AdattaProporzioni(img.width(), img.height(), s.CentraLogoY, s.CentraLogoX, l, rr, tp, b);
        t().Immagine(img, l, tp, rr - l, b - tp);
    }

    // ---- Layout ----
    struct Adatta {
        bool sta = false;
        bool trabocca = false;
        int64_t ultima = 0;
        double fondo = 0;
    };
    Adatta ProvaSpazio(bool traccia, double h, double e, int64_t prima, int64_t ultima)
    {
        Adatta a;
        if (h <= 0)
            h = AltezzaTesto();
        a.ultima = ultima;
        a.fondo = h * (a.ultima - prima + e) * il + y;
        a.trabocca = a.fondo > usH;
        while (a.fondo > usH && a.ultima >= prima) {
            --a.ultima;
            a.fondo = h * (a.ultima - prima + e) * il + y;
        }
        // A row taller than an empty page is printed alone, clipped.
        if (a.ultima < prima && y == 0) {
            a.ultima = prima;
            a.fondo = usH;
        }
        a.sta = a.fondo <= usH && a.ultima >= prima;
        if (a.sta && traccia)
            Rettangolo(1, y, usW, a.fondo);
        return a;
    }

    void NuovaPagina(double yy)
    {
        if (yy <= usH) {
            y = yy;
            return;
        }
        ++pagina;
        y = 0;
        if (disegna())
            doc.NuovaPagina();
        if (codice == TabAnteprima)
            CornicePagina();
        DimenticaFont();
        if (disegna())
            t().Penna(s.ColoreLinee, 1);
        if (s.IntestazioneOgniPagina && s.StampaIntestazione) {
            Intestazione();
            FontDi(s.FontDati);
        }
    }

    QStringList Composta(const QStringList& a, const QStringList& b) const { return a + b; }

    void Intestazione()
    {
        const QStringList righe = Composta(s.Intestazione, s.DatiIntestazione);
        if (righe.isEmpty())
            return;
        FontDi(s.FontIntestazione);
        const double lh = AltezzaTesto();
        const double passo = lh * il;
        const double fondo = (righe.size() + 0.3) * passo + y;
        DisegnaLogo(0, 0);
        if (s.BordoIntestazione)
            Rettangolo(1, y, usW, fondo);
        double yc = passo * 0.7 + y;
        const std::vector<bool> inColonne = RigheInColonne(righe);
        for (qsizetype i = 0; i < righe.size(); ++i) {
            ScriviCella(righe[i], 0, FacciaRiga(inColonne[size_t(i)], s.FontIntestazione.Nome), 2, yc, usW - 3,
                        s.FontIntestazione.Stile, s.FontIntestazione.Punti, s.FontIntestazione.Colore);
            yc += passo;
        }
        y = fondo + s.SpazioBlocchi;
    }

    std::vector<double> colpos;
    // The room, in mm, a cell's text keeps from each rule of its column:
    // with half a millimetre a text as wide as its column touched the rule
    // on either side.
    static constexpr double SpazioCella = 1.0;
    // The sizes of the table's rows and headings, set by LarghezzeColonne,
    // and the floors below which a single text that does not fit its cell is
    // not shrunk.
    int64_t puntiDati = 8, puntiTitoli = 8, minimoDati = 4, minimoTitoli = 4;

    static int64_t PuntiMinimi(int64_t punti)
    {
        return punti <= 3 ? 3 : std::clamp<int64_t>(Arrotonda(punti * 0.5), 3, punti);
    }

    QString TestoCella(const GrigliaStampa& g, int c, int riga, int maxCar) const
    {
        QString testo = g.Celle.cell(c, riga);
        if (s.Taglia && maxCar > 0)
            testo = Tronca(testo, maxCar);
        return testo;
    }

    void LarghezzeColonne(const GrigliaStampa& g, int maxCar, int64_t righeDati)
    {
        const int n = g.Colonne;
        const double d = usW - 1 - 0.3;
        const FontTabellare& fd = s.FontDati;
        const int64_t base = fd.Punti <= 0 ? 8 : fd.Punti;
        const auto titoli = [&](int64_t punti) { return lineeGriglia ? punti - 2 : punti; };
        puntiDati = base;
        puntiTitoli = titoli(base);
        minimoDati = PuntiMinimi(puntiDati);
        minimoTitoli = PuntiMinimi(puntiTitoli);
        std::vector<double> massimo(n, 6), somma(n, 0);
        // A text needs its own width and the room the cell writer leaves
        // around it in its column (SpazioCella on each side and a unit for
        // rounding), else the widest text of a column is shrunk by a point
        // while the others keep the size.
        const int64_t margine = std::max<int64_t>(3, int64_t(std::ceil(2 * SpazioCella * scX)) + 1);
        const auto misura = [&](int64_t punti) {
            std::fill(massimo.begin(), massimo.end(), 6);
            std::fill(somma.begin(), somma.end(), 0);
            FontDi(fd, -1, punti);
            for (int64_t riga = 1; riga <= righeDati; ++riga)
                for (int i = 0; i < n; ++i) {
                    const QString testo = g.Celle.cell(i, int(riga)).left(maxCar);
                    const int64_t w = testo.isEmpty() ? 0 : t().LarghezzaTesto(testo);
                    if (testo.isEmpty()) {
                        somma[i] += 6;
                    } else if (w <= 5) {
                        somma[i] += 6;
                    } else {
                        somma[i] += w + margine;
                        massimo[i] = std::max<double>(massimo[i], w + margine);
                    }
                }
            // The headings are measured in their own font too: a column of
            // one-digit values under "Numero" printed its heading shrunk
            // until it could not be read.
            FontDi(fd, fd.Stile % 2 == 0 ? fd.Stile + 1 : fd.Stile, titoli(punti));
            for (int i = 0; i < n; ++i) {
                const QString titolo = g.Celle.cell(i, 0).left(maxCar);
                if (!titolo.trimmed().isEmpty())
                    massimo[i] = std::max<double>(massimo[i], t().LarghezzaTesto(titolo) + margine);
            }
            FontDi(fd, -1, punti);
            double totale = 0;
            for (double m : massimo)
                totale += m;
            return totale;
        };
        const bool media = s.MediaColonne && !s.SpaziaColonne;
        double totale = 0;
        if (s.SpaziaColonne) {
            FontDi(fd);
            double tot = 0;
            for (int i = 0; i < n; ++i)
                tot += g.Celle.colWidth(i) + 1;
            for (int i = 0; i < n; ++i)
                massimo[i] = somma[i] = tot > 0 ? double(Arrotonda(g.Celle.colWidth(i) / tot * 1000)) : 0;
            for (double m : massimo)
                totale += m;
        } else {
            totale = misura(base);
            // A table wider than the page is printed smaller as a whole, one
            // size for every row and one for the headings, down to half the
            // size; each column then holds its texts. Shrinking only the
            // texts that overflow their narrowed columns printed rows and
            // headings of a table in mixed sizes. With "Media colonne" the
            // widths come from the averages instead, as chosen.
            while (!media && totale / scX > d && puntiDati > minimoDati) {
                const int64_t stima = int64_t(std::floor(double(puntiDati) * d * scX / totale));
                puntiDati = std::clamp<int64_t>(stima, minimoDati, puntiDati - 1);
                totale = misura(puntiDati);
            }
            puntiTitoli = titoli(puntiDati);
        }
        colpos.assign(n + 1, 0);
        colpos[0] = 1;
        if (totale <= 0) {
            // Columns of no width at all share the width equally.
            for (int i = 0; i + 1 < n; ++i)
                colpos[i + 1] = colpos[i] + d / n;
        } else if (totale / scX <= d || !media) {
            for (int i = 0; i + 1 < n; ++i)
                colpos[i + 1] = colpos[i] + massimo[i] * d / totale;
        } else {
            std::vector<double> mediaCol(n);
            for (int i = 0; i < n; ++i)
                mediaCol[i] = righeDati > 0 ? double(int64_t(somma[i]) / righeDati) : 0;
            std::vector<bool> numerica(n, false);
            for (int i = 0; i < n; ++i) {
                bool almenoUna = false, tutte = true;
                for (int64_t riga = 2; riga <= righeDati; ++riga) {
                    const QString c = g.Celle.cell(i, int(riga));
                    if (c.trimmed().isEmpty())
                        continue;
                    almenoUna = true;
                    for (QChar ch : c)
                        if (!(ch.isDigit() || QStringLiteral(" ,-./").contains(ch)))
                            tutte = false;
                }
                numerica[i] = almenoUna && tutte;
            }
            double numW = 0, txtW = 0, avgW = 0;
            for (int i = 0; i < n; ++i) {
                if (numerica[i]) {
                    numW += massimo[i];
                } else {
                    txtW += massimo[i];
                    avgW += mediaCol[i];
                }
            }
            std::vector<double> larg(n);
            if (numW / scX <= d) {
                const double resto = d - (numW + 1) / scX;
                for (int i = 0; i < n; ++i)
                    larg[i] = numerica[i] ? massimo[i] / scX
                                          : (txtW + avgW > 0 ? resto * (massimo[i] + mediaCol[i]) / (txtW + avgW) : 0);
            } else {
                double avgAll = 0;
                for (int i = 0; i < n; ++i) {
                    if (numerica[i])
                        mediaCol[i] = massimo[i];
                    avgAll += mediaCol[i];
                }
                for (int i = 0; i < n; ++i)
                    larg[i] = d * (massimo[i] + mediaCol[i]) / (totale + avgAll);
            }
            for (int i = 0; i + 1 < n; ++i)
                colpos[i + 1] = colpos[i] + larg[i];
        }
        colpos[n] = usW - 0.3;
    }

    QString TestoPagina() const
    {
        if (pagina == 0)
            return {};
        if (totale >= 2)
            return QStringLiteral("   Pag. %1/%2").arg(pagina).arg(totale);
        return QStringLiteral("   Pag. %1").arg(pagina);
    }

    // One page of the table; returns whether it overflowed.
    bool PaginaTabella(const GrigliaStampa& g, int64_t& prima, int64_t righe, double lh, int maxCar)
    {
        const Adatta a = ProvaSpazio(true, lh, 3.5, prima, righe);
        if (!a.sta) {
            fondoBlocco = a.fondo;
            return true;
        }
        const FontTabellare& fd = s.FontDati;
        const double s1 = lh * il * 1.05;
        QString titolo = IntercalaCarattere(s.Titolo, QStringLiteral(" "));
        if (titolo.size() > 120)
            titolo = s.Titolo;
        ScriviCella(titolo + TestoPagina(), 2, fd.Nome, 2, s1 * 0.5 + y, usW - 2.5, fd.Stile % 2 == 0 ? fd.Stile + 1 : fd.Stile,
                    fd.Punti + 1, fd.Colore);
        Linea(1, s1 * 1.2 + y, usW, s1 * 1.2 + y);
        if (lineeGriglia)
            Linea(1, s1 * 2.2 + y, usW, s1 * 2.2 + y);
        NuovaPagina(s1 * 1.2 + y);
        const int n = g.Colonne;
        for (int i = 1; i < n; ++i)
            Linea(colpos[i], y, colpos[i], a.fondo);
        const int64_t stileTitoli = fd.Stile % 2 == 0 ? fd.Stile + 1 : fd.Stile;
        double yc = s1 * 0.5 + y;
        for (int i = 0; i < n; ++i)
            ScriviCella(TestoCella(g, i, 0, maxCar), g.Allineamento[i], fd.Nome, colpos[i] + SpazioCella, yc,
                        colpos[i + 1] - colpos[i] - 2 * SpazioCella, stileTitoli, puntiTitoli, fd.Colore,
                        minimoTitoli);
        const double passo = lh * il;
        for (int64_t riga = prima; riga <= a.ultima; ++riga) {
            yc += passo;
            for (int i = 0; i < n; ++i)
                ScriviCella(TestoCella(g, i, int(riga), maxCar), g.Allineamento[i], fd.Nome, colpos[i] + SpazioCella,
                            yc, colpos[i + 1] - colpos[i] - 2 * SpazioCella, fd.Stile, puntiDati, fd.Colore,
                            minimoDati);
            if (riga == r.RigaLinea || (s.StampaGriglia && riga != a.ultima))
                Linea(colpos[0], yc + passo * 0.5, colpos[n], yc + passo * 0.5);
        }
        prima = a.ultima + 1;
        fondoBlocco = a.fondo;
        return a.trabocca;
    }
    double fondoBlocco = 0;

    bool BloccoNote(int64_t& prima)
    {
        const QStringList righe = Composta(s.Note, s.DatiNote);
        FontDi(s.FontNote);
        const double lh = AltezzaTesto();
        const Adatta a = ProvaSpazio(false, 0, 1.1, prima, righe.size());
        fondoBlocco = a.fondo;
        // The last line is exclusive here: a block that "fits" with no line
        // goes to the next page whole, so no line is lost under an empty frame;
        // on an empty page a line taller than the page is printed alone.
        int64_t fine = std::min<int64_t>(a.ultima, righe.size());
        if (!a.sta || (fine <= prima && y > 0))
            return true;
        if (fine <= prima)
            fine = prima + 1;
        if (s.BordoNote)
            Rettangolo(1, y, usW, a.fondo);
        double yc = lh * 0.75 + y;
        const std::vector<bool> inColonne = RigheInColonne(righe);
        for (int64_t i = prima; i < fine; ++i) {
            ScriviCella(righe[int(i)], 0, FacciaRiga(inColonne[size_t(i)], s.FontNote.Nome), 2, yc, usW - 2.5,
                        s.FontNote.Stile, s.FontNote.Punti, s.FontNote.Colore);
            yc += lh * il;
        }
        prima = fine;
        return prima < righe.size();
    }
};

} // namespace bralvo::tabellare
