// The working-folders rules (see working_folders.h).
#include "working_folders.h"

#include "folders.h"
#include "messages.h"
#include "paths.h"
#include "settings_files.h"
#include "settings_startup.h"

namespace bralvo {

rCampiCartelle CampiCartelle() { return {Cartelle.Archivi, Cartelle.Pdf, Cartelle.Dxf, Cartelle.Export}; }

QString CartellaMostrata(const QString& memorizzata)
{
    QString r = memorizzata;
    return r.replace(u'\\', u'/');
}

rCampiCartelle CampiMostrati(const rCampiCartelle& m)
{
    return {CartellaMostrata(m.Archivi), CartellaMostrata(m.Pdf), CartellaMostrata(m.Dxf), CartellaMostrata(m.Export)};
}

QString CartellaDaMemorizzare(const QString& mostrata, const QString& memorizzata)
{
    return mostrata == CartellaMostrata(memorizzata) ? memorizzata : mostrata;
}

rCampiCartelle CampiDaMemorizzare(const rCampiCartelle& v, const rCampiCartelle& m)
{
    return {CartellaDaMemorizzare(v.Archivi, m.Archivi), CartellaDaMemorizzare(v.Pdf, m.Pdf),
            CartellaDaMemorizzare(v.Dxf, m.Dxf), CartellaDaMemorizzare(v.Export, m.Export)};
}

bool CartelleCambiate(const rCampiCartelle& prima, const rCampiCartelle& dopo)
{
    return prima.Archivi != dopo.Archivi || prima.Pdf != dopo.Pdf || prima.Dxf != dopo.Dxf;
}

QString ArchivioPredefinito() { return rCartelle{}.Archivi; }

QString CartellaPredefinita(const QString& archivio, const QString& sotto)
{
    return PercorsoRelativo(CartellaOAlternativa(SottoCartella(archivio, sotto), EspandiPercorso(archivio)));
}

bool ConfermaCartelle(const rCampiCartelle& campi)
{
    const bool cambiate = CartelleCambiate(CampiCartelle(), campi);
    Cartelle.Archivi = campi.Archivi;
    Cartelle.Pdf = campi.Pdf;
    Cartelle.Dxf = campi.Dxf;
    Cartelle.Export = campi.Export;
    if (!SalvaDirLavoro())
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), FileSys(QStringLiteral("DirLavoro.DAT")));
    CartelleArchivio(true);
    return cambiate;
}

} // namespace bralvo
