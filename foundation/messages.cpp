// Placeholder bodies, replaced by the real implementation.
#include "messages.h"

namespace bralvo {

RispostaDomanda Domanda(const QString& titolo, const QString& testo, bool tutti, bool annulla) { return RispostaDomanda(); }
bool SiNo(const QString& testo) { return bool(); }
bool Chiedi(const QString& testo) { return bool(); }
bool ChiediTesto(const QString& prefisso, const QString& testo) { return bool(); }
bool ChiediTesto3(const QString& prefisso, const QString& testo, const QString& suffisso) { return bool(); }
bool ConfermaDlg(const QString& testo) { return bool(); }
bool ConfermaSovrascrittura(const QString& nomeFile) { return bool(); }
void FinestraAvviso(const QString& titolo, const QString& testo) { return void(); }
void Avviso(const QString& testo) { return void(); }
void AvvisoTradotto(const QString& testo) { return void(); }
void AvvisoTesto(const QString& prefisso, const QString& testo) { return void(); }
void Avviso3(const QString& prefisso, const QString& testo, const QString& suffisso) { return void(); }
void MostraMessaggio(const QString& testo) { return void(); }
void Messaggio(const QString& testo) { return void(); }
void MessaggioTesto(const QString& prefisso, const QString& testo) { return void(); }
void Messaggio3(const QString& prefisso, const QString& testo, const QString& suffisso) { return void(); }
void Errore(const QString& testo) { return void(); }
void MostraErrore(const QString& testo) { return void(); }
void MostraErroreTesto(const QString& prefisso, const QString& testo) { return void(); }
void MostraErrore3(const QString& prefisso, const QString& testo, const QString& suffisso) { return void(); }
void MostraErrore3Se(bool flag, const QString& prefisso, const QString& testo, const QString& suffisso) { return void(); }
QString FileLogErrori() { return QString(); }
void RegistraErrore(const QString& testo) { return void(); }
void AggiungiRigaLog(const QString& testo, const QString& file, bool conOra) { return void(); }

} // namespace bralvo
