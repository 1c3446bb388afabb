// The ".pos" files, the placement rules and the undoing of interface scaling.
#include "foundation/window_geometry.h"

#include "foundation/file_system.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/settings_register.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <limits>

namespace bralvo {

bool SecondoSetPosizioni = false;
bool SchermoPrincipaleForzato = false;

namespace {

constexpr int kLarghezzaMinima = 300;
constexpr int kAltezzaMinima = 240;

// The placement works in 64 bits so that any value a file holds can be added
// and subtracted safely; a result that no window can have is brought back
// into the range of a pixel value.
int pixel(int64_t v)
{
    return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void ImpostaArgomentiPosizioni(const QStringList& argomenti)
{
    const QString primo = argomenti.isEmpty() ? QString() : argomenti.first();
    SecondoSetPosizioni = primo == u"2";
    SchermoPrincipaleForzato = primo == u"0";
}

int ModoAperturaFinestre()
{
    if (SchermoPrincipaleForzato)
        return AperturaSchermoPrincipale;
    const int64_t modo = Ultimo.AperturaFinestre;
    return modo >= AperturaSchermoPrincipale && modo <= AperturaAgganciata ? int(modo) : AperturaSchermoPrincipale;
}

// ---- The ".pos" file ----

QString NomeFilePos(bool scrittura, const QString& nomeFinestra)
{
    const QString nome = nomeFinestra + (SecondoSetPosizioni ? QStringLiteral("-2s.pos") : QStringLiteral(".pos"));
    const QString sys = findExistingPath(FileSys(nome));
    if (scrittura || fileExists(sys))
        return sys;
    return findExistingPath(FileDati(nome));
}

int LeggiRigaPos(const QString& riga)
{
    bool ok = false;
    const int valore = riga.trimmed().toInt(&ok);
    return ok ? valore : 0;
}

bool LeggiFilePos(const QString& nomeFinestra, rPosForm& pos)
{
    TextFileReader file(NomeFilePos(false, nomeFinestra));
    pos.Larghezza = LeggiRigaPos(file.readLine());
    pos.Altezza = LeggiRigaPos(file.readLine());
    pos.Alto = LeggiRigaPos(file.readLine());
    pos.Sinistra = LeggiRigaPos(file.readLine());
    return file.isOpen();
}

namespace {

// Where and how large each window opens, for everyone: written by the
// window itself as it closes.
const rFileImpostazioni& kDichiaratePosizioni = DichiaraFileImpostazioni(
    {QStringLiteral("<finestra>.pos"), QStringLiteral("ogni finestra alla sua chiusura"),
     [] { return QStringList{Cartelle.Sys, Cartelle.Dati}; }, {QStringLiteral("pos")}, QStringLiteral("Form1")});

bool scriviQuattroRighe(const QString& nomeFinestra, QSize dimensione, int alto, int sinistra)
{
    const ProtectedFileWrite propria(FileDi(kDichiaratePosizioni));
    return writeTextFile(NomeFilePos(true, nomeFinestra),
                         {QString::number(dimensione.width()), QString::number(dimensione.height()),
                          QString::number(alto), QString::number(sinistra)});
}

} // namespace

bool ScriviFilePos(const QString& nomeFinestra, const rPosForm& pos, const rFattoriScala& fattori)
{
    return scriviQuattroRighe(nomeFinestra, DimensioneNonScalata(QSize(pos.Larghezza, pos.Altezza), fattori),
                              pos.Alto, pos.Sinistra);
}

// ---- Placement ----

bool PosizionaFinestra(rPosForm& pos, int modo, bool finestraPrincipale, const MetricheSchermo& schermo)
{
    int64_t W = pos.Larghezza, H = pos.Altezza, T = pos.Alto, L = pos.Sinistra;
    const int64_t MW = schermo.principale.width(), MH = schermo.principale.height();
    const int64_t MT = schermo.principale.top(), ML = schermo.principale.left();
    const int64_t SW = schermo.schermo.width(), SH = schermo.schermo.height();
    const auto scrivi = [&] {
        pos = {pixel(W), pixel(H), pixel(T), pixel(L)};
    };
    // The default size: most of the primary screen, at most 1024 x 768.
    const auto dimensionePredefinita = [&] {
        W = std::min<int64_t>(ArrotondaPari(double(SW) * 0.99), 1024);
        H = std::min<int64_t>(ArrotondaPari(double(SH) * 0.87), 768);
    };
    const bool principaleGrande = MW >= 640 && MH >= 480;
    // Inside a large main window, just short of its edges.
    const auto dentroPrincipale = [&] {
        W = MW - 30;
        H = MH - 30;
        T = MT + 24;
        L = ML + 24;
    };

    if (finestraPrincipale) {
        if (modo == AperturaFinestraPrincipale)
            modo = AperturaLibera;
    } else {
        // On two screens, a main window whose corner lies on the primary
        // screen places the others as on the main screen.
        if (modo == AperturaDueSchermi && MT >= 0 && MT < ArrotondaPari(double(SH) - 0.3 * double(MH)) && ML >= 0
            && ML < ArrotondaPari(double(SW) - 0.3 * double(MW)))
            modo = AperturaSchermoPrincipale;
        // No usable stored size.
        if (W < kLarghezzaMinima && H < kAltezzaMinima) {
            if (modo == AperturaFinestraPrincipale) {
                W = MW - 30;
                H = MH - 30;
                T = MT + 8;
                L = ML + 8;
            } else {
                dimensionePredefinita();
                T = (SH - H) / 2;
                L = (SW - W) / 2;
            }
        }
    }

    if (modo == AperturaFinestraPrincipale && MW >= W && MH >= H) {
        // It fits inside the main window: kept there, centred on an axis
        // where it sticks out.
        W = std::max<int64_t>(kLarghezzaMinima, std::min(MW, W));
        H = std::max<int64_t>(kAltezzaMinima, std::min(MH, H));
        if (T < MT || MT + MH < T + H)
            T = MT + (MH - H) / 2;
        if (L < ML || ML + MW < L + W)
            L = ML + (MW - W) / 2;
        scrivi();
        return false;
    }
    if (modo == AperturaFinestraPrincipale && principaleGrande) {
        dentroPrincipale();
        scrivi();
        return true;
    }
    if (W < kLarghezzaMinima) {
        if (principaleGrande) {
            dentroPrincipale();
        } else {
            dimensionePredefinita();
            T = MT + 8;
            L = ML + 8;
        }
        scrivi();
        return false;
    }
    if (modo == AperturaLibera) {
        scrivi();
        return false;
    }

    if (modo == AperturaSchermoPrincipale) {
        W = std::max<int64_t>(kLarghezzaMinima, std::min(SW, W));
        H = std::max<int64_t>(kAltezzaMinima, std::min(SH, H));
    } else {
        W = std::max<int64_t>(kLarghezzaMinima, W);
        H = std::max<int64_t>(kAltezzaMinima, H);
    }

    const QRect& d = schermo.desktop;
    if (modo == AperturaDueSchermi) {
        if (!finestraPrincipale) {
            if (T < d.top() || T > d.bottom())
                T = MT + 8;
            if (L < d.left() || L > d.right())
                L = ML + 8;
        }
    } else if (modo == AperturaAgganciata) {
        if (!finestraPrincipale) {
            T = MT + 8;
            L = ML + 8;
        }
    } else {
        // The bottom edge stays 30 pixels above the screen's, the right edge
        // on the screen, but never above or left of the first pixel.
        T = std::max<int64_t>(1, std::min(SH - 30 - H, T));
        L = std::max<int64_t>(1, std::min(SW - W, L));
    }
    scrivi();
    return false;
}

bool LeggiPosForm(const QString& nomeFinestra, const MetricheSchermo& schermo, bool finestraPrincipale, rPosForm& pos)
{
    const bool letto = LeggiFilePos(nomeFinestra, pos);
    return PosizionaFinestra(pos, ModoAperturaFinestre(), finestraPrincipale, schermo) || letto;
}

void AdattaAllArea(rPosForm& pos, const QRect& area, const QMargins& cornice, QSize minima)
{
    if (area.isEmpty())
        return;
    const int larghezzaLibera = area.width() - cornice.left() - cornice.right();
    const int altezzaLibera = area.height() - cornice.top() - cornice.bottom();
    pos.Larghezza = std::max(std::min(pos.Larghezza, larghezzaLibera), minima.width());
    pos.Altezza = std::max(std::min(pos.Altezza, altezzaLibera), minima.height());
    // Right and bottom edges in first, then the left and top ones, which win
    // for a window larger than the area.
    const auto dentro = [](int inizio, int lunghezza, int primo, int dopo, int prima, int oltre) {
        inizio = std::min(inizio, oltre - dopo - lunghezza);
        return std::max(inizio, primo + prima);
    };
    pos.Sinistra = dentro(pos.Sinistra, pos.Larghezza, area.left(), cornice.right(), cornice.left(),
                          area.left() + area.width());
    pos.Alto = dentro(pos.Alto, pos.Altezza, area.top(), cornice.bottom(), cornice.top(), area.top() + area.height());
}

void AreaSicura(QRect& area, QMargins& cornice, double scala)
{
    if (area.isEmpty() || scala <= 0 || scala == 1)
        return;
    // A left or top edge at 0 is the screen's own (0 device pixels); any
    // other may have been rounded down.
    area.adjust(area.left() != 0 ? 1 : 0, area.top() != 0 ? 1 : 0, -1, -1);
    // A border thinner than half a scaled pixel is told as none; a window
    // without a frame has none indeed.
    if (!cornice.isNull())
        cornice += QMargins(1, 1, 1, 1);
}

// ---- Interface scaling and storing at close ----

rFattoriScala CalcolaFattoriScala(QSize applicata, QSize scalata)
{
    return {DividiReale(applicata.width(), scalata.width()), DividiReale(applicata.height(), scalata.height())};
}

QSize DimensioneNonScalata(QSize attuale, const rFattoriScala& fattori)
{
    if (!ScalaAttiva())
        return attuale;
    return {pixel(ArrotondaPari(attuale.width() * fattori.Larghezza)),
            pixel(ArrotondaPari(attuale.height() * fattori.Altezza))};
}

bool SalvaPosForm(const QString& nomeFinestra, const rPosForm& attuale, const rPosForm& GeometriaApplicata,
                  const rFattoriScala& FattoriScala)
{
    // A window shown below the least usable size never rewrites its file.
    if (GeometriaApplicata.Larghezza < kLarghezzaMinima || GeometriaApplicata.Altezza < kAltezzaMinima)
        return false;
    const QSize dimensione = DimensioneNonScalata(QSize(attuale.Larghezza, attuale.Altezza), FattoriScala);
    if (dimensione == QSize(GeometriaApplicata.Larghezza, GeometriaApplicata.Altezza)
        && attuale.Alto == GeometriaApplicata.Alto && attuale.Sinistra == GeometriaApplicata.Sinistra)
        return false;
    return scriviQuattroRighe(nomeFinestra, dimensione, attuale.Alto, attuale.Sinistra);
}

} // namespace bralvo
