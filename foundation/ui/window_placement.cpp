// Stored geometry applied to and taken from real windows.
#include "foundation/ui/window_placement.h"

#include "foundation/ui/window_look.h"
#include "foundation/working_mode.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace bralvo {

namespace {

QPointer<QWidget> g_principale;

// Placement coordinates start at the primary screen's top-left corner.
QPoint origine()
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->geometry().topLeft() : QPoint();
}

// Restores a window's geometry when it is first shown and stores it each time
// it is hidden. The window is scaled once only: scaling again at a later
// showing would enlarge its controls and fonts every time.
class GeometryKeeper final : public QObject {
public:
    GeometryKeeper(QWidget* finestra, QString nome)
        : QObject(finestra)
        , m_nome(std::move(nome))
    {
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* finestra = qobject_cast<QWidget*>(oggetto);
        if (!finestra || evento->spontaneous())
            return false;
        if (evento->type() == QEvent::Show && !m_ripristinata) {
            m_stato = RipristinaPosForm(finestra, m_nome);
            m_ripristinata = true;
        } else if (evento->type() == QEvent::Hide && m_ripristinata) {
            if (MemorizzaPosForm(finestra, m_nome, m_stato))
                LeggiFilePos(m_nome, m_stato.GeometriaApplicata); // what the next hide compares with
        }
        return false;
    }

private:
    QString m_nome;
    StatoPosForm m_stato;
    bool m_ripristinata = false;
};

// Fits every window the program opens, whether it keeps a stored geometry or
// not, inside the screen it opens on when it is shown, while the main window
// lives (the filter stays with the application once installed; without the
// main window there is no program to fit windows for).
class ScreenFitter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Show || evento->spontaneous() || !g_principale)
            return false;
        auto* finestra = qobject_cast<QWidget*>(oggetto);
        if (!finestra || !finestra->isWindow())
            return false;
        const Qt::WindowType tipo = finestra->windowType();
        if (tipo == Qt::Window || tipo == Qt::Dialog)
            AdattaFinestraAlloSchermo(finestra);
        return false;
    }
};

// The frame the window manager draws around a window. Until the window has
// been framed it is not known: the main window's frame stands for it, else a
// title bar and borders of the style's size.
QMargins corniceFinestra(const QWidget* finestra)
{
    if (finestra->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const auto cornice = [](const QWidget* w) {
        const QWindow* handle = w ? w->windowHandle() : nullptr;
        return handle ? handle->frameMargins() : QMargins();
    };
    if (const QMargins propria = cornice(finestra); !propria.isNull())
        return propria;
    if (const QMargins principale = cornice(FinestraPrincipale()); !principale.isNull())
        return principale;
    const QStyle* stile = finestra->style();
    const int bordo = stile->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, finestra);
    return {bordo, stile->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, finestra) + bordo, bordo, bordo};
}

// The screen a window placed at `pos` opens on.
const QScreen* schermoDi(const rPosForm& pos)
{
    const QRect rettangolo(QPoint(pos.Sinistra, pos.Alto) + origine(), QSize(pos.Larghezza, pos.Altezza));
    const QScreen* schermo = QGuiApplication::screenAt(rettangolo.center());
    return schermo ? schermo : QGuiApplication::primaryScreen();
}

// The least size the window can be given: its own minimum, and the least
// size of its layout.
QSize dimensioneMinima(const QWidget* finestra)
{
    QSize minima = finestra->minimumSize();
    if (finestra->layout())
        minima = minima.expandedTo(finestra->minimumSizeHint());
    return minima;
}

} // namespace

void ImpostaFinestraPrincipale(QWidget* finestra)
{
    g_principale = finestra;
    static QPointer<ScreenFitter> adattatore;
    if (!adattatore && qApp)
        qApp->installEventFilter(adattatore = new ScreenFitter(qApp));
}

QWidget* FinestraPrincipale()
{
    if (g_principale)
        return g_principale;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

bool PosizioniApplicabili() { return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

MetricheSchermo LeggiMetricheSchermo()
{
    MetricheSchermo m;
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return m;
    const QPoint o = origine();
    m.schermo = schermo->geometry().size();
    m.desktop = schermo->virtualGeometry().translated(-o);
    const QWidget* principale = FinestraPrincipale();
    m.principale = principale ? principale->geometry().translated(-o) : QRect(QPoint(), m.schermo);
    return m;
}

// Positions are those of the window's own area, without the frame the window
// manager adds: what is read is what is applied. A frame position read back
// and applied as the area's (as moving a window does before the window
// manager has framed it) would move the window up by its title bar at every
// opening.
rPosForm GeometriaFinestra(const QWidget* finestra)
{
    const QPoint p = finestra->geometry().topLeft() - origine();
    return {finestra->width(), finestra->height(), p.y(), p.x()};
}

void ApplicaGeometria(QWidget* finestra, const rPosForm& pos)
{
    if (PosizioniApplicabili())
        finestra->setGeometry(QRect(QPoint(pos.Sinistra, pos.Alto) + origine(), QSize(pos.Larghezza, pos.Altezza)));
    else
        finestra->resize(pos.Larghezza, pos.Altezza);
}

// The available area (without panels and docks) of that screen, in
// placement coordinates, and the window's frame, both safe at the screen's
// scale.
void AdattaAlloSchermo(const QWidget* finestra, rPosForm& pos)
{
    const QScreen* schermo = schermoDi(pos);
    QRect area = schermo ? schermo->availableGeometry().translated(-origine()) : QRect();
    QMargins cornice = corniceFinestra(finestra);
    AreaSicura(area, cornice, schermo ? schermo->devicePixelRatio() : 1);
    AdattaAllArea(pos, area, cornice, dimensioneMinima(finestra));
}

void AdattaFinestraAlloSchermo(QWidget* finestra)
{
    const rPosForm attuale = GeometriaFinestra(finestra);
    rPosForm adattata = attuale;
    AdattaAlloSchermo(finestra, adattata);
    if (!(adattata == attuale))
        ApplicaGeometria(finestra, adattata);
}

rFattoriScala ScalaConFattori(QWidget* finestra)
{
    if (!ScalaAttiva())
        return {};
    const QSize applicata = finestra->size();
    ScalaFinestra(finestra);
    return CalcolaFattoriScala(applicata, finestra->size());
}

StatoPosForm RipristinaPosForm(QWidget* finestra, const QString& nomeFinestra)
{
    StatoPosForm stato;
    LeggiPosForm(nomeFinestra, LeggiMetricheSchermo(), finestra == FinestraPrincipale(), stato.GeometriaApplicata);
    AdattaAlloSchermo(finestra, stato.GeometriaApplicata);
    ApplicaGeometria(finestra, stato.GeometriaApplicata);
    stato.FattoriScala = ScalaConFattori(finestra);
    // Scaling enlarges the window: it is fitted again, while the geometry
    // applied before scaling stays what closing compares with.
    if (ScalaAttiva())
        AdattaFinestraAlloSchermo(finestra);
    return stato;
}

bool MemorizzaPosForm(const QWidget* finestra, const QString& nomeFinestra, const StatoPosForm& stato)
{
    rPosForm attuale = GeometriaFinestra(finestra);
    if (!PosizioniApplicabili()) {
        attuale.Alto = stato.GeometriaApplicata.Alto;
        attuale.Sinistra = stato.GeometriaApplicata.Sinistra;
    }
    return SalvaPosForm(nomeFinestra, attuale, stato.GeometriaApplicata, stato.FattoriScala);
}

void RicordaPosForm(QWidget* finestra, const QString& nomeFinestra)
{
    finestra->installEventFilter(new GeometryKeeper(finestra, nomeFinestra));
}

} // namespace bralvo
