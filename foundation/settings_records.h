// The records of the general settings ("DirLavoro.DAT"), the last-run state
// ("TgUltima.dat") and the user's company data, with the values in force:
// plain data that nearly every unit reads. Kept apart from the tables, the
// readers and the writers of those files (settings_files.h), which depend on
// the working mode and the program parameters, so that the working mode can
// read a setting without depending on them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace bralvo {

// ---- "DirLavoro.DAT": working folders and general settings, 37 lines ----

struct rDirLavoro {
    QString Archivi = QStringLiteral(".Archivi");     // 1 archive folder (handed to Cartelle.Archivi)
    bool PercorsoCompleto = false;                    // 2 "Visualizzare il percorso completo dei file" (off while line 6 is off)
    bool ModoBarre = false;                           // 3 linear mode as stored (the mode in force is the global ModoBarre)
    QString Pdf = QStringLiteral(".Archivi\\Pdf");    // 4 PDF folder (Cartelle.Pdf)
    bool VisualizzaPdf = false;                       // 5 "Visualizzare i documenti in Pdf dopo la loro creazione"
    bool DialoghiSistema = false;                     // 6 "Gestire l'apertura e il salvataggio dei file con le finestre di dialogo di Windows " (no default)
    QString Dxf = QStringLiteral(".Archivi\\Dxf");    // 7 DXF folder (Cartelle.Dxf)
    bool ColonneInvertite = false;                    // 8 "Invertire l'ordine delle colonne Larghezza con Altezza"
    bool ParametriMateriale = false;                  // 9 "Leggere i parametri del materiale ad ogni ottimizzazione"
    double FattorePdf = 1.332;                        // 10 "Fattore di scala per i PDF" (below 0.01: 1.332)
    bool GestioneFoto = true;                         // 11 "Gestire le foto dei materiali"
    bool PercentualiPezziProdotti = false;            // 12 "Gestire il calcolo delle percentuali di sfrido anche in base al totale dei pezzi prodotti"
    bool StoricoAutomatico = true;                    // 13 "Memorizzare automaticamente i Piani di Taglio nello storico" (inverted)
    bool Riservato14 = true;                          // 14 reserved, kept as read (inverted)
    bool InformazioniAggiuntive = false;              // 15 "Visualizzare nelle tabelle dei tagli e dei totali le informazioni aggiuntive"
    bool RestiInMateriali = false;                    // 16 "Riportare anche i resti come rimanenze nella Tabella dei Materiali"
    bool SalvaAllUscita = false;                      // 17 "Salvare i dati all'uscita del programma"
    int64_t CodiceBarreMargine = 0;                   // 18 plan bar code: "Margine a sinistra"
    int64_t CodiceBarreAltezza = 30;                  // 19 plan bar code: "Altezza"
    int64_t CodiceBarreRiduzione = 0;                 // 20 plan bar code: "Riduzione modulo in %"
    double CodiceBarreModulo = 0.6;                   // 21 plan bar code: "Spessore del modulo"
    bool EvidenziaRigaAttiva = true;                  // 22 "Evidenziare la riga attiva nelle tabelle" (inverted)
    bool IntestazioniNeretto = false;                 // 23 "Prima riga e colonna delle tabelle in Neretto"
    int64_t AltezzaRighe = 0;                         // 24 "Altezza righe tabelle (15-30)"
    int64_t MargineTestoSx = 0;                       // 25 "Margini testo nelle celle: sx"
    int64_t MargineTestoDx = 0;                       // 26 "dx"
    int64_t AumentoCarattere = 0;                     // 27 "Aumentare il carattere nelle tabelle di punti"
    int64_t ColoreCellaAttiva = 11599871;             // 28 colour of the current cell (below 10: default)
    int64_t ColoreRigaAttiva = 14083070;              // 29 colour of the rest of the current row (below 10: default)
    int64_t ColoreCelleFisse = 16777215;              // 30 colour of the fixed rows and columns (below 10: default)
    int64_t OrdineTagli = 0;                          // 31 "Creare l'ordine progressivo dei Tagli da effettuare" 0-2
    int64_t PercentualeScala = 0;                     // 32 window scaling percentage
    bool ScalaFinestre = false;                       // 33 "Modifica la dimensione delle finestre"
    bool PdfAutomatico = false;                       // 34 "Crea PDF del Piano di Taglio ad ogni ottimizzazione in modo automatico"
    bool DataOraNomePdf = false;                      // 35 "Aggiungere al nome file la data e l'ora di creazione"
    QString NomePdfAutomatico;                        // 36 " Nome da dare al file PDF "
    bool RaggruppaVociUguali = true;                  // 37 "Raggruppare le voci con dimensioni uguali nelle Tabelle" (inverted)
};

// The general settings in force.
extern rDirLavoro DirLavoro;

// ---- "TgUltima.dat": the last-run state, 131 lines and three more ----

// A printed-column flag text ("ColonneSlot...") is an option string, one yes
// letter or "N" per column, kept per report slot and mode.
struct rUltimo {
    int64_t InterlineaReport = 1;                     // 1 text report: "Interlinea"
    int64_t CarattereReport = 9;                      // 2 text report: "Dimensione carattere"
    int64_t LarghezzaFoglioReport1 = 290;             // 3 text report: sheet width in mm, first orientation
    int64_t LarghezzaFoglioReport2 = 210;             // 4 text report: sheet width in mm, second orientation
    int64_t RigheAggiuntiveReport = 1;                // 5 text report: "Righe aggiuntive"
    bool SeparatoreOrizzontaleReport = false;         // 6 text report: "Riga separatrice orizzontale"
    bool TroncaParoleReport = false;                  // 7 text report: "Troncare le parole"
    bool SeparatoreVerticaleReport = false;           // 8 text report: "Riga separatrice verticale"
    bool MinimizzaLarghezzaReport = false;            // 9 text report: "Minimizza Larghezza"
    QString UltimaListaPannelli;                      // 10 name of the last stock-list file
    QString UltimaCommessa;                           // 11 name of the last order file
    int64_t TabellaRisultati = 0;                     // 12 result table of the plan in view (0-5)
    int64_t TipologiaTotali = 1;                      // 13 result type of the totals page
    QString FileEtichettePannelli = QStringLiteral("Articoli"); // 14 labels: parameter file, rectangular mode
    QString FilePannelli;                             // 15 current cutting plan, rectangular mode
    bool VisColori = true;                            // 16 plan view: "Colori"
    bool VisPezzi = true;                             // 17 plan view: "Pezzi" (inverted)
    bool VisResti = true;                             // 18 plan view: "Resti" (inverted)
    bool VisScritte = true;                           // 19 plan view: "Scritte" (inverted)
    bool VisTagli = true;                             // 20 plan view: "Tagli" (inverted)
    bool NonConsiderareUltimoPannello = true;         // 21 "Non considerare l'ultimo pannello" (inverted)
    int64_t AltezzaPannelloTagli = 126;               // 22 main window: height of the cuts panel
    QString Riservato23;                              // 23 reserved, kept as read
    bool CalcolatriceScientifica = false;             // 24 calculator: "scientifica"
    bool MostraVersioneAvvio = true;                  // 25 about box shown at start-up / tool button "Test" shown (inverted)
    QString ImportPannelli = QStringLiteral("ImpDtPan"); // 26 import parameters of the stock table
    QString ImportCommessa = QStringLiteral("ImpDtOrd"); // 27 import parameters of the order table
    QString VersioneAggiornamenti;                    // 28 program version of the last "Ultimi aggiornamenti"
    QString EsportaCampiPannelli;                     // 29 text export, rectangular: exported fields (option string)
    bool EsportaLarghezzaFissa = false;               // 30 text export: "A larghezza fissa"
    bool EsportaNomiCampi = false;                    // 31 text export: "Esportare anche i nomi dei campi"
    int64_t EsportaDelimitatore = 2;                  // 32 text export: " Delimitatore di campo " (0-11)
    int64_t EsportaSeparatoreTesto = 0;               // 33 text export: " Separatore di testo " (0-2)
    bool ImportaPannelliAvvio = false;                // 34 start-up import of the stock table
    bool ImportaCommessaAvvio = false;                // 35 start-up import of the order table
    bool EsportaAutomatico = false;                   // 36 "Esportare in modo automatico tutti i risultati ..."
    QString Export = QStringLiteral(".Archivi\\Export"); // 37 export folder (handed to Cartelle.Export)
    QString ColonneReportTesto;                       // 38 text report: printed columns (option string)
    QString UltimoUtente;                             // 39 user name of the last login
    bool ControlloAccessi = false;                    // 40 copy of the access-control flag of the users file
    int64_t Riservato41 = 0;                          // 41 reserved, kept as read
    QString EsportaLunghezzePannelli;                 // 42 text export, rectangular: field widths (RecordBarre)
    QString FileBarre;                                // 43 current cutting plan, linear mode
    int64_t ElencoTotali = 0;                         // 44 totals page: stock items listed (0-2)
    QString RecentiPannelli;                          // 45 recent names, rectangular mode (RecordBarre, newest first)
    QString RecentiBarre;                             // 46 recent names, linear mode
    int64_t DimensioneCaratteriConfigurazioni = 0;    // 47 font size of the named-configuration list (0: its own)
    QString FileEtichetteBarre = QStringLiteral("Articoli"); // 48 labels: parameter file, linear mode (blank: "Articoli")
    int64_t CalcolatriceDecimali = 2;                 // 49 calculator: decimals (item number)
    bool CercaPannelliDopoImport = true;              // 50 "Dopo aver effettuato l'importazione, ricercare e caricare ..."
    QString ColonneSlot1Barre;                        // 51 printed columns, materials table, linear (5)
    QString ColonneSlot1Pannelli;                     // 52 printed columns, materials table, rectangular (6)
    QString ColonneSlot2Barre;                        // 53 printed columns, quotation pieces, linear (8)
    QString ColonneSlot2Pannelli;                     // 54 printed columns, quotation pieces, rectangular (9)
    QString ColonneSlot3Barre;                        // 55 printed columns, stock table, linear (5)
    QString ColonneSlot3Pannelli;                     // 56 printed columns, stock table, rectangular (5)
    QString ColonneSlot4Barre;                        // 57 printed columns, order table, linear (5)
    QString ColonneSlot4Pannelli;                     // 58 printed columns, order table, rectangular (6)
    QString ColonneSlot5Barre;                        // 59 printed columns, result table of the plan, linear (5)
    QString ColonneSlot5Pannelli;                     // 60 printed columns, result table of the plan, rectangular (6)
    QString ColonneSlot67Barre;                       // 61 printed columns, totals table, linear (5)
    QString ColonneSlot67Pannelli;                    // 62 printed columns, totals table, rectangular (6)
    QString ColonneSlot8Barre;                        // 63 printed columns, summary of plans, linear
    QString ColonneSlot8Pannelli;                     // 64 printed columns, summary of plans, rectangular
    bool EsportaColonnaAggiuntiva = false;            // 65 text export: "Esportare anche ..."
    QString EsportaOrdinePannelli;                    // 66 text export, rectangular: field order (RecordBarre)
    QString EsportaCampiBarre;                        // 67 text export, linear: exported fields (empty: lines 29, 42 copied)
    QString EsportaLunghezzeBarre;                    // 68 text export, linear: field widths
    QString EsportaOrdineBarre;                       // 69 text export, linear: field order
    bool EsportaNumeroProgressivo = false;            // 70 text export: "Numero progressivo iniziale"
    bool EsportaDecimaliPunto = false;                // 71 text export: "Decimali con il punto"
    bool AdattaFoto = false;                          // 72 photo window: picture fitted to the window
    int64_t UltimaColonnaMateriali = 0;               // 73 materials grid: last visible column (0: price column)
    int64_t CopieModuloPreventivo = 1;                // 74 cost analysis: "N. di copie nella stampa su Modulo parametrizzabile"
    QString ModuloPreventivoPannelli;                 // 75 cost analysis: print template, rectangular mode
    QString ModuloPreventivoBarre;                    // 76 cost analysis: print template, linear mode
    QString EsportaTestoAggiuntivo;                   // 77 text export: text of the additional column
    int64_t UltimaColonnaPreventivo = 0;              // 78 quotation grid: last visible column (0: "Importo")
    int64_t LarghezzaFotoPannelli = 0;                // 79 main window: photo panel of the stock table
    int64_t LarghezzaFotoCommessa = 0;                // 80 main window: photo panel of the order table
    bool VisFoto = true;                              // 81 plan view: "Foto"
    bool CalcoloPercentualePezzi = false;             // 82 main window: "Calcolo % sui pezzi prodotti"
    bool RiepilogoUnisciPezziPannelli = true;         // 83 summary of plans, rectangular: "Pezzi"
    bool RiepilogoUnisciScartiPannelli = false;       // 84 summary of plans, rectangular: "Scarti"
    bool RiepilogoUnisciRestiPannelli = false;        // 85 summary of plans, rectangular: "Resti"
    bool RiepilogoUnisciPezziBarre = true;            // 86 summary of plans, linear: "Pezzi"
    bool RiepilogoUnisciScartiBarre = false;          // 87 summary of plans, linear: "Scarti"
    bool RiepilogoUnisciRestiBarre = false;           // 88 summary of plans, linear: "Resti"
    QString Riservato89;                              // 89 reserved, kept as read
    int64_t RiepilogoMisurePanPannelli = 0;           // 90 summary of plans, rectangular: " Misure Pannelli "
    int64_t RiepilogoMisurePezPannelli = 0;           // 91 summary of plans, rectangular: " Misure Pezzi "
    int64_t RiepilogoMisurePanBarre = 0;              // 92 summary of plans, linear: " Misure Pannelli "
    int64_t RiepilogoMisurePezBarre = 0;              // 93 summary of plans, linear: " Misure Pezzi "
    int64_t AperturaFinestre = 0;                     // 94 "Apertura delle finestre" (0-4)
    int64_t GestioneRimanenze = 1;                    // 95 "Gestire le rimanenze nella "Tabella dei Materiali"" (0-3)
    bool StampaParametriPreventivo = true;            // 96 cost analysis: "Stampare le informazioni relative ai parametri ..."
    QString CartellaMacchine;                         // 97 machine exports: output folder
    int64_t OpzioneMacchine = 0;                      // 98 machine exports: integer option
    double Reale1Macchine = 0;                        // 99 machine exports: first real
    double Reale2Macchine = 0;                        // 100 machine exports: second real
    double Reale3Macchine = 0;                        // 101 machine exports: third real
    bool MonitorMacchine = false;                     // 102 machine exports: "Attiva Monitor"
    bool Riservato103 = true;                         // 103 reserved, kept as read (inverted)
    int64_t Riservato104 = 0;                         // 104 reserved, kept as read
    bool OrdinaEtichettePannelli = false;             // 105 labels: "Ordina le etichette rispetto ai pannelli"
    QString ColonneSlot10Barre;                       // 106 printed columns, quotation materials, linear
    QString ColonneSlot10Pannelli;                    // 107 printed columns, quotation materials, rectangular
    int64_t Riservato108 = 0;                         // 108 reserved, kept as read
    bool OttimizzaDopoImport = false;                 // 109 "Dopo l'importazione all'avvio eseguire in modo automatico l'ottimizzazione"
    double ProgressivoCodiceBarre = 21000001;         // 110 next progressive bar-code number (below 1: 21000001)
    bool ChiudiDopoOttimizzazione = false;            // 111 "e chiudere il programma"
    bool LeggiParamAuto = false;                      // 112 read "ParamAuto.dat" at the start-up import
    bool RiepilogoOrdineDisegnoPannelli = false;      // 113 summary, rectangular: "Mantenere lo stesso ordine del disegno"
    bool RiepilogoOrdineDisegnoBarre = false;         // 114 summary, linear: the same
    bool RiepilogoSoloPezziPannelli = false;          // 115 summary, rectangular: "Raggruppare considerando solo i Pezzi" (inverted)
    bool RiepilogoSoloPezziBarre = false;             // 116 summary, linear: the same (inverted)
    bool RiepilogoDescrizionePannelli = false;        // 117 summary, rectangular: "Visualizzare la descrizione dei profili"
    bool RiepilogoDescrizioneBarre = false;           // 118 summary, linear: the same
    bool RiepilogoPezziCrescentePannelli = true;      // 119 summary, rectangular: "Ordinare Lista misure "Pezzi" crescente" (inverted)
    bool RiepilogoPezziCrescenteBarre = true;         // 120 summary, linear: the same (inverted)
    QString ColonneSlot9Barre;                        // 121 printed columns, order table of the summary, linear
    QString ColonneSlot9Pannelli;                     // 122 printed columns, order table of the summary, rectangular
    bool RiepilogoOrdinaDifferenzaPannelli = true;    // 123 summary, rectangular: "Ordina la colonna "Differenza"" (inverted)
    bool RiepilogoOrdinaDifferenzaBarre = true;       // 124 summary, linear: the same (inverted)
    bool RiepilogoOrdinaNumeroPannelli = true;        // 125 summary, rectangular: "Ordinare la colonna "Numero"" (inverted)
    bool RiepilogoOrdinaNumeroBarre = true;           // 126 summary, linear: the same (inverted)
    bool RiepilogoAutomaticoPannelli = false;         // 127 summary, rectangular: "Raggruppare in modo automatico"
    bool RiepilogoAutomaticoBarre = false;            // 128 summary, linear: the same
    int64_t RiepilogoSeparatorePannelli = 0;          // 129 summary, rectangular: " Separatore " (item number)
    int64_t RiepilogoSeparatoreBarre = 0;             // 130 summary, linear: the same
    int64_t Riservato131 = 0;                         // 131 reserved, kept as read
    // Kept after the original 131 lines; each is read only when the file goes
    // on that far, so an older file keeps their defaults.
    QString ModoStampaSlot;                           // 132 print-mode string of the report slots ("N" text, yes letter tabular)
    int OrientamentoReportTesto = 0;                  // 133 text report: sheet orientation (0 the first)
    // 134 the archive folder (as stored) that holds the users file of the
    // access control: the users file stays there whatever "DirLavoro.DAT"
    // says until the working-folders window moves it. Empty: the archive
    // folder in force.
    QString CartellaUtenti;
};

// The last-run state in force.
extern rUltimo Ultimo;

// ---- User data: the user's company data, eight text lines ----

constexpr int RigheDatiUtente = 8;
extern std::array<QString, RigheDatiUtente> DatiUtente;

} // namespace bralvo
