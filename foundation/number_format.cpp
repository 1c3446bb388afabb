// Placeholder bodies, replaced by the real implementation.
#include "number_format.h"

namespace bralvo {

int SeparatoreMigliaia = 1;
QString FormattaNumero(int codice, bool vuotoSeZero, double valore) { return QString(); }
double ArrotondaCodice(int codice, bool flag, double valore) { return double(); }
double ArrotondaIntero(double valore) { return double(); }
bool TestoNumero(const QString& testo, double& valore, int64_t codice) { return bool(); }
double DividiReale(double a, double b) { return double(); }
int64_t DividiIntero(int64_t a, int64_t b) { return int64_t(); }
bool NonZero(double x) { return bool(); }
bool Zero(double x) { return bool(); }
double RealeDaInt64(int64_t n) { return double(); }
double PotenzaDieci(int n) { return double(); }
QString SoloStampabili(const QString& testo) { return QString(); }
QString PuntiInVirgola(const QString& testo) { return QString(); }
QString ConvertiOrari(const QString& testo) { return QString(); }
int64_t OraInSecondi(const QString& testo) { return int64_t(); }
QString PercentoInFrazione(const QString& testo) { return QString(); }
double ParteDecimale(double x) { return double(); }
int64_t TestoInt64Err(const QString& testo, bool& errore) { return int64_t(); }
int64_t TestoInt64(const QString& testo) { return int64_t(); }
int64_t TestoInt64Msg(const QString& testo) { return int64_t(); }
double TestoReale(const QString& testo, bool& errore, int codice) { return double(); }
double TestoRealeMsg(const QString& testo, int codice) { return double(); }
double TestoRealeZero(const QString& testo, int codice) { return double(); }
double TestoRealeExp(const QString& testo, bool& errore) { return double(); }
void ErroreDatiNumerici(bool errore) { return void(); }
void ErroreDatiNumericiIn(bool errore, const QString& luogo) { return void(); }
QString SommaTesti(const QString& a, const QString& b, int codice) { return QString(); }
QString ProdottoTesti(const QString& a, const QString& b, int codice) { return QString(); }
QString SommaTestoInt64(const QString& testo, int64_t n) { return QString(); }
QString Int64Testo(int64_t n) { return QString(); }
QString Int64TestoVuoto(int64_t n) { return QString(); }
QString Int64TestoPunti(int64_t n) { return QString(); }
QString Int64DueCifre(int64_t n) { return QString(); }
QString DueCifre(int64_t n) { return QString(); }
QString ZeriIniziali(const QString& testo, int larghezza) { return QString(); }
QString RealeTestoIntero(double x) { return QString(); }
QString RiformattaCampo(const QString& testo, bool vuotoSeZero, int codice) { return QString(); }
QString RiformattaNumero(const QString& testo, int codice) { return QString(); }
QString ArrotondaFormatta(double& x, bool vuotoSeZero, int codice) { return QString(); }
bool RealeInInt64Pari(double x, int64_t& risultato) { return bool(); }

} // namespace bralvo
