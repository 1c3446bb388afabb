// Small text routines shared by the whole program: trimming and cleaning,
// case changes that keep every character inside Windows-1252, fixed-width
// layout, "|"-separated records, yes/no flags and option strings, tagged values
// "[XXvalue]", clamps and colour arithmetic. Positions and indexes are 0-based.
// Nothing here reads a number or a path, so the number, path and translation
// routines all build on this unit; the record and tag readers that give
// numbers are in number_core.h.
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

namespace bralvo {

// Trimming, case and cleaning. To trim is to remove the characters with codes
// up to 32 at both ends.
QString Pulisci(const QString& testo);
bool Vuoto(const QString& testo);
bool NonVuoto(const QString& testo);
bool VuotoOZero(const QString& testo);
// One character for one character: a case mapping that would leave
// Windows-1252 keeps the original character (so ß and µ stay as they are).
QString Maiuscolo(const QString& testo);
QString Minuscolo(const QString& testo);
QChar MaiuscoloCarattere(QChar c);
QChar MinuscoloCarattere(QChar c);
QString PulisciMaiuscolo(const QString& testo);
QString PrimaMaiuscola(const QString& testo);
QString PrimaParola(const QString& testo);
QString TogliPrimaParola(const QString& testo);
QString TogliSpazi(const QString& testo);
QString TogliDoppiSpazi(const QString& testo);
QString TogliPunti(const QString& testo);
QString TogliControllo(const QString& testo);
QString PulisciControllo(const QString& testo);
QString TogliControlloPulisci(const QString& testo);
QString SoloCifre(const QString& testo);
QString SoloCifreVirgola(const QString& testo);
QString FiltraNumerico(const QString& testo);
QString SostituisciCarattere(const QString& testo, QChar da, QChar a);
QString SostituisciTutto(const QString& testo, const QString& cerca, const QString& sostituto);
QString IntercalaCarattere(const QString& testo, const QString& s);
int ContaOccorrenze(const QString& cerca, const QString& testo);
int ContaCarattere(QChar c, const QString& testo);

// Tests.
bool TuttoCifre(const QString& testo);
bool ContieneCifra(const QString& testo);
bool SoloNumerico(const QString& testo);
bool SoloRomano(const QString& testo);

// Joining and choosing.
QString UnisciConSpazio(const QString& a, const QString& b);
QString UnisciCon(const QString& a, const QString& separatore, const QString& b);
QString PrefissoSeNonVuoto(const QString& prefisso, const QString& testo);
QString SuffissoSeNonVuoto(const QString& testo, const QString& suffisso);
QString DefaultSeVuoto(const QString& testo, const QString& predefinito);
QString Scegli(const QString& a, const QString& b, bool flag);

// Fixed-width layout.
QString Spazi(int n);
QString AllineaDestra(const QString& testo, int n);
QString AllineaSinistra(const QString& testo, int n);
QString Centra(const QString& testo, int n);
int Centro(int inizio, int ampiezza, int lunghezza);
QString Tronca(const QString& testo, int n);
// Cuts the first line of at most n characters off the cleaned text, at its
// last blank within n (at n when there is none). With `numeriInteri` a blank
// between two digits is passed over while another will do: sizes carry a
// blank between their thousands ("1 444x438"), and a line ending in "88x1"
// over one starting with "124" reads as two sizes.
void SpezzaRiga(QString& testo, QString& riga, int n, bool numeriInteri = false);
void DividiInDue(QString& testo, QString& seconda);

// Title case.
QString CapitalizzaParole(const QString& testo);
QString InizialiMaiuscole(const QString& testo);
QString ArticoliMinuscoli(const QString& testo);

// Records of values each followed by "|", and cutting at separators.
QString FormaCampo(const QString& valore);
QString TagliaFino(QString& testo, const QString& separatore);
QString TagliaFinoPulito(QString& testo, const QString& separatore);
QString TagliaFinoSenzaSpazi(QString& testo, const QString& separatore);
QString EstraiFinoA(QString& testo, const QString& separatore);
QString EstraiCampo(QString& record);
QString EstraiCampoPulito(QString& record);
QString PrimoCampo(const QString& testo);
QString EstraiCampoDa(const QString& testo);
QString CampoN(const QString& record, int i);
QString CampoSep(const QString& testo, const QString& separatore, int i);

// Flags and option strings (one character per option, read by EVero).
QString BoolS(bool flag);
QString BoolSN(bool flag);
int BoolInt(bool flag);
bool Int64NonZero(int64_t n);
bool EVero(const QString& testo);
bool EVeroPredefinito(const QString& testo);
bool ContieneSi(const QString& testo);
QString NormalizzaSiNo(const QString& testo);
QString RipetiSi(int n);
void NormalizzaSN(QString& testo, int n);
bool CarattereSi(const QString& testo, int64_t i);
bool CarattereSiIdx(const QString& testo, int i);

// Tagged values "[" + two-letter tag + value + "]"; the tag is given in upper
// case. `inizio` is the index of "[", `fine` that of "]".
bool TrovaEtichetta(int& inizio, int& fine, const QString& etichetta, const QString& testo);

// Numbers and colours (red + green * 256 + blue * 65536).
int64_t MaxInt64(int64_t a, int64_t b);
int64_t MaxInt64B(int64_t a, int64_t b);
int64_t MaxInt64C(int64_t a, int64_t b);
double MaxReale(double a, double b);
int64_t LimitaInt64(int64_t valore, int64_t minimo, int64_t massimo);
double LimitaReale(double valore, double minimo, double massimo);
int LimitaIndice(int i, int conteggio);
int SchiarisciColore(int colore, int delta);
int ColoreRGB(int rosso, int verde, int blu);

} // namespace bralvo
