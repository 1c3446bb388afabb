// One opening of the cost analysis without its window.
#include "materials/cost_session.h"

#include "cutting/plan_lists.h"
#include "foundation/file_system.h"
#include "foundation/job_header.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_register.h"
#include "foundation/translation.h"
#include "materials/cost_files.h"
#include "materials/quotation_grids.h"

#include <QFile>
#include <QFileInfo>

namespace bralvo {

// Carries one cost session through its rSessioneCosti: an opening step sets the mode and the key,
// and saving or deleting later reads them. In material mode InizioSessioneMateriale must run
// before PreparaParametriMateriale, which builds the file name from Chiave. PreparaPreventivo
// needs no earlier step, as it takes the key from the form it fills. Both openings clear Salvato,
// and SalvaSessione sets it again once the data is stored.
bool InizioSessioneMateriale(rSessioneCosti& s, const QString& materiale)
{
    s.Materiale = materiale;
    s.Chiave = SoloAmmessi(materiale.trimmed());
    s.ModoMateriale = true;
    s.Salvato = false;
    return !s.Chiave.isEmpty();
}

void PreparaPreventivo(rSessioneCosti& s, const rListePiano& liste, const rTotaliOrdinePreventivo& ordine,
                       const QString& filePiano)
{
    s.ModoMateriale = false;
    s.Salvato = false;
    rModuloPreventivo& m = s.Modulo;
    m.RigaTotale = 0;
    ImpostaGrigliePreventivo(m, int(liste.ListaProdotti.Conta()), int(liste.ListaUtilizzati.Conta()));
    RiempiGrigliaPezzi(m, liste, true);
    RiempiGrigliaMateriali(m, liste);
    CaricaParametriDefault(m, false, 0);
    CalcolaCosti(m, liste, ordine);
    RaggruppaArticoli(m.GrigliaPezzi, m.RaggruppaArticoli, DFT(QStringLiteral("T O T A L E")),
                      CodiceSecondaUnita(m.UnitaComune));
    s.Chiave = m.ChiaveMateriale;
    // A quotation in state 2, the state SalvaSessione leaves, skips both this block and the cost
    // file below, so its stored date, reference and options survive a reopening.
    if (StatoPreventivo <= 1) {
        m.Data = GiornoOggiPreventivo();
        // Only the last extension goes: "ordine.12.dat" gives "ordine.12".
        m.Riferimento = QFileInfo(filePiano).completeBaseName();
        // A job not yet saved is referred to by its name.
        if (m.Riferimento.trimmed().isEmpty())
            m.Riferimento = TitoloOFile();
    }
    // The empty key is tested first, so no file name is built from it. The costs above used the
    // default options, hence the recalculation once a file has replaced them.
    if (StatoPreventivo < 2 && !s.Chiave.isEmpty()
        && CaricaParametriPreventivo(m, NomeFileParametriMateriale(s.Chiave), false))
        RicalcolaPreventivo(m, liste, ordine);
}

void PreparaParametriMateriale(rSessioneCosti& s)
{
    rModuloPreventivo& m = s.Modulo;
    m.RigaTotale = 0;
    ImpostaGrigliePreventivo(m, 0, 0);
    CaricaParametriDefault(m, true, 0);
    const QString file = NomeFileParametriMateriale(s.Chiave);
    // Without a file the defaults loaded above stand.
    if (QFileInfo::exists(file))
        CaricaParametriPreventivo(m, file, false);
}

bool SalvaSessione(rSessioneCosti& s)
{
    if (s.ModoMateriale) {
        // Must be constructed before the write; it lives until this branch ends, also on the early
        // return.
        const ProtectedFileWrite propria(FileDi(CostiMateriale()));
        if (!FileParametriPreventivo(s.Modulo, NomeFileParametriMateriale(s.Chiave), false))
            return false;
    } else {
        ParametriCosti(s.Modulo);
        StatoPreventivo = 2;
    }
    s.Salvato = true;
    return true;
}

bool CancellaParametriMateriale(const rSessioneCosti& s)
{
    // A quotation names the plan's current material, whose key is its name.
    const QString nome = s.Materiale.trimmed().isEmpty() ? s.Chiave : s.Materiale;
    // The key is tested before the question, so an empty one returns without a prompt.
    if (s.Chiave.isEmpty()
        || !ChiediTesto(QStringLiteral("Confermi la cancellazione dei parametri del materiale"),
                        QStringLiteral(" \"") + nome + u'"'))
        return false;
    const ProtectedFileWrite propria(FileDi(CostiMateriale()));
    removeFile(NomeFileParametriMateriale(s.Chiave));
    return true;
}

QString NomePdfPreventivo(const QString& commessa, const QString& cliente)
{
    if (!commessa.trimmed().isEmpty())
        return commessa.trimmed();
    const QString nome = SoloAmmessi(cliente.trimmed());
    // A client of disallowed characters only, such as "***", also ends at the fixed name.
    return nome.isEmpty() ? QStringLiteral("StPreventivo") : nome;
}

} // namespace bralvo
