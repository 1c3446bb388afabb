// Questions, notices, message boxes and the error box with its log. Every
// dialog goes through the DialogService (dialog_service.h), so tests answer
// them from a script; the rules that do not depend on a window (the
// dialog-open rule, the error repeat guard, the log) live here.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace bralvo {

// Answer of a question: 1 "Si", 2 "No", 3 "Tutti", 0 "Annulla", closed, or
// refused because another question or notice was open.
using RispostaDomanda = int;

// Questions.
RispostaDomanda Domanda(const QString& titolo, const QString& testo, bool tutti, bool annulla);
bool SiNo(const QString& testo);
bool Chiedi(const QString& testo);
bool ChiediTesto(const QString& prefisso, const QString& testo);
bool ChiediTesto3(const QString& prefisso, const QString& testo, const QString& suffisso);
bool ConfermaDlg(const QString& testo);
bool ConfermaSovrascrittura(const QString& nomeFile);

// Notices.
void FinestraAvviso(const QString& titolo, const QString& testo);
void Avviso(const QString& testo);
void AvvisoTradotto(const QString& testo);
void AvvisoTesto(const QString& prefisso, const QString& testo);
void Avviso3(const QString& prefisso, const QString& testo, const QString& suffisso);

// Plain message boxes.
void MostraMessaggio(const QString& testo);
void Messaggio(const QString& testo);
void MessaggioTesto(const QString& prefisso, const QString& testo);
void Messaggio3(const QString& prefisso, const QString& testo, const QString& suffisso);

// Error box.
void Errore(const QString& testo);
void MostraErrore(const QString& testo);
void MostraErroreTesto(const QString& prefisso, const QString& testo);
void MostraErrore3(const QString& prefisso, const QString& testo, const QString& suffisso);
void MostraErrore3Se(bool flag, const QString& prefisso, const QString& testo, const QString& suffisso);

// Error log.
QString FileLogErrori();
void RegistraErrore(const QString& testo);
void AggiungiRigaLog(const QString& testo, const QString& file, bool conOra);

// The date and time as written in log lines: the system's short date and long
// time formats, separated by a blank.
QString logTimeStamp(const QDateTime& moment);

// The clock behind log lines and the error repeat guard; an empty function
// restores the system clock. Tests set it so that time can pass without
// waiting.
void setMessagesClock(std::function<QDateTime()> clock);
// Forgets the last error shown, so the next error box shows whatever it is.
void resetLastError();
// True while a question or notice is open.
bool isQuestionDialogOpen();

} // namespace bralvo
