// The captions and hints of the main window that name the stock item: they
// are composed from the item words of the mode (or the user's own words,
// with their gender in Italian) and the language in use, for every menu item,
// tool button and option box that carries one.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace bralvo {

struct rTestoComposto {
    QString Didascalia; // empty: the caption is not composed
    QString Suggerimento; // empty: the hint is not composed
    QStringList Voci;   // item list of a radio group or combo box
};

// Component name -> its composed texts, from the current item words
// (ParoleArticolo) and language.
QHash<QString, rTestoComposto> DidascalieComposte();

// Component name -> the fixed captions and hints of the window's pages:
// tabs, option boxes, labels, frames and buttons, translated.
QHash<QString, rTestoComposto> DidascalieFisse();

// The texts of the totals-table commands that name the type the table shows.
struct rTestiTabellaTotali {
    QString Salva;   // hint of the save button
    QString Stampa;  // hint of the print button
    QString StampaRiepilogo; // hint of the print button with the summary
    QString Esporta; // caption of the export item
};
rTestiTabellaTotali TestiTabellaTotali(const QString& tipo);

// The job label after a result type: " [" + name + "] " while a plan or an
// order has a name (`suffisso`, as the title keeps it), else one blank.
QString EtichettaLavoro(const QString& suffisso);
// Frames of the two result tables: the totals table's caption begins with a
// blank.
QString DidascaliaGruppoTotali(const QString& tipo, const QString& suffisso);
QString DidascaliaGruppoTagli(const QString& tipo, const QString& suffisso);

// "  " and the word with one blank after every character, the last one too.
QString TestoSpaziato(const QString& testo);

} // namespace bralvo
