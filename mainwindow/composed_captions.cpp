// The main window's captions and hints composed from the item words (see composed_captions.h).
#include "mainwindow/composed_captions.h"

#include "foundation/translation.h"
#include "foundation/working_mode.h"

namespace bralvo {

namespace {
// For a phrase that is translated as it stands. The literals hold accented letters, curly
// apostrophes and degree signs, so they have to be decoded as UTF-8 before DFT sees them.
QString t(const char* italiano) { return DFT(QString::fromUtf8(italiano)); }
// Decodes without translating: used for component names, and for Italian pieces that are joined to
// other words before the whole phrase goes through DFT.
QString l(const char* testo) { return QString::fromUtf8(testo); }
} // namespace

// The blank follows each character, so "AB" becomes two blanks, "A", a blank, "B" and a last
// blank. An empty word still gives the two leading blanks.
QString TestoSpaziato(const QString& testo)
{
    QString spaziato = QStringLiteral("  ");
    for (const QChar c : testo)
        spaziato += c + QStringLiteral(" ");
    return spaziato;
}

// The map is built afresh on each call, so its texts follow the language of that moment and have
// to be fetched again after a change. Some names also occur in DidascalieComposte with the other
// field: CheckBox_ppp has its caption here and its hint there, Label2 the reverse. An empty field
// thus means that this map has nothing to say, not that the text should be cleared.
QHash<QString, rTestoComposto> DidascalieFisse()
{
    QHash<QString, rTestoComposto> c;
    // An empty literal leaves its field untouched and is never sent to the translation. The entry
    // itself is created by the subscript in either case.
    const auto testo = [&](const char* nome, const char* didascalia, const char* suggerimento) {
        rTestoComposto& v = c[l(nome)];
        if (*didascalia)
            v.Didascalia = t(didascalia);
        if (*suggerimento)
            v.Suggerimento = t(suggerimento);
    };
    // Frames carry their caption with a blank on each side.
    const auto cornice = [&](const char* nome, const char* didascalia) {
        // The blanks are added after translation, so the phrase looked up is "Disegna" and the
        // caption becomes " Disegna ".
        c[l(nome)].Didascalia = QStringLiteral(" ") + t(didascalia) + QStringLiteral(" ");
    };
    testo("CheckBox_VisPez", "Pezzi", "Per visualizzare i Pezzi");
    testo("CheckBox_VisRes", "Resti", "Per visualizzare i Resti");
    testo("CheckBox_VisTgl", "Tagli", "Per visualizzare i Tagli");
    testo("CheckBox_VisScr", "Scritte", "Per visualizzare le scritte sui Pezzi e sui Resti");
    testo("CheckBox_VisCol", "Colori", "Per visualizzare i Colori");
    testo("CheckBox_VisFto", "Foto", "Per visualizzare le Foto");
    testo("CheckBox_NumVisTgl", "", "Per visualizzare la numerazione progressiva dei Tagli");
    testo("CheckBox_VisPdT", "Piano di Taglio", "Per visualizzare i dati del Piano di Taglio");
    for (const char* n : {"CheckBox1_Raggr", "CheckBox1_TgRis"})
        testo(n, "Raggruppa", "Raggruppa le voci con dimensioni uguali");
    testo("CheckBox_ppp", "Calcolo % sui pezzi prodotti", "");
    testo("CheckBox_NoRst", "Non considerare l’ultimo resto",
          "Se spuntato, nel calcolo delle percentuali di sfrido, il programma non si tiene conto dell’eventuale "
          "resto contenuto sull’ultimo pannello");
    testo("Label7", "Pezzi prodotti", "");
    testo("Label10", "Totale", "");
    testo("Label13", "Resti utilizzabili", "");
    testo("Label16", "Sfridi", "");
    testo("Label16t", "Tagli", "");
    const char* iterazioni = "Numero di iterazioni effettuare per l'elaborazione del piano di taglio";
    testo("Label20", "Numero di Iterazioni", iterazioni);
    testo("Label21", "", iterazioni);
    const char* tempo = "Tempo impiegato per l'elaborazione del piano di taglio";
    testo("Label22", "Tempo impiegato", tempo);
    testo("Label23", "", tempo);
    for (const char* n : {"Label18tb", "Label18t"})
        testo(n, "", "Percentuale totale taglio");
    testo("Label17t", "", "Totale resti utilizzabili");
    for (const char* n : {"Label15b", "Label15"})
        testo(n, "", "Percentuale totale di resti utilizzabili");
    for (const char* n : {"Label18b", "Label18"})
        testo(n, "", "Percentuale totale di sfrido");
    for (const char* n : {"Label12b", "Label12"})
        testo(n, "", "Percentuale totale");
    testo("Label12_Prec", "", "Percentuale relativa all’ottimizzazione precedente");
    testo("Label27", "", "E' stata data priorità al taglio ...");
    // In these four captions the closing blank belongs to the phrase handed to t(), unlike the
    // frames above: "Tagli " here and "Tagli" of Label16t are two different texts.
    testo("Label30", "Tagli ", "");
    testo("Label31", "Resti ", "");
    testo("Label32", "Sfrido ", "");
    testo("Label33", "Totale ", "");
    testo("Label2", "", "Commessa contenente i pezzi da produrre");
    for (const char* n : {"RichEdit_pan", "RichEdit_ord"})
        testo(n, "", "Fare doppio clic per ingrandire l'help");
    testo("Image1", "", "clic per ingrandire");
    testo("Button1", "Stampa", "Consente la stampa del Riepilogo");
    cornice("GroupBox1", "Disegna");
    cornice("GroupBox2", "Riepilogo");
    cornice("GroupBox_Mat", "Visualizza/Stampa ...");
    cornice("StaticText1", "Visualizzare in Tabella");
    cornice("StaticText2", "Risultati dell'Ottimizzazione");
    cornice("GroupBox5", "Elaborazione");
    cornice("GroupBox7", "Visualizza in tabella i dati del");
    cornice("RadioGroup2", "Tipologia da visualizzare in tabella");
    return c;
}

rTestiTabellaTotali TestiTabellaTotali(const QString& tipo)
{
    // The type is quoted as received, without translation, so the caller passes it in the language
    // to be shown. The piece begins with its own blank and follows each phrase directly.
    const QString q = QStringLiteral(" \"") + tipo + u'"';
    rTestiTabellaTotali r;
    r.Salva = t("Salva la tabella") + q;
    r.Stampa = t("Stampa la tabella") + q;
    // Extends the print hint, so r.Stampa must be filled first: type Sfridi gives, in Italian,
    // Stampa la tabella "Sfridi" con il riepilogo.
    r.StampaRiepilogo = r.Stampa + u' ' + t("con il riepilogo");
    r.Esporta = t("Esporta:") + q;
    return r;
}

// A suffix that is not empty passes unchanged, so it must bring its own blanks and brackets; the
// two functions below add nothing between it and the type.
QString EtichettaLavoro(const QString& suffisso) { return suffisso.isEmpty() ? QStringLiteral(" ") : suffisso; }

// With type "Sfridi" and no suffix this gives " Sfridi ", while DidascaliaGruppoTagli gives
// "Sfridi ".
QString DidascaliaGruppoTotali(const QString& tipo, const QString& suffisso)
{
    return u' ' + tipo + EtichettaLavoro(suffisso);
}

QString DidascaliaGruppoTagli(const QString& tipo, const QString& suffisso) { return tipo + EtichettaLavoro(suffisso); }

QHash<QString, rTestoComposto> DidascalieComposte()
{
    // The item words are read through a reference at each call, so a map obtained earlier keeps
    // the old words after they, the mode or the language change. Two ways of composing alternate
    // below. Either translated pieces are joined to translated words, or the Italian phrase is
    // joined first and DFT gets it whole; in the second case the item word is part of the text
    // looked up, so the untranslated w.Singolare, w.Plurale, iIt and deiIt must be used.
    const rParoleArticolo& w = ParoleArticolo;
    const QString& sing = w.SingolareTradotto;
    const QString& plur = w.PluraleTradotto;
    // The untranslated articles for the Italian words joined before the
    // whole phrase is translated.
    const QString& iIt = w.IPlurale;
    const QString& deiIt = w.DeiPlurale;
    // The fixed piece, or its untranslated feminine form for the user's own
    // feminine words in Italian.
    const auto s = [](const char* m, const char* fem) { return ArticoloSingolare(DFT(l(m)), l(fem)); };
    // The plural twin of s. Pieces carry their own blanks at the joining edge, as in "
    // utilizzati", because nothing is put between them and the item word.
    const auto p = [](const char* m, const char* fem) { return ArticoloPlurale(DFT(l(m)), l(fem)); };

    QHash<QString, rTestoComposto> c;
    // This and the next helper each write one field of the entry and leave the rest, so a
    // component can receive its caption and its hint in separate calls, in any order.
    const auto didascalia = [&](const char* nome, const QString& testo) { c[l(nome)].Didascalia = testo; };
    const auto suggerimento = [&](const char* nome, const QString& testo) { c[l(nome)].Suggerimento = testo; };

    didascalia("CheckBox_NoUltm", s("Non considerare l'ultimo ", "Non considerare l'ultima ") + sing);
    didascalia("CheckBox_VisSing", sing);
    suggerimento("CheckBox_VisSing",
                 s("Per visualizzare i dati di un singolo ", "Per visualizzare i dati di un singola ") + sing);
    didascalia("CheckBox_RgxPan", QStringLiteral("x ") + sing);
    suggerimento("CheckBox_RgxPan",
                 DFT(l("Raggruppa le voci con dimensioni uguali solo all'interno dello stesso ") + w.Singolare));
    // The three leading blanks stay outside the translated word. The last item joins the Italian
    // plural before translation, so "pannelli" would be looked up as "solo i pannelli".
    c[l("ComboBox2")].Voci = {QStringLiteral("   ") + t("tutti"), t("solo i Resti"),
                              DFT(QStringLiteral("solo i ") + w.Plurale)};
    suggerimento("ComboBox2", DFT(l("Nella lista dei ") + w.Plurale
                                  + l(" rimanenti visualizza solo i resti generati dall'ultima elaborazione "
                                      "escludendo i ")
                                  + w.Plurale + l(" non utilizzati")));
    didascalia("Pannelli_pan2", plur);
    didascalia("Pannelli2", plur);
    suggerimento("Label1", plur + QStringLiteral(" ") + t("da utilizzare"));
    didascalia("Label4", plur + p(" utilizzati", " utilizzate"));
    // Both radio groups take this same list, so an index names the same result type in each. The
    // order is the meaning of the index: moving an entry would change what a given position stands
    // for.
    const QStringList tipi = {plur + t(" Rimanenti"), t("Pezzi Prodotti"), plur + p(" Utilizzati", " Utilizzate"),
                              t("Pezzi NON Prodotti"), t("Sfridi"), t("Tagli")};
    c[l("RadioGroup1")].Voci = tipi;
    c[l("RadioGroup2")].Voci = tipi;
    suggerimento("ToolButton_Iniz", s("Visualizza primo ", "Visualizza prima ") + sing);
    suggerimento("ToolButton_Fine", s("Visualizza ultimo ", "Visualizza ultima ") + sing);
    const QString prec = t("Visualizza ") + sing + t(" precedente");
    // "precedente" has one form for both genders and needs only t(), while "successivo" changes
    // with the gender and goes through s. The two hints are then lengthened for the buttons that
    // skip to a different plan.
    const QString succ = t("Visualizza ") + sing + s(" successivo", " successiva");
    suggerimento("ToolButton_Prec", prec);
    suggerimento("ToolButton_Succ", succ);
    suggerimento("ToolButton_PrecDiv", prec + t(" diverso"));
    suggerimento("ToolButton_SuccDiv", succ + t(" diverso"));
    suggerimento("ToolButton26", t("Stampa il disegno del solo ") + sing + t(" attivo"));
    suggerimento("ToolButton27", t("Stampa il disegno di tutti ") + w.IPluraleTradotto);
    // The same sentence as for ToolButton27, but joined in Italian and translated whole, where the
    // other joins translated pieces; a changed wording has to be followed in both forms.
    suggerimento("ToolButton79", DFT(l("Stampa il disegno di tutti ") + iIt));
    suggerimento("ToolButton38", t("Crea un documento PDF con il solo disegno ") + w.DelSingolareTradotto
                                     + t(" attivo"));
    suggerimento("ToolButton39", t("Crea un documento PDF con tutti i disegni ") + w.DeiPluraleTradotto);
    suggerimento("ToolButton80", DFT(l("Crea un documento PDF con tutti i disegni ") + deiIt));
    suggerimento("ToolButton94", t("Crea un documento PDF con tutti i disegni ") + w.DeiPluraleTradotto
                                     + t(" relativi al materiale selezionato"));
    suggerimento("ToolButton44", DFT(l("Controlla la disponibilità ") + deiIt + l(" per evadere la commessa")));
    suggerimento("ToolButton52", DFT(l("Stampa le etichette dei pezzi prodotti con il ") + w.Singolare
                                     + l(" attivo")));
    suggerimento("ToolButton59", t("Attiva / disattiva l'utilizzo ") + w.DelSingolareTradotto);
    suggerimento("ToolButton6", t("Leggi da file ") + w.IPluraleTradotto);
    suggerimento("ToolButton7", t("Salva su file l'elenco ") + w.DeiPluraleTradotto);
    suggerimento("ToolButton83", DFT(l("Ricerca ") + iIt + l(" disponibili per produrre i pezzi in commessa")));
    suggerimento("ToolButton87", DFT(l("Riporta ") + iIt + l(" rimanenti nella tabella ") + deiIt
                                     + l(" ed effettua il salvataggio della stessa")));
    suggerimento("ToolButton88", DFT(l("Esporta in DXF il disegno del solo ") + w.Singolare + l(" attivo")));
    suggerimento("ToolButton89", DFT(l("Esporta in DXF con tutti i disegni ") + deiIt));
    suggerimento("ToolButton96", DFT(l("Aggiorna la Tabella dei Materiali con ") + iIt + l(" rimanenti")));
    didascalia("CreailProgressivoTaglidelPannelloattivo1",
               DFT(l("Crea il Progressivo Tagli del ") + w.Singolare + l(" attivo")));
    // Here and in the loops below, the two names are components that carry the same command text,
    // so they are filled together and cannot drift apart.
    for (const char* n : {"RicercaPannellidisponibili1", "RicercaPannellidisponibili2"})
        didascalia(n, t("Ricerca ") + plur + t(" disponibili"));
    didascalia("CaricaiPannellirimanenti1", t("Carica ") + w.IPluraleTradotto + t(" rimanenti"));
    for (const char* n : {"AccorpaPannelliuguali1", "AccorpaPannelliuguali2"})
        didascalia(n, t("Accorpa ") + plur + t(" uguali"));
    for (const char* n : {"RuotailPannellodi90_pan1", "RuotailPannellodi90_pan2"})
        didascalia(n, t("Ruota ") + sing + t(" di 90°"));
    for (const char* n : {"RuotatuttiiPannellidi90_pan1", "RuotatuttiiPannellidi90_pan2"})
        didascalia(n, t("Ruota tutti ") + w.IPluraleTradotto + t(" di 90°"));
    for (const char* n : {"SingoloPannello1", "SingoloPannello2"})
        didascalia(n, t("Solo ") + sing + s(" Attivo", " Attiva"));
    for (const char* n : {"uttiiPannelli1", "uttiiPannelli2"})
        didascalia(n, t("Tutti ") + w.IPluraleTradotto);
    // The dots are added after translation and are not part of any phrase looked up.
    didascalia("Visualizza1", t("Visualizza ") + sing + QStringLiteral(" ..."));

    // Texts that differ by mode.
    const bool lineare = ModoBarre;
    // One text serves both menu items: the 45° cut when ModoBarre is set, the edging otherwise.
    const QString bordatura = lineare ? t("Taglio a 45°") : t("Bordatura");
    didascalia("Bordatura1", bordatura);
    didascalia("Bordatura2", bordatura);
    suggerimento("ToolButton82_BrTg",
                 lineare ? t("Consente di definire se vanno fatti dei tagli a 45° alle estremità dei pezzi da produrre")
                         : t("Definisci la Bordatura dei pezzi da produrre"));
    // These hints are complete sentences for each mode, naming the profile or the panel outright,
    // so the user's own item words do not appear in them. The caption of the same box, set above,
    // does use them.
    suggerimento("CheckBox_NoUltm",
                 lineare ? t("Se spuntato il calcolo del riepilogo viene fatto escludendo l’ultimo profilo dove di "
                             "solito lo sfrido è meno significativo")
                         : t("Se spuntato il calcolo del riepilogo viene fatto escludendo l’ultimo pannello dove di "
                             "solito lo sfrido è meno significativo"));
    suggerimento("CheckBox_ppp",
                 lineare ? t("Se spuntato il calcolo delle percentuali di sfrido avviene sul totale dei pezzi "
                             "prodotti invece che sul totale dei profili utilizzati")
                         : t("Se spuntato il calcolo delle percentuali di sfrido avviene sul totale dei pezzi "
                             "prodotti invece che sul totale dei pannelli utilizzati"));

    // The letter-spaced titles of the two input tables.
    didascalia("Label1", TestoSpaziato(w.PluraleTradotto));
    // Translation comes before spacing, since the phrase known to the translation is "Commessa"
    // and not its spaced letters. Label1 and Label2 get only their captions here; the hint of
    // Label1 was set above and that of Label2 comes from DidascalieFisse.
    didascalia("Label2", TestoSpaziato(t("Commessa")));
    return c;
}

} // namespace bralvo
