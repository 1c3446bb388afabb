// A temporary program folder with an empty materials table, a seeded backup
// generator and scripted dialogs; hand-written materials files go into its
// archive folder.
#pragma once

#include "materials/materials_table.h"

#include "cutting/run_random.h"
#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace bralvo::test {

class MaterialsFixture : public ::testing::Test {
protected:
    static constexpr uint64_t kSemeCopie = 7;

    void SetUp() override
    {
        LinguaCorrente = -1;
        SeparatoreMigliaia = 1;
        Modo(false);
        ImpostaPrecisione(0);
        Parametri.ArrotondamentoPrezzi = 10;
        Ultimo.GestioneRimanenze = 3;
        QDir().mkpath(home.path() + "Dati/Archivi");
        m_leggi = TabellaMateriali.LeggiFile;
        TabellaMateriali.Azzera();
        TabellaMateriali.CasualeCopie.Semina(kSemeCopie);
        CasualeRun.Semina(GeneratoreCasuale::SemePredefinito);
    }
    void TearDown() override
    {
        TabellaMateriali.LeggiFile = m_leggi;
        TabellaMateriali.Azzera();
    }

    static void Modo(bool barre)
    {
        ImpostaModoBarre(barre);
        ImpostaColonneGriglie();
        ImpostaColonneMateriali(barre);
        NomiArticolo();
    }

    QString relativo(const QString& nome) const { return "Dati/Archivi/" + nome; }
    QString percorso(const QString& nome) const { return home.path() + relativo(nome); }
    QString fileModo() const { return QStringLiteral("Materiali.") + EstTabellaMateriali(); }

    // A file of the archive folder, lines joined by CR LF, in Windows-1252.
    void scrivi(const QString& nome, const QStringList& righe) const
    {
        home.writeBytes(relativo(nome), encodeWindows1252(righe.join("\r\n") + "\r\n"));
    }
    // A materials file in the "21" layout: the given rows, each of the
    // mode's column count.
    void scriviTabella(const QString& nome, const std::vector<QStringList>& righe) const
    {
        const int colonne = ModoBarre ? 13 : 15;
        QStringList linee{"21", QString::number(righe.size()), QString::number(colonne), "", "", "0", ""};
        for (QStringList r : righe) {
            while (r.size() < colonne)
                r << QString();
            linee << r;
        }
        scrivi(nome, linee);
    }
    // A table of the mode from rows of cells 1 on (column 0 is numbered).
    void tabella(const std::vector<QStringList>& righe) const
    {
        std::vector<QStringList> numerate;
        int n = 0;
        for (const QStringList& r : righe)
            numerate.push_back(QStringList{QString::number(++n)} + r);
        scriviTabella(fileModo(), numerate);
    }
    QByteArray leggi(const QString& nome) const { return home.readBytes(relativo(nome)); }
    bool esiste(const QString& nome) const { return QFileInfo::exists(percorso(nome)); }

    // The used rows of the table as "|"-joined cells, from column 1.
    static QStringList righe()
    {
        const StringGrid& g = TabellaMateriali.Griglia;
        QStringList r;
        for (int riga = 1; riga <= UltimaRigaUsata(g, 1); ++riga)
            r << g.rowTexts(riga).mid(1).join('|');
        return r;
    }

    ProgramStateGuard guard;
    TempHome home;
    ScriptedDialogs dialogs;

private:
    std::function<bool(StringGrid&, const QString&)> m_leggi;
};

} // namespace bralvo::test
