// One opening of the program-parameters dialog without its window: what it
// remembers at opening, its form, and what each button does to the
// parameters in force and to their files. The window calls these and shows
// the form; every rule lives here so that tests need no window.
#pragma once

#include "settings/parameter_pages.h"

#include <optional>

namespace bralvo {

class SessioneParametri {
public:
    // Opening: the precision and unit in force remembered, "DirLavoro.DAT"
    // re-read (the mode in force stays), the form filled for the group set.
    SessioneParametri(int gruppo, const QString& materiale);

    int gruppo() const { return m_contesto.gruppo; }
    const rContestoParametri& contesto() const { return m_contesto; }
    ModuloParametri& modulo() { return m_modulo; }
    const ModuloParametri& modulo() const { return m_modulo; }
    bool salvato() const { return m_salvato; }

    // The form filled again from the parameters in force.
    void riempi();
    // The visibility rules after a change of the form.
    void aggiorna();

    // Showing the cut page: the decimals and unit chosen take effect at once
    // so that the unit suffixes follow (undone on closing without confirming).
    void applicaMisure();

    enum class Esito { Fatto, DatiErrati, FileNonScritto, FileNonLetto };
    // "OK solo per questo P.T.": every field read first; on a field that does
    // not read nothing changes and `campo` names it.
    Esito confermaSoloPiano(QString& campo);
    // "OK anche per i nuovi P.T.": the same, and the mode's file written from
    // the form before anything is applied; `file` names it when it cannot be
    // written.
    Esito confermaNuoviPiani(QString& campo, QString& file);
    // Restore defaults: the values of the 146 lines in force before the
    // first press are kept (and written to "dati.tmp"), the defaults put in
    // force, the form filled again.
    void ripristinaPredefiniti();
    // A named set put in force at once (its 146 values only, the plan's
    // quotation left alone); the form filled again. A set that cannot be
    // opened changes nothing.
    Esito caricaSet(const QString& file);
    // The form read, written to a named set or to the per-material set, and
    // only then put in force.
    Esito salvaSet(const QString& file, QString& campo);
    // The per-material set of the open dialog: the archive folder, the key of
    // the order's material and the mode's extension; empty without a material.
    QString fileSetMateriale() const;
    // The per-material buttons are offered with the setting on and a
    // material in the order.
    bool setMaterialeOfferto() const;

    // "Salva" of the user data: the eight fields, as typed, in force and
    // written; false with the file's name when it could not be written (the
    // lines stay in force for this run).
    bool salvaDatiUtente(QString& file);
    // "Salva" of the general pages (`SalvaParametriGenerali`): on a number
    // that does not read nothing changes and `campo` names it; when
    // "DirLavoro.DAT" cannot be written `file` names it and the values stay
    // in force for this run.
    Esito salvaGenerali(QString& campo, QString& file);
    // "Salva" of the units page alone: the page's values in force and in the
    // mode's parameters file, whose other lines stay; when the precision
    // changes every length keeps its value in the unit. The file is written
    // first; on a failure nothing is applied.
    Esito salvaMisure(QString& campo, QString& file);

    // Closing: without a confirmation the values before restoring the
    // defaults come back, and the precision and unit of the opening. When the
    // precision in force then differs from the one at opening, the lengths of
    // the plan lists are converted to it; answers whether they were.
    bool chiudi();

private:
    // Reads the form into a record starting from the parameters in force.
    bool leggi(rParametriProgramma& p, double& progressivo, QString& campo) const;
    void applica(const rParametriProgramma& p, double progressivo);

    rContestoParametri m_contesto;
    ModuloParametri m_modulo;
    void dopoSet();

    // The precision and unit that closing without confirming puts back: those
    // at opening, or right after the last set loaded or saved.
    int m_precisioneApertura = 0;
    int64_t m_unitaApertura = 0;
    // The scale of the plan lists, which only a closing converts.
    int m_precisioneListe = 0;
    bool m_salvato = false;
    std::optional<rParametriProgramma> m_primaDeiPredefiniti;
};

// The named set chosen last in this run, where the set dialogs start.
extern QString SetParametriScelto;

// Every length of the plan lists (sizes, net sizes, positions, the size pairs
// and the remnant limits of the descriptions) from one length scale to
// another, rounded as a length that is read.
void CambiaScalaListePiano(int64_t vecchiaScala, int64_t nuovaScala);

} // namespace bralvo
