// Working mode, length scale, units of measure, item words, table column
// layout and the other program-wide values nearly every unit reads, with the
// small routines that turn those settings into texts, numbers and layouts.
// Everything here is plain data with functions over it; nothing owns a window.
#pragma once

#include "foundation/number_limits.h"
#include "foundation/settings_records.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

namespace bralvo {

// ---- Working mode ----

// The two flags are always opposite; rectangular (panels) is the default.
extern bool ModoBarre;
extern bool ModoPannelli;
// Sets both flags.
void ImpostaModoBarre(bool barre);

// ---- Length scale ----

// Lengths are 64-bit integers: the value in the length unit times the scale.
extern int PrecisioneMisure;   // precision code 0, 1 or 2
extern int64_t ScalaLunghezze; // 1, 10 or 100
extern int FormatoLunghezze;   // number format code of lengths: 0, 21 or 10

// 1: scale 10, code 21; 2: scale 100, code 10; any other: scale 1, code 0.
void ImpostaPrecisione(int codice);
QString TestoLunghezza(int64_t lunghezza);
QString TestoLunghezza2(int64_t lunghezza);
QString TestoLunghezzaVuota(int64_t lunghezza);
// The text in the length unit to internal units, halves to the even
// neighbour; a text that does not read, or reads as a length beyond `limite`
// in size (the range the program computes with), gives 0 and sets the
// caller's flag.
int64_t LeggiMisura(const QString& testo, bool& errore, int64_t limite = kLimiteMisure);
int64_t MisuraDaTesto(const QString& testo);

// ---- Units of measure (program parameters lines 57, 113, 114, 130-133) ----

double UnitaPerMetro();
QString NomeUnitaLunghezza();
QString UnitaTraParentesi();
QString ParolaArea();
QString ParolaLunghezza();
QString UnitaArea();
QString SuffissoUnita();
QString TestoArea(double area);
QString TestoAreaUnita(double area);
QString TestoMetri(double lunghezza);
int FormatoQuantita();
QString SecondaMisuraModo(const QString& testo);
// Completes empty custom unit words ("mq", "m", "in/100", 100000/25.4).
void UnitaPredefinite();

// ---- Item words ----

struct rParoleArticolo {
    QString Singolare;            // untranslated: "Pannello" / "Profilo" or the user's word (Italian)
    QString Plurale;              // untranslated: "Pannelli" / "Profili" or the user's word (Italian)
    QString IPlurale;             // "i " / "le " + Plurale
    QString DeiPlurale;           // "dei " / "delle " + Plurale
    QString SingolareTradotto;    // the user's word, else the translation of Singolare
    QString PluraleTradotto;      // the user's word, else the translation of Plurale
    QString DelSingolareTradotto; // "del " / "della " + SingolareTradotto
    QString IPluraleTradotto;     // "i " / "le " + PluraleTradotto
    QString DeiPluraleTradotto;   // "dei " / "delle " + PluraleTradotto
};
extern rParoleArticolo ParoleArticolo;

// True when the interface is Italian (also before a language is chosen).
bool InterfacciaItaliana();
void NomiArticolo();
QString ArticoloSingolare(const QString& primaForma, const QString& secondaForma);
QString ArticoloPlurale(const QString& primaForma, const QString& secondaForma);
// The whole stock item, as the cost options charge it ("intero Pannello").
// Each language places "whole" where its grammar wants it and agrees it with
// the item ("ganze Platte", "tablero entero"): the program's own item words
// have a dictionary line each for it; a word of the user's own follows the
// translation of "intero".
QString ArticoloIntero();
QString NomeDimensione1();
QString NomeDimensione2();
QString TitoloDimensione1();
QString TitoloDimensione2();

// ---- Extensions of the files of each mode ----

QString EstPnl();
QString EstOrd();
QString EstPdt();
QString EstPdp();
QString EstPdo();
QString EstTabellaMateriali();
QString EstEtichette();
QString EstModelloStampa();

// ---- Column layout of the stock, order and result tables ----

// Columns 0 to 4 are fixed: code, description or reference, material,
// quantity, first size. In linear mode the second-size columns and the order
// rotation column are not shown.
struct rColonneGriglie {
    int ColPanMisura2 = 5;
    int ColPanPr = 6;
    int ColPanNote = 7;
    int NumColPan = 8;
    int ColOrdMisura2 = 5;
    int ColOrdRot = 6;
    int ColOrdNote = 7;
    int ColOrdColore = 8;
    int NumColOrd = 9;
    int ColRisMisura2 = 5;
    int ColRisMisure = 6;
    int ColRisArticolo = 7;
    int ColRisDescrizione = 8;
    int ColRisNote = 9;
    int ColRisX = 10; // X, Y, L and H are shown with the additional information only
    int ColRisY = 11;
    int ColRisL = 12;
    int ColRisH = 13;
    int NumColRis = 10;
};
extern rColonneGriglie ColonneGriglie;

// Sets the layout for the mode and DirLavoro.InformazioniAggiuntive.
void ImpostaColonneGriglie();
bool ColonnaNumericaPannelli(int colonna);
bool ColonnaNumericaPezzi(int colonna);
bool ColonnaNumericaRisultati(int colonna);

// The general settings ("DirLavoro.DAT", DirLavoro) and the current and
// recent documents ("TgUltima.dat", Ultimo) are the records of settings_records.h.

constexpr int MaxRecenti = 15;

QString FileCorrente();
void ImpostaFileCorrente(const QString& nome);
// The name first, then the old entries that differ from it ignoring case, up
// to MaxRecenti names.
void AggiungiRecenti(const QString& nome);
QString NomeFileMostrato(const QString& nomeFile);
QString FileNoteStampa(QChar carattere);
QString FileFotoTemp();
QString FileManualePdf();
QString FileTeleassistenza();
bool VersioneStore();
bool SenzaVersStore();

// ---- Marking colours (system colour values, red in the low byte) ----

extern const int PaletteColori[16]; // colours 1 to 16
int ColorePalette(int64_t numero);
QString TestoColore(int64_t numero);
int ColoreCiclico(int64_t numero);

// ---- 999 coding of stored settings ----

int64_t Codifica999(int64_t valore);
int64_t Decodifica999(int64_t valore, int64_t predefinito);

// ---- Drawing options in use ----

// Read by the plan drawing; set by OpzioniDisegnoVideo / OpzioniDisegnoStampa.
extern bool CodiceBarrePiano;
extern bool MostraCodici;
extern bool MostraNote;
extern bool MostraRiferimenti;
extern bool SoloPianoTaglio;
extern bool LineaSeparatrice;
extern int64_t PianiPerFoglio;      // plans per sheet minus one
extern bool RaggruppaPianiUguali;
extern bool RiepilogoPezzi;
// Page state of plan prints.
extern int64_t NumeroPagina;
extern int64_t OffsetPagina;
extern int64_t MargineSuperiore;
extern int64_t ContatorePiani;
extern int64_t ContaPianiPagina;

void OpzioniDisegnoVideo();
void OpzioniDisegnoStampa();
bool OrdineTagliAttivo();

// ---- Edge-band totals ----

enum LatoBordo { LatoL = 0, LatoH = 1, Latol = 2, Latoh = 3 };
struct rTotaliBordi {
    int64_t Lunghezza[4] = {0, 0, 0, 0}; // by LatoBordo
    int64_t Pezzi[4] = {0, 0, 0, 0};
    int64_t PezziTotali = 0;
};
// Cleared by their user before each computation.
extern rTotaliBordi TotaliBordi;
void TotaliBordatura(LatoBordo lato, int64_t lunghezza, int64_t quantita);

// ---- Sizes, margins and corrections ----

QString TestoDimensioni(int64_t misura2, int64_t misura1);
QString TestoDimensioniPannello(int modo, int64_t misura2, int64_t misura1);
QString TestoDimensioniPezzo(const QString& riferimento, bool ruotato, int modo, int64_t misura2, int64_t misura1);
QString TestoMisuraNetta(const QString& riferimento, bool flag1, bool flag2, int modo, int64_t misura);
int64_t CorrezioneLarghezza(const QString& riferimento);
int64_t CorrezioneAltezza(const QString& riferimento);
bool NessunaCorrezione();
bool NessunRifilo();
void AllineaMarginiPannelli();

// Remnant minimums the optimiser reads, copied from the parameters.
struct rMinimiResti {
    int64_t Larghezza = 200; // line 7
    int64_t Altezza = 200;   // line 8
    int64_t Area = 0;        // line 94
    int64_t LatoMinimo = 0;  // line 95
    bool AreaScarti = false; // line 93
};
extern rMinimiResti MinimiResti;
void CopiaMinimiResti();

// Effective maximum cutting sizes of the run (machine maximum + kerf, or
// 100000000 without a limit), set when a run is prepared.
extern int64_t MaxLarghezzaEffettiva;
extern int64_t MaxAltezzaEffettiva;
int64_t LimitaLarghezzaTaglio(int64_t lunghezza);
int64_t LimitaAltezzaTaglio(int64_t lunghezza);

// ---- Optimisation names and run statistics ----

// Run values read by the texts below; the run control keeps them current.
extern int64_t AlgoritmoCorrente;  // algorithm of the current loop: 0 Standard, 1-2 Elaborata, 3 automatic
extern int64_t ProveCiclo;         // trials of the current loop
extern int64_t ProveTotali;        // trials of the whole run, the current loop included
extern int64_t LimiteProveCiclo;   // absolute trial limit of the current loop
extern double TempoTrascorso;      // elapsed time of the run, in days
extern QString TestoStatistiche;   // status text of a run, set by RigaStatistiche
// Set by the first ErroreUnaVolta since the preparation of a run cleared it.
extern bool ErroreMostrato;

QString NomeOttimizzazione(int64_t tipo);
QString SiglaOttimizzazione(int64_t tipo);
QString CodiceOttimizzazione(int64_t tipo);
QString CodiceStrategia(int64_t strategia);
QString TitoloOttimizzazione();
QString TestoMinMedMax(int64_t livello);
QString TestoOpzioneMinMedMax();
void RigaStatistiche();
QString TestoIterazioni();
QString TestoIterazioniTotali();
QString TestoLimiteIterazioni();

// ---- EAN check digit ----

// The check digit of the data digits of an EAN (7 for EAN-8, 12 for
// EAN-13): weights 3 and 1 alternating from the rightmost digit; a character
// that is not a digit counts as 0. The numbered codes of the tables
// (ControlloEan) and the EAN-8 completed on labels share it.
QChar CifraControlloEAN(const QString& cifre);
int CifraEan(QChar carattere);
bool ControlloEan(double numero);
void AvanzaEan(double& numero);
bool EanSuccessivo(double& numero);
bool EanUtilizzabile(double numero);

// ---- Logs ----

void LogDebug(const QString& record);
void LogTest(const QString& testo);
void ErroreUnaVolta(const QString& testo);

// ---- Other routines ----

// Result of the last file operation: 0 success, 2 file not found.
extern int RisultatoIO;
bool IoOk();
bool IoOkONuovo();
bool RigaEsclusa(const QString& testo);
QString EscludiRiga(const QString& testo);
QString IncludiRiga(const QString& testo);
QString MarcaRiferimento(const QString& testo);
QString UnisciSePrimo(const QString& primo, const QString& secondo);
QString UnisciSeSecondo(const QString& primo, const QString& secondo);
QString TestoPrimaFreccia(const QString& testo);
QString DidascaliaOrdina(const QString& colonna, int lunghezza);
QString SuggerimentoOrdina(const QString& colonna);
QString TestoRealeSeiDecimali(double valore);
QString TestoInteroVuoto(int64_t valore);
QString TestoDataOggi();
// value × 100 / reference (the value itself for a reference of exactly 100),
// one decimal, no blanks; a zero reference gives 0.
QString TestoQuotaPercento(bool conPercento, bool vuotoSeZero, double riferimento, double valore);
QString TestoQuotaPercento2(bool conPercento, double riferimento, double valore);
QString TestoVariazione(bool conPercento, double riferimento, double valore);
double Ipotenusa(double a, double b);
int64_t TipoValido(int64_t codice);
int BitBassi(int flag);
bool ScalaAttiva();

// Screen width in pixels, set by the user interface at start-up.
extern int LarghezzaSchermo;
int LarghezzaSchermoMax();

void InizioLarghezze(int64_t totale);
int64_t LarghezzaQuota(double frazione);
int64_t LarghezzaResto();

// The top-left point of a text in a table cell; a text wider than the cell is
// always left-aligned. The cell's right edge is x() + width().
QPoint PosizioneTestoCella(const QRect& cella, int larghezzaTesto, int altezzaTesto, bool centrato,
                           bool aDestra);
// Fits a picture into the box (left, right, top, bottom, changed in place)
// keeping its proportions when either centring flag is set.
void AdattaProporzioni(int larghezzaFoto, int altezzaFoto, bool centraVerticale, bool centraOrizzontale,
                       int& sinistra, int& destra, int& alto, int& basso);

// Picture conversion to a bitmap file. The decoding needs the GUI library, so
// the user interface installs the converter (format "JPG" or "PNG"); without
// one every conversion fails.
using ConvertitoreBmp = std::function<bool(const QString& sorgente, const QString& formato,
                                           const QString& destinazione)>;
extern ConvertitoreBmp ConvertiInBmp;
bool JpegInBmp(const QString& sorgente, const QString& destinazione);
bool PngInBmp(const QString& sorgente, const QString& destinazione);
// A JPEG or PNG file converted to "Tmp.bmp" in Tmp (an empty text when the
// conversion fails, for the caller to report); any other file unchanged.
QString ImmagineBmp(const QString& fileImmagine);

bool CartellaPresente(const QString& cartella);
bool CartellePresenti();
// The caller tells whether some record of the remaining stock has a negative
// quantity.
void AvvisoMancanzaPannelli(bool quantitaNegative);
// unita: the unit and factor of a material as two "|"-terminated fields.
void SommaPesoVolume(const QString& unita, double& peso, double& volume, double quantita, int64_t misura2,
                     int64_t misura1);

} // namespace bralvo
