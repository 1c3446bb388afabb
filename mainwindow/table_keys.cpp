// Where Enter and Tab take the cursor in the stock and order tables (see table_keys.h).
#include "mainwindow/table_keys.h"

#include "foundation/working_mode.h"

namespace bralvo {

namespace {

constexpr int kPrimaColonnaDati = 1;

rCella rigaSeguente(int col, int row, int righe)
{
    return row + 1 < righe ? rCella{kPrimaColonnaDati, row + 1} : rCella{col, row};
}

} // namespace

rCella InvioPannelli(int col, int row, int righe, bool lineare)
{
    const int ultimaMisura = lineare ? 4 : ColonneGriglie.ColPanMisura2;
    return col >= ultimaMisura ? rigaSeguente(col, row, righe) : rCella{col + 1, row};
}

rCella InvioCommessa(int col, int row, int colonne, int righe)
{
    return col < colonne - 2 ? rCella{col + 1, row} : rigaSeguente(col, row, righe);
}

rCella TabulazioneCommessa(int col, int row, int colonne, int righe)
{
    if (col == colonne - 2 && row + 1 < righe)
        return {kPrimaColonnaDati, row + 1};
    return {-1, -1};
}

} // namespace bralvo
