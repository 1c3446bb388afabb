// Reading and writing the edge-banding and 45-degree codes at the end of a
// piece's reference, the banding length they imply, and the codes of rotated
// and split pieces.
#include "cutting/reference_codes.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <utility>

namespace bralvo {

namespace {

// Where the code sits in a reference: [inizio, fine) after the first "#"
// (blanks between the "#" and the code skipped).
struct rPosizioneCodice {
    bool trovato = false;
    qsizetype cancelletto = -1;
    qsizetype inizio = 0;
    qsizetype fine = 0;
    QString codice;
};

rPosizioneCodice trovaCodice(const QString& riferimento)
{
    rPosizioneCodice p;
    p.cancelletto = riferimento.indexOf(u'#');
    p.trovato = p.cancelletto >= 0;
    if (!p.trovato)
        return p;
    p.codice = PrimaParola(riferimento.mid(p.cancelletto + 1));
    p.inizio = p.cancelletto + 1;
    while (p.inizio < riferimento.size() && riferimento.at(p.inizio).unicode() <= 32)
        ++p.inizio;
    p.fine = p.inizio + p.codice.size();
    return p;
}

// The reference with its code replaced by `nuovo`: the text before the "#",
// "#", the new code, then whatever followed the old code.
QString sostituisciCodice(const QString& riferimento, const rPosizioneCodice& p, const QString& nuovo)
{
    return riferimento.left(p.cancelletto) + u'#' + nuovo + riferimento.mid(p.fine);
}

bool nessunLato(const QString& codice) { return codice == QLatin1String("N") || codice == QLatin1String("n"); }

void erroreBordatura(const QString& testo)
{
    MostraErroreTesto(QStringLiteral("Nella decodifica della bordatura"), QStringLiteral(" #") + testo);
}

// The letters of the sides that are on, in the order L, H, l, h.
QString lettere(const rLatiBordo& lati)
{
    QString s;
    for (auto [acceso, lettera] : {std::pair{lati.L, u'L'}, {lati.H, u'H'}, {lati.l, u'l'}, {lati.h, u'h'}})
        if (acceso)
            s += QChar(lettera);
    return s;
}

// The code rewritten for one row of a split: `proprio` is the side the split
// cut off this row, `altro` the one it cut off the other row, `paralleli`
// the two sides along the split.
QString codiceRigaDivisa(const QString& riferimento, QChar proprio, QChar altro, const QString& paralleli)
{
    const rPosizioneCodice p = trovaCodice(riferimento);
    if (!p.trovato) {
        rLatiBordo lati = rLatiBordo::Tutti();
        bool* tolto = proprio == u'L' ? &lati.L : proprio == u'H' ? &lati.H : proprio == u'l' ? &lati.l : &lati.h;
        *tolto = false;
        return CodificaBordatura(riferimento, lati);
    }
    if (nessunLato(p.codice) || !p.codice.contains(proprio))
        return riferimento;
    QString nuovo;
    if (p.codice.contains(altro)) {
        nuovo = p.codice;
        nuovo.remove(proprio);
    } else {
        for (QChar c : p.codice)
            if (paralleli.contains(c))
                nuovo += c;
        if (nuovo.isEmpty())
            nuovo = QStringLiteral("N");
    }
    return sostituisciCodice(riferimento, p, nuovo);
}

// Adds to `e` the ends a 45-degree code (in capitals) names: "S" left, "D"
// right. False for a code of three or more letters (nothing read) or one
// with another letter (the valid letters still read).
bool leggiEstremi45(const QString& codice, rEstremi45& e)
{
    if (codice.size() >= 3)
        return false;
    bool valido = true;
    for (QChar c : codice) {
        if (c == u'S')
            e.Sinistra = true;
        else if (c == u'D')
            e.Destra = true;
        else
            valido = false;
    }
    return valido;
}

// The 45-degree code of one row of a split: the row keeps only the end that
// was an end of the whole piece (`sinistra`: the left one).
QString codiceTaglio45Diviso(const QString& riferimento, bool sinistra)
{
    const rPosizioneCodice p = trovaCodice(riferimento);
    rEstremi45 e;
    if (!p.trovato || !leggiEstremi45(Maiuscolo(p.codice), e))
        return riferimento;
    const rEstremi45 resta = sinistra ? rEstremi45{e.Sinistra, false} : rEstremi45{false, e.Destra};
    if (resta == e)
        return riferimento;
    if (!resta.Sinistra && !resta.Destra)
        return RiferimentoSenzaCodice(riferimento);
    return sostituisciCodice(riferimento, p, resta.Sinistra ? QStringLiteral("S") : QStringLiteral("D"));
}

} // namespace

// ---- Switches ----

bool BordaturaAttiva() { return ModoPannelli && Parametri.GestioneBordatura; }
bool Taglio45Attivo() { return ModoBarre && Parametri.GestioneBordatura; }

// ---- The code in a reference ----

QString CodiceRiferimento(const QString& riferimento, bool* trovato)
{
    const rPosizioneCodice p = trovaCodice(riferimento);
    if (trovato)
        *trovato = p.trovato;
    return p.codice;
}

QString RiferimentoSenzaCodice(const QString& riferimento)
{
    const qsizetype cancelletto = riferimento.indexOf(u'#');
    if (cancelletto < 0)
        return riferimento;
    const qsizetype blank = riferimento.indexOf(u' ', cancelletto);
    const QString parola = riferimento.mid(cancelletto, blank < 0 ? -1 : blank - cancelletto);
    return Pulisci(QString(riferimento).remove(parola));
}

// ---- Edge banding ----

double LunghezzaBordatura(const QString& riferimento, bool accumula, int64_t quantita, int64_t misura2,
                          int64_t misura1)
{
    const double la = double(quantita) * double(misura1);
    const double lh = double(quantita) * double(misura2);
    const int64_t ra = ArrotondaPari(la);
    const int64_t rh = ArrotondaPari(lh);
    bool trovato = false;
    const QString codice = CodiceRiferimento(riferimento, &trovato);
    if (!trovato) {
        if (accumula)
            for (LatoBordo lato : {LatoL, LatoH, Latol, Latoh})
                TotaliBordatura(lato, lato == LatoL || lato == Latol ? ra : rh, quantita);
        return 2 * (la + lh);
    }
    if (nessunLato(codice))
        return 0;
    double risultato = 0;
    bool errato = codice.size() >= 5;
    int lettereL = 0, lettereH = 0;
    if (!errato) {
        for (QChar c : codice) {
            const bool l = c == u'L' || c == u'l';
            const bool h = c == u'H' || c == u'h';
            if ((!l && !h) || (l && ++lettereL > 2) || (h && ++lettereH > 2)) {
                errato = true;
                continue;
            }
            risultato += l ? la : lh;
            if (accumula) {
                const LatoBordo lato = c == u'L' ? LatoL : c == u'l' ? Latol : c == u'H' ? LatoH : Latoh;
                TotaliBordatura(lato, l ? ra : rh, quantita);
            }
        }
    }
    if (errato)
        erroreBordatura(codice);
    return risultato;
}

rLatiBordo DecodificaBordatura(const QString& riferimento)
{
    bool trovato = false;
    const QString codice = CodiceRiferimento(riferimento, &trovato);
    if (!trovato)
        return rLatiBordo::Tutti();
    rLatiBordo lati;
    if (nessunLato(codice))
        return lati;
    bool errato = codice.size() >= 5;
    if (!errato) {
        // A doubled letter names both sides of its pair.
        QString c = codice;
        c.replace(QLatin1String("HH"), QLatin1String("Hh"));
        c.replace(QLatin1String("LL"), QLatin1String("Ll"));
        c.replace(QLatin1String("HLH"), QLatin1String("HLh"));
        c.replace(QLatin1String("LHL"), QLatin1String("LHl"));
        int coppiaL = 0, coppiaH = 0;
        for (QChar x : c) {
            bool* lato = x == u'L' ? &lati.L : x == u'H' ? &lati.H : x == u'l' ? &lati.l : x == u'h' ? &lati.h : nullptr;
            int* coppia = x == u'L' || x == u'l' ? &coppiaL : &coppiaH;
            if (!lato || ++*coppia > 2)
                errato = true;
            else
                *lato = true;
        }
    }
    if (errato)
        MostraErroreTesto(QStringLiteral("Nella decodifica della bordatura #"), codice);
    return lati;
}

QString CodificaBordatura(const QString& riferimento, const rLatiBordo& lati)
{
    const QString base = RiferimentoSenzaCodice(riferimento);
    if (lati == rLatiBordo::Tutti())
        return base;
    const QString codice = lettere(lati);
    return base + QStringLiteral(" #") + (codice.isEmpty() ? QStringLiteral("N") : codice);
}

QString RuotaCodiceBordatura(const QString& riferimento)
{
    bool trovato = false;
    const QString codice = CodiceRiferimento(riferimento, &trovato);
    if (!trovato || nessunLato(codice))
        return riferimento;
    QString nuovo;
    bool errato = codice.size() >= 5;
    for (qsizetype i = 0; i < codice.size() && !errato; ++i) {
        // A quarter turn: each side takes the place of the one before it.
        const QChar c = codice.at(i);
        if (c == u'L')
            nuovo += u'H';
        else if (c == u'H')
            nuovo += u'l';
        else if (c == u'l')
            nuovo += u'h';
        else if (c == u'h')
            nuovo += u'L';
        else
            errato = true;
    }
    if (errato) {
        erroreBordatura(riferimento);
        return riferimento;
    }
    return QString(riferimento).replace(u'#' + codice, u'#' + nuovo);
}

// ---- 45-degree ends ----

rEstremi45 DecodificaTaglio45(const QString& riferimento)
{
    rEstremi45 e;
    bool trovato = false;
    const QString codice = Maiuscolo(CodiceRiferimento(riferimento, &trovato));
    if (!trovato)
        return e;
    if (!leggiEstremi45(codice, e))
        MostraErroreTesto(QStringLiteral("Nella decodifica dei Tagli #"), codice);
    return e;
}

int CodiceTaglio45(const QString& riferimento)
{
    if (!Taglio45Attivo())
        return 0;
    const rEstremi45 e = DecodificaTaglio45(riferimento);
    return (e.Sinistra ? 1 : 0) + (e.Destra ? 2 : 0);
}

QString CodificaTaglio45(const QString& riferimento, const rEstremi45& estremi)
{
    const QString base = RiferimentoSenzaCodice(riferimento);
    QString codice;
    if (estremi.Sinistra)
        codice += u'S';
    if (estremi.Destra)
        codice += u'D';
    return codice.isEmpty() ? base : base + QStringLiteral(" #") + codice;
}

// ---- Codes of a split piece ----

void AggiornaCodiciBordo(QString& divisa, QString& nuova, bool lungoMisura1)
{
    const QChar latoDivisa = lungoMisura1 ? u'H' : u'l';
    const QChar latoNuova = lungoMisura1 ? u'h' : u'L';
    const QString paralleli = lungoMisura1 ? QStringLiteral("Ll") : QStringLiteral("Hh");
    divisa = codiceRigaDivisa(divisa, latoDivisa, latoNuova, paralleli);
    nuova = codiceRigaDivisa(nuova, latoNuova, latoDivisa, paralleli);
}

void AggiornaCodiciTaglio45(QString& divisa, QString& nuova)
{
    divisa = codiceTaglio45Diviso(divisa, true);
    nuova = codiceTaglio45Diviso(nuova, false);
}

// ---- Placed pieces ----

bool PezzoRuotato(const rNodoPiano* pezzo, const ListaProdIniz& descrizioniPezzi)
{
    if (!pezzo || pezzo->Larg == pezzo->Altz)
        return false;
    const rProdIniz* riga = CercaProdIniz(descrizioniPezzi, ValoreAssoluto(pezzo->idRiga));
    return riga && pezzo->Larg == riga->Altz;
}

bool PezzoRuotato(const rNodoPiano* pezzo) { return PezzoRuotato(pezzo, ListePiano.ListaDescrPezzi); }

QString RiferimentoPezzoPosato(const rNodoPiano* pezzo, const ListaProdIniz& descrizioniPezzi)
{
    if (!pezzo)
        return {};
    const QString riferimento = DatiProdotto(descrizioniPezzi, pezzo->idRiga);
    if (BordaturaAttiva() && riferimento.contains(u'#') && PezzoRuotato(pezzo, descrizioniPezzi))
        return RuotaCodiceBordatura(riferimento);
    return riferimento;
}

QString RiferimentoPezzoPosato(const rNodoPiano* pezzo)
{
    return RiferimentoPezzoPosato(pezzo, ListePiano.ListaDescrPezzi);
}

void ScambiaTestiSeRuotato(const rNodoPiano* pezzo, const ListaProdIniz& descrizioniPezzi, QString& a,
                           QString& b)
{
    if (ModoPannelli && Parametri.MisureOriginaliRuotati && PezzoRuotato(pezzo, descrizioniPezzi))
        std::swap(a, b);
}

void ScambiaTestiSeRuotato(const rNodoPiano* pezzo, QString& a, QString& b)
{
    ScambiaTestiSeRuotato(pezzo, ListePiano.ListaDescrPezzi, a, b);
}

} // namespace bralvo
