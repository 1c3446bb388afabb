// The hooks to other subsystems (see subsystem_links.h). Those the program
// can answer by itself start with that answer; the others stay empty until
// the program installs them.
#include "subsystem_links.h"

#include "materials_table.h"
#include "paths.h"
#include "ui/rounding_window.h"

namespace bralvo {

// ---- The materials table ----

std::function<QString(const QString&)> RotazioneMateriale = [](const QString& materiale) {
    return TabellaMateriali.RotazioneMateriale(materiale);
};
std::function<QString(const QString&)> ColoreMateriale = [](const QString& materiale) {
    return TabellaMateriali.ColoreMateriale(materiale);
};
std::function<QString(const QString&)> UnitaFattoreMateriale = [](const QString& materiale) {
    return TabellaMateriali.UnitaFattoreMateriale(materiale);
};

// The same name the photo commands store a photo under.
std::function<QString(const QString&)> FileFotoArticolo = [](const QString& codice) {
    return FileImmagini(SoloAmmessi(codice) + QStringLiteral(".jpg"));
};

void CaricaTabellaMateriali()
{
    // Loaded as a lookup loads it, so the used rows counted are this file's,
    // not those of the table of the other mode.
    TabellaMateriali.Caricata = false;
    TabellaMateriali.PreparaTabellaMateriali();
}

std::function<bool(const QString&, bool, bool)> ApriTabellaMateriali;
std::function<bool()> ApriAnalisiCosti;
int StatoCosti = 0;

// ---- Results: labels, summary, exports ----

std::function<void(const StringGrid&, bool)> StampaEtichette;
std::function<void(const QString&, int64_t)> MostraRiepilogo;
std::function<bool(const StringGrid&, int, int, int, const QString&, bool, bool, bool)> EsportaGriglia;
std::function<QString(const StringGrid&, bool)> EsportaCsvXSmart;
std::function<void(const QString&)> EsportaUdfCursal;

// ---- Input, settings and information ----

std::function<double(const QString&, int, double)> LeggiNumero = &LeggiNumeroFinestra;
std::function<bool(TForm1&, bool, QString&, bool)> ImportaDatiTesto;
std::function<void(int)> ApriParametri;
std::function<bool(int)> GruppoParametriOfferto;
std::function<bool()> MostraVersione;
std::function<bool()> ScegliCartelleLavoro;
std::function<void()> ImportaVersionePrecedente;
std::function<void(int, const QString&, const QString&, const QString&, bool)> MostraInformazioni;

} // namespace bralvo
