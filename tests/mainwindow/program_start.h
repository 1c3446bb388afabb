// A temporary program folder the whole program can start in, headless: the
// archive, PDF, DXF and export folders exist (so no start asks about them),
// and the main window is created, shown and closed the way the message loop
// would, without running it.
#pragma once

#include "cutting/run_control.h"
#include "cutting/standard_placement.h"
#include "foundation/dates.h"
#include "foundation/job_header.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/mainwindow_links.h"
#include "mainwindow/ui/startup.h"
#include "materials/materials_table.h"
#include "program_state.h"
#include "temp_home.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace bralvo::test {

class ProgramStart {
public:
    explicit ProgramStart(bool conDati = true)
        : m_home(conDati)
        , m_dati(conDati ? QStringLiteral("Dati/") : QString())
    {
        for (const char* cartella : {"Archivi/Pdf", "Archivi/Dxf", "Archivi/Export"})
            QDir().mkpath(m_home.path() + m_dati + QString::fromLatin1(cartella));
        DimenticaTutto();
    }
    ~ProgramStart()
    {
        DimenticaTutto();
        NomeUtenteCorrente.clear();
    }

    TempHome& home() { return m_home; }
    // A path relative to the program folder, and one inside the data folder.
    QString percorso(const QString& relativo) const { return m_home.path() + relativo; }
    QString dati(const QString& relativo) const { return percorso(m_dati + relativo); }
    // The system folder: "Dati/Sys", or the program folder without "Dati".
    QString sysRelativo(const QString& nome) const
    {
        return m_dati.isEmpty() ? nome : m_dati + QStringLiteral("Sys/") + nome;
    }
    QString sys(const QString& nome) const { return percorso(sysRelativo(nome)); }
    QByteArray leggi(const QString& relativo) const { return m_home.readBytes(relativo); }

    // Stores a language, so the start is not the first run.
    void MemorizzaLingua(int lingua) const
    {
        m_home.writeBytes(sysRelativo(QStringLiteral("Lingua.dat")), QByteArray::number(lingua) + "\r\n");
    }

    // An ordinary start: the language is chosen and the update notes of this
    // version were shown, so the start asks nothing. False when the last-run
    // state could not be stored.
    bool SenzaDomandeAllAvvio() const
    {
        MemorizzaLingua(1);
        UltimoPredefinito();
        Ultimo.VersioneAggiornamenti = DataProgramma();
        return SalvaUltimo();
    }

    // What a new process would have in memory before its settings are read.
    static void DimenticaTutto()
    {
        LinguaCorrente = -1;
        DizionarioDaRicaricare = true;
        StopOttimizzazione = false;
        OttimizzazioneInCorso = false;
        ChiusuraInCorso = false;
        ChiusuraDelProgramma = false;
    }

    // A short "Standard" run that leaves no history copy and no PDF behind.
    static void RunBreve()
    {
        Parametri.TipoOttimizzazione = 0;
        Parametri.ParametriSemplici = false;
        Parametri.FissareMassimoProve = true;
        Parametri.NumeroMassimoProve = 30;
        DirLavoro.StoricoAutomatico = false;
        DirLavoro.PdfAutomatico = false;
    }

    // Creates and shows the main window and lets the pending events run; what
    // the main window offers the other subsystems, and the materials table's
    // answers its tables ask, are installed first, as the program's start-up
    // installs them before any window.
    static std::unique_ptr<TForm1> Avvia(const QStringList& argomenti = {})
    {
        InstallaCollegamentiFinestraPrincipale();
        InstallaRisposteMateriali();
        auto f = std::make_unique<TForm1>(argomenti);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
    // Closes as the user would, with the work of the test left unsaved: the
    // save question of the close is for the tests of the close itself.
    static void Chiudi(TForm1& f)
    {
        PannelliModificati = false;
        CommessaModificata = false;
        PianoModificato = false;
        f.close();
        QCoreApplication::processEvents();
    }

private:
    ProgramStateGuard m_guard;
    TempHome m_home;
    QString m_dati;
};

} // namespace bralvo::test
