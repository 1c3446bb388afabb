// The record of the program parameters, the parameters in force and the few
// values reset with them: plain data that nearly every unit reads. Kept apart
// from the table, the reader and the writer of the parameters file
// (program_parameters.h), which depend on the working mode and the paths, so
// that the translation and the working mode can read a parameter without
// depending on them.
#pragma once

#include <QString>

#include <cstdint>

namespace bralvo {

struct rParametriProgramma {
    bool HelpCampi = true;                    // 1 "Visualizzare l'Help dei campi" (always on after reading)
    QString MaterialePredefinito;             // 2 " Materiale di default "
    int64_t MargineDxPannelli = 0;            // 3 stock margin, right ("dx")
    int64_t MargineSottoPannelli = 0;         // 4 stock margin, bottom ("sotto")
    int64_t MargineLarghezzaPezzi = 0;        // 5 piece margin, first size ("Larghezza")
    int64_t MargineAltezzaPezzi = 0;          // 6 piece margin, second size ("Altezza")
    int64_t RestoMinLarghezza = 200;          // 7 remnant minimum, first size
    int64_t RestoMinAltezza = 200;            // 8 remnant minimum, second size
    int64_t Spessore = 5;                     // 9 kerf (" Taglio " "Spessore")
    int64_t MaxAltezzaTaglio = 0;             // 10 "Max altezza" (0 = no limit)
    int64_t MaxLarghezzaTaglio = 0;           // 11 "Max larghezza (v)" (0 = no limit)
    int64_t CaratteriRiferimento = 12;        // 12 "Numero di caratteri max per i riferimenti"
    int64_t TipoOttimizzazione = 4;           // 13 " Ottimizzazione di default " (4 rectangular, 2 linear)
    bool EvidenziaRestiStampe = false;        // 14 highlight "resti e sfridi" "nelle Stampe"
    double CoperturaOttimale = 96;            // 15 "Copertura ottimale del pannello in %"
    double TempoMassimo = 300;                // 16 "Tempo max di calcolo in minuti"
    bool RotazionePezzi = false;              // 17 " Rotazione pezzi " of new order rows
    double NumeroMassimoProve = 3000;         // 18 "Numero massimo di prove"
    bool FissareMassimoProve = false;         // 19 "Fissare il massimo numero di prove"
    bool OrdinamentoCasualePezzi = true;      // 20 "Ordinamento casuale dei pezzi da produrre"
    bool AggiornaListaMateriali = true;       // 21 "Aggiornare in modo automatico la lista dei materiali"
    int64_t VariazioneCaratteriStampa = 2;    // 22 "Aumento / Riduzione caratteri in stampa"
    int64_t DecimaliMisure = 0;               // 23 " N. decimali nelle misure " (precision code; written from PrecisioneMisure)
    bool RaggruppaPianiUguali = true;         // 24 "Raggruppare i piani di tagli uguali nella stampa"
    int64_t FoglioStampa = 1;                 // 25 "Foglio di stampa": 0 any, 1 landscape, 2 portrait
    bool RaggruppaConPosizione = false;       // 26 "considerando anche la posizione dei pezzi"
    int64_t NumeroRaggruppa = 0;              // 27 " Raggruppare ": item of the list 1..10
    double RiservatoReale28 = 0.01;           // 28 reserved real, kept as read
    int64_t DimensioneCaratteri = 7;          // 29 "Dimensione carattere riferimenti e misure"
                                              // 30 reserved: read and ignored, written as "0" (no field)
    bool UtilizzoCasualePannelli = true;      // 31 "Utilizzo casuale dei pannelli disponibili"
    bool PrioritaPianiUguali = false;         // 32 "Dare priorità ai piani di taglio uguali per pannello"
    bool StampaTuttiSoloPiano = false;        // 33 print of all plans: "solo il piano di taglio"
    bool StampaTuttiLineaSeparatrice = true;  // 34 print of all plans: "la linea separatrice" (inverted)
    bool CostoMateriale = true;               // 35 cost: "Costo del Materiale" (inverted)
    bool MinimoFatturabile = false;           // 36 cost: "Minimo fatturabile"
    bool Ricarico = false;                    // 37 cost: "Ricarico"
    bool CostoTaglioMetro = false;            // 38 cost: cut cost "parte a m"
    bool CostoTaglioFisso = false;            // 39 cost: cut cost "parte fissa"
    bool AreaTaglio = false;                  // 40 cost: "+ area del taglio"
    bool CostoTaglio = false;                 // 41 cost: "Costo del Taglio"
    bool SfridoTutto = false;                 // 42 cost: waste charged "tutto"
    bool SfridoPercento = false;              // 43 cost: waste charged "pari al" a percentage
    QString PercentualeSfrido;                // 44 cost: the waste percentage
    QString TaglioParteFissa;                 // 45 cost: cut cost, fixed part
    QString TaglioPerMetro;                   // 46 cost: cut cost per metre
    QString RicaricoValore;                   // 47 cost: "Ricarico", first value
    QString MinimoFatturabileImporto;         // 48 cost: "Minimo fatturabile", the amount
    int64_t ArrotondamentoPrezzi = 24;        // 49 rounding code of prices (999-coded)
    bool RaggruppaConRiferimento = false;     // 50 "considerando anche il riferimento"
    bool CodiceBarreRiferimento = true;       // 51 "Inserire un codice a barre nei "Riferimento"" (inverted)
                                              // 52 reserved real: read and ignored, written as 0 (no field)
    bool StampaTitoloCommessa = true;         // 53 " Riportare nelle stampe ": "Titolo Commessa"
    bool StampaDataCommessa = true;           // 54 "Data Commessa"
    bool StampaNomeOperatore = true;          // 55 "Nome Operatore"
    bool StampaAnnotazioni = true;            // 56 "Annotazioni"
    int64_t CodiceUnitaMisura = 0;            // 57 " Unità di Misura ": 0 mm, 1 cm, 2 mm/10, 3 custom
    bool RiduciAIcona = false;                // 58 "Ridurre il programma ad icona durante l'elaborazione"
    bool CalcoloPannelliOccorrenti = false;   // 59 "Calcolo pannelli occorrenti"
    bool CalcoloLunghezzaRotoli = false;      // 60 "Calcolo lunghezza "Rotoli""
    int64_t PrioritaTaglio = 0;               // 61 " Dare priorità al taglio orizzontale o verticale "
    bool MisureSuiLati = true;                // 62 "Riportare le misure sui lati dei pezzi" (inverted)
    bool ColoriMateriali = true;              // 63 "Differenziare con colori diversi i materiali ..." (inverted)
    bool StandardMoltiPezzi = true;           // 64 "Standard se sono molti pezzi" (inverted)
    bool PrioritaResti = false;               // 65 "Dare priorità ai resti rispetto agli sfridi"
    bool VenaturaLarghezza = false;           // 66 "Indicare sulla larghezza del materiale la venatura -> Largh.(V)"
    bool CostoBordatura = false;              // 67 cost: "Costo  della Bordatura"
    QString CostoBordaturaMetro;              // 68 cost: edge-banding cost per metre
    bool EvidenziaRestiPdf = false;           // 69 highlight "resti e sfridi" "nei Pdf"
    bool EvidenziaPezziStampe = false;        // 70 highlight "i pezzi" "nelle Stampe"
    bool EvidenziaPezziPdf = false;           // 71 highlight "i pezzi" "nei Pdf"
    bool EvidenziaColoriStampe = false;       // 72 highlight "i colori" "nelle Stampe"
    bool EvidenziaColoriPdf = false;          // 73 highlight "i colori" "nei Pdf"
    bool StampaTuttiCodici = false;           // 74 print of all plans: "codici"
    bool GestioneBordatura = true;            // 75 "Gestire il calcolo della bordatura dei pezzi" (inverted)
    QString CostiAggiuntivi1;                 // 76 cost: extra costs 1 to 10 (RecordBarre text)
    bool DxfPannello = true;                  // 77 DXF: "Pannello" (inverted)
    bool DxfPezzi = false;                    // 78 DXF: "Pezzi"
    bool DxfTagliAsse = true;                 // 79 DXF: "Tagli (asse)" (inverted)
    bool DxfTagliBordi = false;               // 80 DXF: "Tagli (bordi)"
    bool DxfRiferimenti = true;               // 81 DXF: "Riferimenti" (inverted)
    bool DxfMisure = true;                    // 82 DXF: "Misure" (inverted)
    bool DxfLivelli = true;                   // 83 DXF: "su differenti Livelli" (inverted)
    bool DxfResti = false;                    // 84 DXF: "Resti"
    bool DxfTratteggio = false;               // 85 DXF: "Tratteggio"
    bool MargineNelRiporto = false;           // 86 "Aggiungere il margine durante il Riporto"
    bool InvertiColonneStampa = false;        // 87 "Invertire nella stampa le colonne Larghezza con Altezza"
    bool DisegnoVerticale = false;            // 88 "Disegno in Verticale"
    double PesoResti = 0;                     // 89 "Peso in % dei Resti utilizzabili"
    bool AliquotaIva = false;                 // 90 cost: "Aliquota IVA"
    QString AliquotaIvaValore;                // 91 cost: the VAT rate
    double RiservatoReale92 = 0;              // 92 reserved real, kept as read
    bool AreaScarti = false;                  // 93 "Considerare anche l'area degli scarti"
    int64_t RestoMinArea = 0;                 // 94 remnant minimum area ("Area", stored like a length)
    int64_t RestoMinLato = 0;                 // 95 remnant minimum side ("Dim.Min.")
    bool DifferenziaLati = false;             // 96 "Differenziare i quattro lati"
    int64_t MargineSxPannelli = 0;            // 97 stock margin, left ("sx")
    int64_t MargineSopraPannelli = 0;         // 98 stock margin, top ("sopra")
    bool MisureOriginaliRuotati = false;      // 99 "Indicare Larghezza e Altezza originali nei pezzi ruotati"
    QString CostiAggiuntivi2;                 // 100 cost: extra costs 11 to 24 (RecordBarre text)
    bool SottraiBordatura = false;            // 101 "Sottrarre lo spessore della bordatura"
    int64_t BordaturaSopra = 0;               // 102 edge-band thickness, side L (top)
    int64_t BordaturaDx = 0;                  // 103 edge-band thickness, side H (right)
    int64_t BordaturaSotto = 0;               // 104 edge-band thickness, side l (bottom)
    int64_t BordaturaSx = 0;                  // 105 edge-band thickness, side h (left)
    bool CostoInteroPannello = false;         // 106 cost: "intero pannello"
    bool ParametriSemplici = true;            // 107 "Utilizza parametri Semplici"
    int64_t LivelloCopertura = 1;             // 108 " Copertura ": 0 min, 1 medium, 2 max
    bool StampaTuttiRiepilogo = true;         // 109 print of all plans: "il riepilogo dei pezzi" (inverted)
    bool RiepilogoNuovaPagina = true;         // 110 summary of pieces "su una nuova pagina" (inverted)
    int64_t ArrotondamentoPesi = 10;          // 111 rounding code of weights (999-coded)
    int64_t ArrotondamentoVolumi = 15;        // 112 rounding code of volumes (999-coded)
    int64_t ArrotondamentoMq = 15;            // 113 rounding code of square metres (999-coded)
    int64_t ArrotondamentoMetri = 15;         // 114 rounding code of metres (999-coded)
    bool PreventiviIvaCompresa = false;       // 115 "Nei "Preventivi" indicare gli importi ... IVA compresa"
    QString RicaricoPercento;                 // 116 cost: "Ricarico", the percentage
    int64_t UltimoRestoLarghezza = 0;         // 117 " Ultimo resto (in mm) " "Larghezza"
    int64_t UltimoRestoAltezza = 0;           // 118 " Ultimo resto (in mm) " "Altezza"
    QString NomeSingolare;                    // 119 user's singular word for a stock item
    QString NomePlurale;                      // 120 user's plural word
    bool GenereFemminile = false;             // 121 " Genere ": the user's words are feminine
    bool RaggruppaInDxf = false;              // 122 "raggruppare anche in DXF" (inverted, default off)
    int64_t MisurePezzi = 0;                  // 123 " Misure Pezzi ": 0 with margins, 1 without, 2 both
    int64_t SeparatoreMigliaiaParam = 0;      // 124 " Separatore delle migliaia ": 0 blank, 1 ".", 2 none
    bool StampaTuttiSintetico = true;         // 125 print of all plans: "in formato sintetico" (inverted)
    bool StampaTuttiNote = false;             // 126 print of all plans: "note"
    bool StampaTuttiRiferimenti = true;       // 127 print of all plans: "riferimenti" (inverted)
    bool StampaTuttiCodiceBarre = false;      // 128 print of all plans: "codice a barre"
    bool DxfAngoloAssi = false;               // 129 DXF: "Angolo assi"
    QString UmSuperficie = QStringLiteral("mq");      // 130 custom unit: "UM superficie"
    QString UmLunghezze = QStringLiteral("m");        // 131 custom unit: "UM lunghezze"
    QString UmPezzi = QStringLiteral("in/100");       // 132 custom unit: "UM Pezzi e Pannelli"
    double FattoreConversione = 100000 / 25.4;        // 133 custom unit: "Fattore di conversione"
    bool StampaSingoloCodiceBarre = false;    // 134 print of a single plan: "codice a barre"
    bool StampaSingoloCodici = false;         // 135 print of a single plan: "codici"
    bool StampaSingoloNote = false;           // 136 print of a single plan: "note"
    bool StampaSingoloRiferimenti = true;     // 137 print of a single plan: "riferimenti" (inverted)
    bool StampaSingoloSoloPiano = false;      // 138 print of a single plan: "solo il piano di taglio"
    bool StampaSingoloLineaSeparatrice = true; // 139 print of a single plan: "la linea separatrice" (inverted)
    int64_t SpezzettaPezzi = 0;               // 140 " Spezzettare i pezzi di dimensioni grandi "
    int64_t MargineSovrapposizione = 0;       // 141 "Margine di sovrapposizione fra due pezzi sdoppiati"
    bool UtilizzoRotoli = false;              // 142 "Utilizzo di "Rotoli""
    int64_t DxfVariazioneCaratteri = 0;       // 143 DXF: "Aumento / Riduzione caratteri"
    bool GestioneTolleranza = false;          // 144 "Gestire la tolleranza produttiva in %"
    int64_t TolleranzaPercento = 0;           // 145 "Tolleranza in %"
    int64_t MinimoPianiUguali = 0;            // 146 "Minimo numero di Piani di Taglio uguali da non eliminare"
};

// The program parameters in force.
extern rParametriProgramma Parametri;

// Values reset with the parameters that belong to windows built elsewhere:
// the orientation of the text report (0, the first orientation), the quotation
// state of the plan (1 new, 2 quotation stored) and the quotation's customer
// and extra data text.
extern int OrientamentoReportTesto;
extern int64_t StatoPreventivo;
extern QString DatiClientePreventivo;
// The working copy of line 146 that the summary of plans uses.
extern int64_t MinimoPianiUgualiRiepilogo;

} // namespace bralvo
