// The settings start-up and shut-down, the folder layout, and the file copy
// that backups go through.
#include "foundation/settings_startup.h"

#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QFile>
#include <QSaveFile>

#include <initializer_list>
#include <utility>

namespace bralvo {

bool AutoImportAttivo = false;
std::function<void()> LiberaAttesaChiusura;
BRALVO_ELENCA_COLLEGAMENTO(LiberaAttesaChiusura);

namespace {

// Creates the folders that are missing, in the order given; a failure is
// reported by CreaCartella and the start-up goes on.
void creaMancanti(std::initializer_list<const QString*> cartelle)
{
    for (const QString* c : cartelle)
        if (!folderExists(*c))
            CreaCartella(*c);
}

// A file name as the program means it: trimmed, a relative one inside the
// data folder (the program never changes the current directory), the existing
// file whatever its case.
QString percorsoFile(const QString& nome) { return findExistingPath(EspandiPercorso(Pulisci(nome))); }

constexpr qint64 kBlocco = 512;

} // namespace

void ImpostaCartelle()
{
    ImpostaCartelleBase(CartellaProgrammaAvvio());
    // Without "Dati" every data folder is the program folder, which exists.
    creaMancanti({&Cartelle.Sys, &Cartelle.Altri, &Cartelle.Tmp});
    const rCartelle predefinite;
    Cartelle.Archivi = predefinite.Archivi;
    Cartelle.Pdf = predefinite.Pdf;
    Cartelle.Dxf = predefinite.Dxf;
    Cartelle.Export = predefinite.Export;
    CartelleArchivio(true);
}

void InizializzaProgramma(const QString& argomento)
{
    ImpostaCartelle();
    creaMancanti({&Cartelle.Altri, &Cartelle.Tmp, &Cartelle.Sys});
    VaiCartellaDati();
    LeggiLingua();
    CaricaDatiUtente();
    CaricaDirLavoro(true);
    AutoImportAttivo = Maiuscolo(argomento) == QLatin1String("AUTOIMPORT");
    if (AutoImportAttivo)
        CaricaAutoImport();
    // The mode may have changed above: its words, layouts and parameters follow.
    NomiArticolo();
    ImpostaColonneGriglie();
    CaricaParametri(FileParametriSistema(false));
    CaricaUltimo();
}

void ChiudiProgramma()
{
    SalvaUltimo();
    if (LiberaAttesaChiusura)
        LiberaAttesaChiusura();
}

bool CopiaFile(const QString& sorgente, const QString& destinazione)
{
    const QString da = percorsoFile(sorgente);
    const QString a = percorsoFile(destinazione);
    // Copying a file onto itself would at best do nothing; compared by real
    // path, so another spelling of the same file is caught too.
    if (!fileExists(da) || sameFile(da, a) || refuseProtectedFile(a))
        return false;
    QFile in(da);
    if (!in.open(QIODevice::ReadOnly)) {
        MostraErroreTesto(QStringLiteral("Nell'apertura del file: "), sorgente);
        return false;
    }
    // The copy goes to a temporary file that replaces the destination only
    // when it is complete.
    QSaveFile out(a);
    bool ok = !namesDrive(a) && out.open(QIODevice::WriteOnly);
    while (ok && !in.atEnd()) {
        const QByteArray blocco = in.read(kBlocco);
        ok = !blocco.isEmpty() && out.write(blocco) == blocco.size();
    }
    ok = ok && in.error() == QFileDevice::NoError && out.commit();
    if (!ok) {
        MostraErroreTesto(QStringLiteral("Nella copia sul file: "), destinazione);
        return false;
    }
    return true;
}

void CreaFileVuoto(const QString& nome)
{
    const QString percorso = percorsoFile(nome);
    if (refuseProtectedFile(percorso))
        return;
    QFile f(percorso);
    if (!namesDrive(percorso) && f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.close();
}

} // namespace bralvo
