// The settings of a tabular report: every control of the report window that a
// configuration file keeps, as plain data. The window binds them; the report
// run, the configuration files and the tests use them without a window.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace bralvo {

// A report font: face, style bits (1 bold, 2 italic, 4 underline,
// 8 strike-out), point size and colour value.
struct FontTabellare {
    QString Nome = QStringLiteral("Arial");
    int64_t Stile = 0;
    int64_t Punti = 10;
    int64_t Colore = 0;

    bool operator==(const FontTabellare&) const = default;
};

// The range of the preview magnification track bar.
inline constexpr int64_t IngrandimentoMinimo = 0;
inline constexpr int64_t IngrandimentoMassimo = 10;

struct ImpostazioniTabellare {
    // Page.
    int64_t MargineSx = 7;
    int64_t MargineDx = 7;
    int64_t MargineSu = 7;
    int64_t MargineGiu = 9;
    int64_t Copie = 1;
    int64_t ColoreLinee = 0x8000;
    double Interlinea = 1.5;
    QString InterlineaTesto = QStringLiteral(" 1,50"); // the text of the line-spacing combo
    int64_t SpazioBlocchi = 2;
    int64_t VariazioneCaratteri = 0;
    int64_t Orientamento = 0; // 0 portrait, 1 landscape

    FontTabellare FontDati;
    FontTabellare FontIntestazione;
    FontTabellare FontNote;

    bool StampaNote = false;
    bool StampaIntestazione = false;
    bool IntestazioneOgniPagina = false;
    bool BordoIntestazione = false;
    bool BordoNote = false;
    bool StampaGriglia = false;
    bool MediaColonne = false;
    int64_t Ingrandimento = 0;
    int64_t MaxCaratteri = 75;
    bool TroncaDati = false;
    bool SalvaIntestazione = false;
    bool SalvaNote = false;
    bool Taglia = false;
    bool MantieniOrdine = false;
    QString OrdineColonne;        // "2|0|1|"
    QString SpunteTotali;         // flag string
    QString CodiciArrotondamento; // "26|0|"
    bool StampaTotali = false;
    QString ScrittaTotali = QStringLiteral("Totali");
    double ColonnaTotali = 0;
    bool SalvaColonne = false;
    QString SpunteColonne;
    bool SalvaTitolo = false;
    QString Titolo;
    bool SpaziaColonne = false; // "Spaziare le colonne come in tabella"
    bool AnteprimaAutomatica = false;
    QString SpunteGrassetto;
    QString SpunteRosso;
    QString SpunteBlu;

    // Picture (logo) of the header.
    bool InserireLogo = false;
    bool CentraLogoX = false;
    bool CentraLogoY = false;
    double LogoX1 = 0;
    double LogoX2 = 0;
    double LogoY1 = 0;
    double LogoY2 = 0;
    QString FileLogo;

    // Only in named configurations.
    bool ModificaPrimaRiga = false;
    int64_t ProssimaStampa = 1; // 0 "Testo -> Word", 1 "Tabellare"

    // The four free-text sections.
    QStringList Intestazione;
    QStringList Note;
    QStringList DatiIntestazione;
    QStringList DatiNote;

    bool operator==(const ImpostazioniTabellare&) const = default;
};

} // namespace bralvo
