// A small world for the table tests: the program state saved and restored, a
// temporary program folder, scripted dialogs, a stock grid and an order grid
// laid out for the mode, the materials table's answers installed as the
// program's start-up installs them and the material services restored after
// each test, and helpers to fill and read rows.
#pragma once

#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/string_grid.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/tables.h"
#include "materials/materials_table.h"

#include <QStringList>

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace bralvo::test {

// Names a parameterised case after its text: letters and digits kept, the
// rest turned into "_", the index added so equal texts stay apart.
inline std::string NomeTestoCaso(const char* testo, size_t indice)
{
    std::string n;
    for (const char* p = testo; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n + '_' + std::to_string(indice);
}
struct NomeCaso {
    template <class Caso>
    std::string operator()(const ::testing::TestParamInfo<Caso>& info) const
    {
        return NomeTestoCaso(info.param.nome, info.index);
    }
};

// Counts the repaints a grid asks of its views.
struct ContaRidisegni : GridListener {
    explicit ContaRidisegni(StringGrid& g) : griglia(g) { griglia.addListener(this); }
    ~ContaRidisegni() override { griglia.removeListener(this); }
    void gridRepaint() override { ++volte; }
    StringGrid& griglia;
    int volte = 0;
};

// Columns 1, 2, ... of a row.
inline void Riga(StringGrid& g, int riga, const QStringList& celle)
{
    for (int c = 0; c < celle.size(); ++c)
        g.setCell(c + 1, riga, celle[c]);
}
// Rows 1 to n of a column.
inline QStringList Colonna(const StringGrid& g, int colonna, int n)
{
    QStringList testi;
    for (int r = 1; r <= n; ++r)
        testi << g.cell(colonna, r);
    return testi;
}
// Every used row of a grid, its cells joined by "|".
inline QStringList Contenuto(const StringGrid& g)
{
    QStringList righe;
    for (int r = 1; r <= UltimaRigaUsata(g, 3); ++r)
        righe << g.rowTexts(r).join(u'|');
    return righe;
}
// "*" for each inactive row and "-" for each active one, rows 1 to n.
inline QString Marche(const StringGrid& g, int n)
{
    QString m;
    for (int r = 1; r <= n; ++r)
        m += RigaEsclusa(g.cell(0, r)) ? u'*' : u'-';
    return m;
}

class TabelleDiProva : public ::testing::Test {
protected:
    TabelleDiProva()
    {
        LinguaCorrente = 1;
        SeparatoreMigliaia = 2;
        ParametriPredefiniti();
        UltimoPredefinito();
        DirLavoro = rDirLavoro{};
        TotaliCommessa = {};
        TestoTotaliCommessa.clear();
        PannelliModificati = CommessaModificata = false;
        pan.TipoGriglia = StringGrid::TipoPannelli;
        ord.TipoGriglia = StringGrid::TipoCommessa;
        t.Pannelli = &pan;
        t.Commessa = &ord;
        InstallaRisposteMateriali();
        Modo(false);
    }
    ~TabelleDiProva() override
    {
        RotazioneMateriale = m_rotazione;
        ColoreMateriale = m_colore;
        UnitaFattoreMateriale = m_unita;
        FileFotoArticolo = m_foto;
        PannelliModificati = CommessaModificata = false;
    }

    // The working mode with the columns and titles of both tables.
    void Modo(bool barre)
    {
        ImpostaModoBarre(barre);
        ImpostaColonneGriglie();
        NomiArticolo();
        ColonnePannelli(t);
        ColonneCommessa(t);
        NumeraRighe(pan, true);
        NumeraRighe(ord, true);
    }

    ProgramStateGuard guard;
    TempHome home;
    ScriptedDialogs d;
    StringGrid pan{8, 301, QStringLiteral("StringGrid_pan")};
    StringGrid ord{9, 1001, QStringLiteral("StringGrid_ord")};
    rTabelleDati t;

private:
    std::function<QString(const QString&)> m_rotazione = RotazioneMateriale;
    std::function<QString(const QString&)> m_colore = ColoreMateriale;
    std::function<QString(const QString&)> m_unita = UnitaFattoreMateriale;
    std::function<QString(const QString&)> m_foto = FileFotoArticolo;
};

} // namespace bralvo::test
