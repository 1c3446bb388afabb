// The hooks to other subsystems (see subsystem_links.h). Those the program
// can answer with the foundation alone start with that answer; the others
// stay empty until the program installs them. Each enters the list of the
// program's hooks right after its definition (links_registry.h).
#include "links/subsystem_links.h"

#include "foundation/links_registry.h"
#include "foundation/paths.h"

namespace bralvo {

// ---- The materials table ----

std::function<QString(const QString&)> RotazioneMateriale;
BRALVO_ELENCA_COLLEGAMENTO(RotazioneMateriale);
std::function<QString(const QString&)> ColoreMateriale;
BRALVO_ELENCA_COLLEGAMENTO(ColoreMateriale);
std::function<QString(const QString&)> UnitaFattoreMateriale;
BRALVO_ELENCA_COLLEGAMENTO(UnitaFattoreMateriale);

// The same name the photo commands store a photo under.
std::function<QString(const QString&)> FileFotoArticolo = [](const QString& codice) {
    return FileImmagini(SoloAmmessi(codice) + QStringLiteral(".jpg"));
};
BRALVO_ELENCA_COLLEGAMENTO(FileFotoArticolo);

std::function<bool(const QString&, bool, bool)> ApriTabellaMateriali;
BRALVO_ELENCA_COLLEGAMENTO(ApriTabellaMateriali);
std::function<bool()> ApriAnalisiCosti;
BRALVO_ELENCA_COLLEGAMENTO(ApriAnalisiCosti);
std::function<rTotaliOrdinePreventivo()> TotaliOrdinePreventivo;
BRALVO_ELENCA_COLLEGAMENTO(TotaliOrdinePreventivo);
int StatoCosti = 0;

// ---- Results: labels, summary, exports ----

std::function<void(const StringGrid&, bool)> StampaEtichette;
BRALVO_ELENCA_COLLEGAMENTO(StampaEtichette);
std::function<void(const QString&, int64_t)> MostraRiepilogo;
BRALVO_ELENCA_COLLEGAMENTO(MostraRiepilogo);
std::function<bool(double, int64_t&)> MostraElencoPdT;
BRALVO_ELENCA_COLLEGAMENTO(MostraElencoPdT);
std::function<bool(const StringGrid&, int, int, int, const QString&, bool, bool, bool)> EsportaGriglia;
BRALVO_ELENCA_COLLEGAMENTO(EsportaGriglia);
std::function<QString(const StringGrid&, bool)> EsportaCsvXSmart;
BRALVO_ELENCA_COLLEGAMENTO(EsportaCsvXSmart);
std::function<void(const QString&)> EsportaUdfCursal;
BRALVO_ELENCA_COLLEGAMENTO(EsportaUdfCursal);

// ---- Input, settings and information ----

std::function<bool(StringGrid&, QString&, bool)> ImportaDatiTesto;
BRALVO_ELENCA_COLLEGAMENTO(ImportaDatiTesto);
std::function<void(int)> ApriParametri;
BRALVO_ELENCA_COLLEGAMENTO(ApriParametri);
std::function<bool(int)> GruppoParametriOfferto;
BRALVO_ELENCA_COLLEGAMENTO(GruppoParametriOfferto);
std::function<bool()> MostraVersione;
BRALVO_ELENCA_COLLEGAMENTO(MostraVersione);
std::function<bool()> ScegliCartelleLavoro;
BRALVO_ELENCA_COLLEGAMENTO(ScegliCartelleLavoro);
std::function<void()> ImportaVersionePrecedente;
BRALVO_ELENCA_COLLEGAMENTO(ImportaVersionePrecedente);
std::function<void(int, const QString&, const QString&, const QString&, bool)> MostraInformazioni;
BRALVO_ELENCA_COLLEGAMENTO(MostraInformazioni);

} // namespace bralvo
