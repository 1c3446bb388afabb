// One opening of the program-parameters dialog: the buttons' effects on the
// parameters in force and on their files.
#include "settings/parameter_session.h"

#include "cutting/plan_lists.h"
#include "foundation/file_system.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/settings_register.h"
#include "foundation/working_mode.h"
#include "settings/general_pages.h"

namespace bralvo {

QString SetParametriScelto;

SessioneParametri::SessioneParametri(int gruppo, const QString& materiale)
{
    m_precisioneApertura = PrecisioneMisure;
    m_precisioneListe = PrecisioneMisure;
    m_unitaApertura = Parametri.CodiceUnitaMisura;
    CaricaDirLavoro();
    m_contesto = ContestoCorrente(gruppo, materiale);
    riempi();
}

namespace {
const char* const kCampiUtente[] = {"Edit15", "Edit16", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23"};
// The controls of the units page, carried from the dialog into the mode's
// file.
bool delleMisure(const rControlloParametro& c) { return c.pagina == 40; }
// The program parameters of the mode, written by the dialog that only a
// user with its right opens: the program's own write of a file the access
// control keeps from any name a user types.
bool scriviParametriSistema(const QString& file, const rParametriProgramma& p)
{
    const ProtectedFileWrite propria(file);
    return ScriviParametriDaRecord(file, p);
}
} // namespace

void SessioneParametri::riempi()
{
    m_contesto = ContestoCorrente(m_contesto.gruppo, m_contesto.materiale);
    ParametriInControlli(Parametri, m_modulo, m_contesto);
    for (int i = 0; i < RigheDatiUtente; ++i)
        m_modulo[QString::fromLatin1(kCampiUtente[i])].testo = DatiUtente[size_t(i)];
    if (m_contesto.gruppo == 2)
        GeneraliInControlli(m_modulo, m_contesto);
}

SessioneParametri::Esito SessioneParametri::salvaGenerali(QString& campo, QString& file)
{
    switch (SalvaParametriGenerali(m_modulo, campo, file)) {
    case EsitoGenerali::DatiErrati: return Esito::DatiErrati;
    case EsitoGenerali::FileNonScritto: return Esito::FileNonScritto;
    case EsitoGenerali::Fatto: break;
    }
    m_salvato = true;
    return Esito::Fatto;
}

bool SessioneParametri::salvaDatiUtente(QString& file)
{
    for (int i = 0; i < RigheDatiUtente; ++i)
        DatiUtente[size_t(i)] = m_modulo[QString::fromLatin1(kCampiUtente[i])].testo;
    file = FileSys(NomeFileDatiUtente());
    if (!SalvaFileDatiUtente())
        return false;
    m_salvato = true;
    return true;
}

SessioneParametri::Esito SessioneParametri::salvaMisure(QString& campo, QString& file)
{
    rParametriProgramma p;
    double progressivo = 0;
    if (!leggi(p, progressivo, campo))
        return Esito::DatiErrati;
    // The file's own values, shown at the file's precision, take the units
    // page of the dialog and are read back as the dialog reads them.
    file = FileParametriSistema(true);
    rParametriProgramma f;
    bool errore = false;
    LeggiParametriInRecord(FileParametriSistema(false), f, errore);
    const int precisione = PrecisioneMisure;
    ImpostaPrecisione(int(f.DecimaliMisure));
    ModuloParametri mf;
    ParametriInControlli(f, mf, m_contesto);
    ImpostaPrecisione(precisione);
    for (const auto& c : ControlliParametri())
        if (delleMisure(c))
            mf[QString::fromLatin1(c.nome)] = m_modulo.at(QString::fromLatin1(c.nome));
    CalcolaVisibilita(mf, m_contesto);
    double nonUsato = 0;
    if (!LeggiModuloParametri(mf, m_contesto, f, nonUsato, campo))
        return Esito::DatiErrati;
    if (!scriviParametriSistema(file, f))
        return Esito::FileNonScritto;
    applica(p, progressivo);
    return Esito::Fatto;
}

void SessioneParametri::aggiorna() { CalcolaVisibilita(m_modulo, m_contesto); }

void SessioneParametri::applicaMisure()
{
    ImpostaPrecisione(DecimaliScelti(m_modulo));
    Parametri.DecimaliMisure = PrecisioneMisure;
    Parametri.CodiceUnitaMisura = m_modulo[QStringLiteral("RadioGroup7")].voce;
}

bool SessioneParametri::leggi(rParametriProgramma& p, double& progressivo, QString& campo) const
{
    p = Parametri;
    progressivo = Ultimo.ProgressivoCodiceBarre;
    return LeggiModuloParametri(m_modulo, m_contesto, p, progressivo, campo);
}

void SessioneParametri::applica(const rParametriProgramma& p, double progressivo)
{
    // A confirmation ends an earlier restore of the defaults: they stay.
    m_primaDeiPredefiniti.reset();
    ParametriInVigore(p);
    Ultimo.ProgressivoCodiceBarre = progressivo;
    m_salvato = true;
}

SessioneParametri::Esito SessioneParametri::confermaSoloPiano(QString& campo)
{
    rParametriProgramma p;
    double progressivo = 0;
    if (!leggi(p, progressivo, campo))
        return Esito::DatiErrati;
    applica(p, progressivo);
    return Esito::Fatto;
}

SessioneParametri::Esito SessioneParametri::confermaNuoviPiani(QString& campo, QString& file)
{
    rParametriProgramma p;
    double progressivo = 0;
    if (!leggi(p, progressivo, campo))
        return Esito::DatiErrati;
    file = FileParametriSistema(true);
    if (!scriviParametriSistema(file, p))
        return Esito::FileNonScritto;
    applica(p, progressivo);
    return Esito::Fatto;
}

void SessioneParametri::ripristinaPredefiniti()
{
    if (!m_primaDeiPredefiniti) {
        rParametriProgramma prima = Parametri;
        prima.DecimaliMisure = PrecisioneMisure;
        m_primaDeiPredefiniti = prima;
    }
    // The file is a copy for the user's eyes; the undo works from memory.
    SalvaParametri(FileTmp(QStringLiteral("dati.tmp")));
    ParametriInVigore(ValoriParametriPredefiniti());
    riempi();
}

void SessioneParametri::dopoSet()
{
    // A set loaded or saved stays in force whatever follows: it ends an
    // earlier restore of the defaults, and cancelling keeps its precision
    // and unit.
    m_primaDeiPredefiniti.reset();
    m_precisioneApertura = PrecisioneMisure;
    m_unitaApertura = Parametri.CodiceUnitaMisura;
    riempi();
}

SessioneParametri::Esito SessioneParametri::caricaSet(const QString& file)
{
    rParametriProgramma p;
    bool errore = false;
    if (!fileExists(file) || !LeggiParametriInRecord(file, p, errore))
        return Esito::FileNonLetto;
    ErroreDatiNumerici(errore);
    ParametriInVigore(p);
    dopoSet();
    return Esito::Fatto;
}

SessioneParametri::Esito SessioneParametri::salvaSet(const QString& file, QString& campo)
{
    rParametriProgramma p;
    double progressivo = 0;
    if (!leggi(p, progressivo, campo))
        return Esito::DatiErrati;
    // The dialog's own write of a set, a name of the archive's sets: whatever
    // name was chosen, no other kept file is reached.
    const ProtectedFileWrite propria(FileDi(SetParametri()));
    if (!ScriviParametriDaRecord(file, p))
        return Esito::FileNonScritto;
    ParametriInVigore(p);
    Ultimo.ProgressivoCodiceBarre = progressivo;
    dopoSet();
    return Esito::Fatto;
}

QString SessioneParametri::fileSetMateriale() const
{
    return m_contesto.materiale.isEmpty() ? QString() : FileParametriMateriale(m_contesto.materiale);
}

bool SessioneParametri::setMaterialeOfferto() const
{
    return m_contesto.gruppo == 1 && m_contesto.parametriMateriale && !m_contesto.materiale.isEmpty();
}

bool SessioneParametri::chiudi()
{
    if (!m_salvato) {
        if (m_primaDeiPredefiniti) {
            ParametriInVigore(*m_primaDeiPredefiniti);
            m_primaDeiPredefiniti.reset();
        }
        ImpostaPrecisione(m_precisioneApertura);
        Parametri.DecimaliMisure = PrecisioneMisure;
        Parametri.CodiceUnitaMisura = m_unitaApertura;
    }
    if (PrecisioneMisure == m_precisioneListe)
        return false;
    int64_t vecchia = 1;
    for (int i = 0; i < m_precisioneListe; ++i)
        vecchia *= 10;
    CambiaScalaListePiano(vecchia, ScalaLunghezze);
    return true;
}

void CambiaScalaListePiano(int64_t vecchiaScala, int64_t nuovaScala)
{
    if (vecchiaScala == nuovaScala || vecchiaScala <= 0)
        return;
    const double fattore = double(nuovaScala) / double(vecchiaScala);
    const auto converti = [fattore](int64_t& v) { v = ArrotondaPari(double(v) * fattore); };
    for (int i = 1; i <= rListePiano::NumeroListe; ++i) {
        for (rNodoPiano& n : ListePiano.Lista(i)) {
            for (int64_t* v : {&n.Larg, &n.Altz, &n.X, &n.Y, &n.LargNetta, &n.AltzNetta, &n.CoppiaA, &n.CoppiaB})
                converti(*v);
        }
    }
    for (ListaProdIniz* lista : {&ListePiano.ListaDescrPannelli, &ListePiano.ListaDescrPezzi}) {
        for (rProdIniz& r : *lista) {
            for (int64_t* v : {&r.Larg, &r.Altz, &r.rmLarg, &r.rmAltz, &r.rmArea, &r.rmMinD})
                converti(*v);
        }
    }
}

} // namespace bralvo
